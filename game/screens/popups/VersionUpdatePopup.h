// The announcement of the new theme that came with an update.
#pragma once

#include "game/app/scenes/Controller.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Scenes::Popups {

// Controller of the scene "VersionUpdate", opened as a view without data.
class VersionUpdatePopup : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "VersionUpdate";
  // The theme the update brought.
  static constexpr const char* kNewThemeId = "theme_010";

  std::string SceneName() const override { return kSceneName; }
  // Grants the new theme when it is missing and connects close and OK.
  void OnShown() override;
  // Disconnects them.
  void OnHidden() override;
  // OK: the new theme becomes the current one, then the popup closes.
  void Ok();

  engine::Button* CloseBtn = nullptr;
  engine::Button* OkBtn = nullptr;
  engine::Node* LayerOverlay = nullptr;
  engine::Node* PopupPanel = nullptr;
};

// Controller of the scene "NoInternetConnection": every way out closes it and unloads its scene.
class NoInternetConnectionPopup : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "NoInternetConnection";

  std::string SceneName() const override { return kSceneName; }
  void OnShown() override;
  void OnHidden() override;
  // Close, OK and the back key.
  void OnKeyBack() override;

  engine::Button* CloseBtn = nullptr;
  engine::Button* OkBtn = nullptr;
  engine::Node* Bg = nullptr;
  engine::Node* Title = nullptr;
};

// Registers the builders of the scenes "VersionUpdate" and "NoInternetConnection".
void RegisterNoticeScenes();

}  // namespace Scenes::Popups
