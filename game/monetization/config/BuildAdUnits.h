// Ad-unit ids that ship with the build as the first values of their remote settings.
#pragma once

namespace Util {

// Rewarded advert unit, used until "max_rewarded_ad_id" says otherwise.
inline constexpr const char* kBuildRewardedAdId = "b6e03f9d2a4c7158";
// Interstitial unit for the app-launch advert, used until "max_interstitial_id_for_app_launch" says
// otherwise.
inline constexpr const char* kBuildInterstitialIdForAppLaunch = "0f8d5c3a91e7b246";
// Store page of the maker's other game, offered after a good score.
inline constexpr const char* kBuildXPromoURL =
    "https://play.google.com/store/apps/details?id=com.selkan.tilequest";

}  // namespace Util
