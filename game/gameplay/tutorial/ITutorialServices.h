// What the tutorial needs from the rest of the game: analytics, login, adverts, sound and the next scene.
#pragma once

#include <string>

// The outside world of the tutorial's step engine. Parts that do not exist yet answer nothing and
// do nothing, and the tutorial runs on without them.
class ITutorialServices {
 public:
  virtual ~ITutorialServices() = default;

  // Analytics: the tutorial was opened.
  virtual void TrackTutorialBegin() = 0;
  // Analytics: the board with this name was played to its end (TUTORIAL_STEP).
  virtual void TrackTutorialStep(const std::string& boardName) = 0;
  // Analytics: the player skipped on the board with this name (TUTORIAL_SKIP).
  virtual void TrackTutorialSkip(const std::string& boardName) = 0;
  // Analytics manager: the player's first tutorial was finished.
  virtual void AnalyticsFirstTutorialFinished() = 0;
  // Tracking service: the tutorial is complete.
  virtual void TrackTutorialComplete() = 0;

  // Whether the player is logged in to the cloud backend.
  virtual bool IsLoggedIn() const = 0;
  // Starts a login whose outcome nobody waits for.
  virtual void StartLogin() = 0;

  // Hides the banner advert.
  virtual void HideBanner() = 0;
  // Shows the banner advert.
  virtual void ShowBanner() = 0;
  // First adverts after the first tutorial: banner border hooked, banner and interstitial
  // requested, and an app-open advert unless app launches use an interstitial.
  virtual void InitAdsAfterTutorial() = 0;

  // Plays a sound at a volume.
  virtual void PlaySound(const std::string& soundId, float volume) = 0;
  // Opens the game screen, clearing the scene stack.
  virtual void OpenGameplay() = 0;
  // Seconds on the clock the hand's return is measured with.
  virtual double Now() const = 0;
};
