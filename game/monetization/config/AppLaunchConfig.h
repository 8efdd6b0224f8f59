// Remote settings of the app-open advert.
#pragma once

namespace Util {

// When the app-open advert (or an interstitial in its place) may be shown.
struct AppLaunchConfig {
  bool ShowAppOpenAd = false;                 // app-open adverts at all
  int CountToShowAppOpenAd = 2;               // returns to the app before the first one
  int MinimizedDurationToShowAppOpenAd = 10;  // seconds in the background that count as a return
  int AppOpenFrequencyCapPerDay = 0;          // most shown per day (0: no cap)
  int AppOpenTimeToShowNextAd = 0;            // seconds between two
  bool AppOpenUseInterstitial = false;        // show an interstitial instead
  int GamesToShowAppOpenAd = 3;               // finished games before the first one
};

}  // namespace Util
