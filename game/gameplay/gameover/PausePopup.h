// The pause menu "Pause": resume, home (the game stays saved), restart and the sound switch.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/gameover/PopupData.h"

namespace Scenes::Popups {

// The pause menu's controller.
class PausePopup : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "Pause";
  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  // The back key resumes.
  void OnKeyBack() override;

  // Set by the game screen: what restart does once confirmed.
  std::function<void()> OnReplay;

  // Built by the scene's builder.
  engine::Button* HomeBtn = nullptr;
  engine::Button* RestartBtn = nullptr;
  engine::Button* ResumeBtn = nullptr;
  engine::Toggle* SoundBtn = nullptr;
  engine::Node* _xmasDecor = nullptr;

 private:
  // Posts the score when above the leaderboard best and offers it as the all-time best.
  void postScore();
  void onHome();
  void onRestart();

  std::shared_ptr<PausePopupData> _data;
  bool _connected = false;
};

// Registers the scene "Pause".
void RegisterPauseScene();

}  // namespace Scenes::Popups
