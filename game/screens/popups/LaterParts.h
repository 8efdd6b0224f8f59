// The calls the home screen and the popups make into parts of the game that are not built yet:
// tracking, the banner border, the support screen, the mediation debugger, the attribution agent's
// environment and the screens of later features. Each does nothing (or reports nothing available)
// until its part arrives; then its body here is the one place to connect it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/app/scenes/Data.h"

namespace UI::Later {

// What the openers here hand the screens of later features (each feature's own data record takes
// these fields when it arrives).
// The leaderboard: which tab opens.
struct LeaderboardData : ZZ::Data {
  bool IsOpenTnm = false;
};
// The shop: its parent screen, the tab, and what a theme purchase does.
struct ShopData : ZZ::Data {
  std::string ParentScene;
  int TabIndex = 0;
  std::function<void()> OnPurchaseThemeSuccess;
};
// The tournament popup's texts and its button.
struct TournamentPopupData : ZZ::Data {
  bool IsShowCountdown = false;
  std::string ActionButtonName, Message, Subtitle;
  std::function<void()> OnOk;
};
// The profile screen: whose profile.
struct ProfileScreenData : ZZ::Data {
  std::string PlayFabId, AvatarId, Name;
};
// The helper-bundle offer: which catalogue package.
struct BundleHelperData : ZZ::Data {
  std::string PackageId;
};

// TrackingManager.TapButton (screen, position, name).
void TapButton(std::string_view screen, std::string_view position, std::string_view name);
// TrackingManager.TrackSceneName (tracking name of a screen).
void TrackSceneName(std::string_view name);
// TrackingManager event ACCEPT_NOTI with RESULT (1 no, 2 yes).
void TrackAcceptNotification(int result);
// BannerBorder.DisableInterstitialWhenResume: no advert at the next return to the game.
void DisableInterstitialWhenResume();
// AdHelper.HideBanner / ShowBanner.
void HideBanner();
void ShowBanner();
// HelpShiftHelper.ShowFAQs: the support screen.
void ShowFAQs();
// The ads SDK's mediation debugger.
void ShowMediationDebugger();
// Whether a rewarded advert is loaded for an ad unit, and asking for one (no adverts yet: never).
bool IsRewardedAdReady(std::string_view adUnitId);
void RequestRewardedAd(std::string_view adUnitId);
// AdManager.IsPlayingFullscreenlAds.
bool IsPlayingFullscreenAds();
// SpecialOfferUtils.ShouldShowSpecialOfferPopupAtCloseInter / SetHasShowSpecialPopup.
bool ShouldShowSpecialOfferPopupAtCloseInter();
void SetHasShowSpecialPopup();
// StarterPackUtils.ShouldShowStarterPackBtn / ShouldShowHLWPack.
bool ShouldShowStarterPackBtn();
bool ShouldShowHLWPack();
// TournamentModeUtils.HasPlayTournamentMode.
bool HasPlayTournamentMode();
// PlayfabManager.IsLoggedIn and Login (with a success action).
bool IsCloudLoggedIn();
void CloudLogin(std::function<void()> onSuccess);

// The attribution agent's stored environment ("adjust_is_sand_box_env" above 0: sandbox).
bool IsAttributionSandbox();
void SetAttributionSandbox(bool sandbox);

// Opens a view of a later feature when its scene is part of the build; otherwise nothing happens
// (opening a scene nobody registered would leave the stack's shield up). Returns whether it opened.
bool OpenViewIfBuilt(const std::string& sceneName, bool fullScreen, std::shared_ptr<ZZ::Data> data = nullptr);

}  // namespace UI::Later
