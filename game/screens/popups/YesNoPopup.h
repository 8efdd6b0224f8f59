// A yes/no question of one of three kinds; the opener decides what "yes" does.
#pragma once

#include "game/app/scenes/Controller.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace Scenes::Popups {

// Which question the popup asks (the index of its panel).
enum class YesNoPopupType : int32_t {
  Restart = 0,               // restart the game (from the pause popup)
  RequestNotification = 1,   // allow notifications
  BuyThemeConfirmation = 2,  // buy a theme for coins
};

// What the opener passes.
class YesNoPopupData : public ZZ::Data {
 public:
  using ZZ::Data::Data;
  YesNoPopupType PopupType = YesNoPopupType::Restart;
  std::string Message;        // replaces the panel's message when not blank
  bool UpdatePopupY = false;  // move the panel to NewPopupY
  float NewPopupY = 0.0f;     // local height of the panel
};

// Controller of the scene "YesNo", opened as a view. The opener installs OnYes from the data's
// shown callback; "yes" never closes the popup by itself.
class YesNoPopup : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "YesNo";

  std::string SceneName() const override { return kSceneName; }
  // Shows the panel of the data's type (with its message and height) and the Christmas decorations.
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  // Connects every close, yes and no button.
  void OnShown() override;
  // Disconnects them.
  void OnHidden() override;

  // The yes and no answers (what the buttons run).
  void Yes();
  void No();
  // The type shown now.
  YesNoPopupType PopupType() const { return _type; }

  std::function<void()> OnYes;  // set by the opener

  std::vector<engine::Button*> CloseButtons;
  std::vector<engine::Button*> YesButtons;
  std::vector<engine::Button*> NoButtons;
  std::vector<engine::Node*> YesNoPannels;
  std::vector<engine::Label*> LbMessages;
  std::vector<engine::Node*> _xmasDecors;

 private:
  std::shared_ptr<YesNoPopupData> _data;
  YesNoPopupType _type = YesNoPopupType::Restart;
};

// Registers the builder of the scene "YesNo".
void RegisterYesNoScene();

}  // namespace Scenes::Popups
