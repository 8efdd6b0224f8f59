// The settings popup: one switch for all sound, replaying the tutorial, and the player's id.
#pragma once

#include "game/app/scenes/Controller.h"

#include <functional>

namespace engine {
class Button;
class Toggle;
class Label;
class Node;
}  // namespace engine

namespace Scenes::Popups {

// Controller of the scene "Setting", opened as a view without data.
class SettingPopup : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "Setting";
  // The text of the copy-id toast.
  static constexpr const char* kCopiedToast = "Copied to clipboard";

  std::string SceneName() const override { return kSceneName; }
  // Christmas decoration for the Christmas theme, the id row by the remote switch, the id text.
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  // Connects the buttons and shows the stored music switch on the sound toggle.
  void OnShown() override;
  // Disconnects every handler.
  void OnHidden() override;

  // Sets both the music and the sound switches (each is stored).
  static void SetSoundEnabled(bool enabled);
  // The music switch the sound toggle shows.
  static bool IsMusicEnabled();

  engine::Button* CloseBtn = nullptr;
  engine::Toggle* SoundBtn = nullptr;
  engine::Button* TutorialBtn = nullptr;
  engine::Button* CopyUserIdBtn = nullptr;
  engine::Node* Bg = nullptr;
  engine::Label* Title = nullptr;
  engine::Label* UserId = nullptr;
  engine::Node* _xmasDecor = nullptr;
  engine::Node* _userIdObj = nullptr;
  // Redraws the switch (knob and colour) for a value; set by the scene.
  std::function<void(bool)> ShowSwitch;
  // Sizes the card with or without the id row; set by the scene.
  std::function<void(bool)> LayoutForUserId;

 private:
  void onSoundChanged(bool value);
  void onTutorial();
  void onCopyUserId();
};

// Registers the builder of the scene "Setting".
void RegisterSettingScene();

}  // namespace Scenes::Popups
