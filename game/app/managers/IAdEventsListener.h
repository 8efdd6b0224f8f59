// What the ad manager reports to the host about each advert format.
#pragma once

#include <string>

namespace Selkan::GameOps {

// Arguments are texts from the SDK's advert description; revenue is in the SDK's currency unit.
class IAdEventsListener {
 public:
  // Virtual, so that deleting an implementation through this interface runs its own destructor.
  virtual ~IAdEventsListener() = default;
  using S = const std::string&;
  // Banner revenue arrives with each refresh, since this interface has no separate show call for
  // banners.
  virtual void OnBannerAdRefresh(S placement, S adUnitId, S network, double revenue) = 0;
  // Load failures carry no placement, only the unit and the error text. Both are strings, so
  // swapping them still compiles.
  virtual void OnBannerAdFailedToLoad(S adUnitId, S errorMessage) = 0;
  virtual void OnBannerAdClicked(S placement, S adUnitId, S network) = 0;
  virtual void OnInterstitialAdStartLoading(S adUnitId) = 0;
  virtual void OnInterstitialAdLoaded(S adUnitId, S network) = 0;
  // For interstitials the revenue comes with the show, not with the close.
  virtual void OnInterstitialAdShow(S placement, S adUnitId, S network, double revenue) = 0;
  virtual void OnInterstitialAdFailedToLoad(S adUnitId, S errorMessage) = 0;
  virtual void OnInterstitialAdClicked(S placement, S adUnitId, S network) = 0;
  virtual void OnInterstitialAdClosed(S placement, S adUnitId, S network) = 0;
  // Unlike a load failure, a show failure names the placement and network but brings no error
  // text.
  virtual void OnInterstitialAdFailedToShow(S placement, S adUnitId, S network) = 0;
  virtual void OnRewardedAdStartLoading(S adUnitId) = 0;
  virtual void OnRewardedAdLoaded(S adUnitId, S network) = 0;
  virtual void OnRewardedAdShow(S placement, S adUnitId, S network) = 0;
  // Rewarded adverts report revenue here and not in OnRewardedAdShow, so a listener that sums
  // revenue must handle this call too.
  virtual void OnRewardedAdUserEarned(S placement, S adUnitId, S network, double revenue) = 0;
  virtual void OnRewardedAdFailedToLoad(S adUnitId, S errorMessage) = 0;
  virtual void OnRewardedAdFailedToShow(S placement, S adUnitId, S network) = 0;
  virtual void OnAppOpenAdStartLoading(S adUnitId) = 0;
  virtual void OnAppOpenAdLoaded(S adUnitId, S network) = 0;
  // App-open adverts follow the interstitial pattern, with revenue on show.
  virtual void OnAppOpenAdShow(S placement, S adUnitId, S network, double revenue) = 0;
  virtual void OnAppOpenAdFailedToLoad(S adUnitId, S errorMessage) = 0;
  virtual void OnAppOpenAdClicked(S placement, S adUnitId, S network) = 0;
  virtual void OnAppOpenAdClosed(S placement, S adUnitId, S network) = 0;
  virtual void OnAppOpenAdFailedToShow(S placement, S adUnitId, S network) = 0;
};

}  // namespace Selkan::GameOps
