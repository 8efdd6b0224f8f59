/*
 * Turns the tutorial's requests into calls on the game's ads, audio, scene stack and clock. No
 * state is kept here: the app, the audio player and the remote config are looked up on each call
 * and checked for null, so a missing one does not stop the tutorial. The tracking calls end in the
 * debug log.
 */
#include "game/gameplay/tutorial/TutorialServices.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/app/host/SelkanApp.h"
#include "game/app/managers/AdManager.h"
#include "game/app/scenes/SceneManager.h"
#include "game/monetization/config/RemoteConfigManager.h"

namespace Scenes {

void TutorialServices::TrackTutorialBegin() {
  engine::Log::Debug("Tutorial: begin");
}

void TutorialServices::TrackTutorialStep(const std::string& boardName) {
  engine::Log::Debug("Tutorial: TUTORIAL_STEP {}", boardName);
}

void TutorialServices::TrackTutorialSkip(const std::string& boardName) {
  engine::Log::Debug("Tutorial: TUTORIAL_SKIP {}", boardName);
}

void TutorialServices::AnalyticsFirstTutorialFinished() {
  engine::Log::Debug("Tutorial: first tutorial finished");
}

void TutorialServices::TrackTutorialComplete() {
  engine::Log::Debug("Tutorial: complete");
}

void TutorialServices::StartLogin() {
  engine::Log::Debug("Tutorial: no cloud backend to log in to");
}

// Without the app nothing is requested; without an ad manager only the banner is left out.
void TutorialServices::InitAdsAfterTutorial() {
  auto* app = Selkan::GameOps::SelkanApp::Instance();
  if (app == nullptr) return;
  if (auto* ads = app->AdManager()) ads->RequestBanner(0.0f);
  app->RequestInterstitial();
  const auto* config = Util::RemoteConfigManager::Instance();
  // A missing config counts as the setting being off, so the app-open ad is still requested.
  if (config == nullptr || !config->ApplaunchConfig.AppOpenUseInterstitial) app->RequestAppOpenAd();
}

void TutorialServices::PlaySound(const std::string& soundId, float volume) {
  if (ZZ::AudioPlayer::Instance != nullptr) ZZ::AudioPlayer::Instance->PlaySound(soundId, volume);
}

void TutorialServices::OpenGameplay() {
  ZZ::SceneManager::Scene("Gameplay", true);
}

double TutorialServices::Now() const {
  return engine::Time::Now();
}

}  // namespace Scenes
