// The popups of the rotate packs sold in the shop: confirming a purchase and the boosters received.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/catalog/ShopConfig.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/views/BoardLook.h"

namespace Scenes::Popups {

// What "RotateConfirm" is opened with.
struct RotateConfirmData : public ZZ::Data {
  // The pack on offer.
  ::Data::ShopConfig::RotatePackage RotationPackage;
  // Buys the pack (the shop's purchase).
  std::function<void(const ::Data::ShopConfig::RotatePackage&)> OnBuy;
  // The theme of the moment (its Christmas decoration).
  BoardLook Look;
};

// What "ReceiveRotate" is opened with.
struct ReceiveRotateData : public ZZ::Data {
  // Boosters received.
  int Rotates = 0;
  // The theme of the moment (its Christmas decoration).
  BoardLook Look;
};

// Asks to buy a rotate pack for coins.
class RotateConfirm : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "RotateConfirm";
  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  // The back key closes it as the close button does.
  void OnKeyBack() override;

  engine::Label* Price = nullptr;
  engine::Label* Amount = nullptr;
  engine::Button* BuyBtn = nullptr;
  engine::Button* CloseBtn = nullptr;
  engine::Node* _xmasDecor = nullptr;

 private:
  std::shared_ptr<RotateConfirmData> _data;
  bool _connected = false;
};

// Shows the boosters just received.
class ReceiveRotate : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "ReceiveRotate";
  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  void OnKeyBack() override;

  engine::Label* Amount = nullptr;
  engine::Button* CloseBtn = nullptr;
  engine::Node* _xmasDecor = nullptr;

 private:
  bool _connected = false;
};

// Registers the scenes "RotateConfirm" and "ReceiveRotate".
void RegisterRotatePopups();

}  // namespace Scenes::Popups
