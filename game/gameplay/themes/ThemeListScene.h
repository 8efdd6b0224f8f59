// The scene "ThemeList": the shop's themes tab on a screen of its own, with the coin balance,
// the buy confirmation and a close button. Home's shop button opens it until the shop exists.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/app/bus/Subscriber.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/themes/ThemeRecord.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Profile {
class ProfileService;
}

namespace UI {
class ThemeView;
}

namespace Scenes {

// What the opener passes to the theme list.
class ThemeListData : public ZZ::Data {
 public:
  using ZZ::Data::Data;
  std::function<void()> OnPurchaseThemeSuccess;  // after a theme was bought or selected
};

// The controller of "ThemeList". Buying: a balance below the price would open the out-of-coins
// popup (not in the game yet: nothing happens); otherwise the player confirms, the profile buys
// and applies the theme. Selecting an owned theme makes it current.
class ThemeList : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "ThemeList";
  // The confirmation text; {0} is the price.
  static constexpr const char* kConfirmText = "Do you want to buy  this theme\nfor {0} coins?";

  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  void OnHidden() override;
  void OnKeyBack() override;
  void OnDestroy() override;

  // Asks to buy a theme (the purchase button).
  void OnPurchase(const Data::Theme& theme);
  // Makes an owned theme current (the select button).
  void OnSelectTheme(const Data::Theme& theme);
  // Answers the confirmation.
  void ConfirmPurchase(bool yes);
  // Closes the list (to the game screen when nothing is below it).
  void CloseList();

  // Wiring made by the scene's builder.
  UI::ThemeView* View = nullptr;
  engine::Label* CoinLabel = nullptr;
  engine::Node* ConfirmPanel = nullptr;
  engine::Label* ConfirmMessage = nullptr;

 private:
  Profile::ProfileService* profile() const;
  // Coin label and item states from the profile.
  void refresh();
  void onEvent(const ZMBus::Event& event);

  std::shared_ptr<ThemeListData> _data;
  const Data::Theme* _pendingTheme = nullptr;
  ZMBus::FunctionSubscriber _subscriber{[this](const ZMBus::Event& e) { onEvent(e); }};
  bool _subscribed = false;
};

// Registers the builder of "ThemeList".
void RegisterThemeListScene();

}  // namespace Scenes
