// The tutorial's outside world in the running game.
#pragma once

#include "game/gameplay/tutorial/ITutorialServices.h"

namespace Scenes {

// Reaches the audio player, the ad manager and the scene stack. Analytics, tracking, the banner and
// the cloud login are not part of the game yet: those calls are logged at debug level and do
// nothing else, and the player counts as not logged in.
class TutorialServices : public ITutorialServices {
 public:
  void TrackTutorialBegin() override;
  void TrackTutorialStep(const std::string& boardName) override;
  void TrackTutorialSkip(const std::string& boardName) override;
  void AnalyticsFirstTutorialFinished() override;
  void TrackTutorialComplete() override;
  bool IsLoggedIn() const override { return false; }
  void StartLogin() override;
  void HideBanner() override {}
  void ShowBanner() override {}
  void InitAdsAfterTutorial() override;
  void PlaySound(const std::string& soundId, float volume) override;
  void OpenGameplay() override;
  double Now() const override;
};

}  // namespace Scenes
