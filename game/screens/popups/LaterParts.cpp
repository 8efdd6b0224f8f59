/*
 * Gives the screens calls whose bodies mostly do nothing or answer false, so callers can use them
 * without checks of their own. Two parts do real work: the sandbox flag is kept in the player
 * preferences, and the view opener asks the scene system about a name before it goes to the scene
 * manager.
 */
#include "game/screens/popups/LaterParts.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/scenes/SceneManager.h"

#include <functional>

namespace UI::Later {
namespace {
constexpr const char* kAttributionSandboxKey = "adjust_is_sand_box_env";
}  // namespace

void TapButton(std::string_view, std::string_view, std::string_view) {}
void TrackSceneName(std::string_view) {}
void TrackAcceptNotification(int) {}
void DisableInterstitialWhenResume() {}
void HideBanner() {}
void ShowBanner() {}
void ShowFAQs() { engine::Log::Info("The support screen is not part of this build"); }
void ShowMediationDebugger() {}
bool IsRewardedAdReady(std::string_view) { return false; }
void RequestRewardedAd(std::string_view) {}
bool IsPlayingFullscreenAds() { return false; }
bool ShouldShowSpecialOfferPopupAtCloseInter() { return false; }
void SetHasShowSpecialPopup() {}
bool ShouldShowStarterPackBtn() { return false; }
bool ShouldShowHLWPack() { return false; }
bool HasPlayTournamentMode() { return false; }
bool IsCloudLoggedIn() { return false; }
// The callback is dropped without being run, so no caller may depend on it to continue.
void CloudLogin(std::function<void()>) {}

// A key that was never stored reads as 0 and so gives false.
bool IsAttributionSandbox() { return engine::PlayerPrefs::GetInt(kAttributionSandboxKey, 0) > 0; }

void SetAttributionSandbox(bool sandbox) {
  engine::PlayerPrefs::SetInt(kAttributionSandboxKey, sandbox ? 1 : 0);
  engine::PlayerPrefs::Save();
}

bool OpenViewIfBuilt(const std::string& sceneName, bool fullScreen, std::shared_ptr<ZZ::Data> data) {
  // The name is checked before the stack is touched, so a false return leaves only a log line
  // behind.
  if (!engine::SceneSystem::IsRegistered(sceneName)) {
    engine::Log::Info("\"{}\" is not part of this build", sceneName);
    return false;
  }
  ZZ::SceneManager::View(sceneName, fullScreen, true, std::move(data));
  return true;
}

}  // namespace UI::Later
