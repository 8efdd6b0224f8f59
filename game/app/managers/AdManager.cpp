/*
 * Keeps the advert settings given by the host and counts advert requests, without loading
 * anything.
 */
#include "game/app/managers/AdManager.h"

#include "engine/core/Log.h"

namespace Selkan::GameOps {

// The unnamed arguments, consent among them, are accepted but not stored.
AdManager::AdManager(std::string sdkKey, bool /*hasUserConsent*/, bool enablePaddingBanner, bool usingAdaptiveBanner,
                     std::string bannerAdId, std::string interstitialAdId, std::string appOpenAdId,
                     IMainAppService* appService, bool /*hideBannerAdWhenAppPaused*/,
                     bool /*hideBannerAdWhenAppLowPerf*/)
    : _sdkKey(std::move(sdkKey)),
      _isPaddingBannerAd(enablePaddingBanner),
      _isUsingAdaptiveBanner(usingAdaptiveBanner),
      _bannerAdId(std::move(bannerAdId)),
      _interstitialAdId(std::move(interstitialAdId)),
      _appOpenAdId(std::move(appOpenAdId)),
      _appService(appService) {}

// The flag is set on the first call, so later calls return at once. OnAdManagerInitialized is not
// raised here, and the host's agent registration hangs on that event.
void AdManager::InitMAXSDK() {
  if (_hasInit) return;
  _hasInit = true;
  engine::Log::Info("Ads: no mediation SDK in this build; adverts stay unavailable");
}

void AdManager::RequestBanner(float /*delaySeconds*/) { ++_bannerRequests; }

void AdManager::RequestInterstitial() { ++_interstitialRequests; }

void AdManager::RequestAppOpenAd() { ++_appOpenRequests; }

// Overwrites all four settings, even with an empty id; the host picks the fallback id before
// calling.
void AdManager::RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                     bool useAdaptiveBanner) {
  _bannerAdId = bannerAdId;
  _bannerPaddingX = paddingX;
  _bannerPaddingY = paddingY;
  _isUsingAdaptiveBanner = useAdaptiveBanner;
}

void AdManager::RefreshInterstitialConfigs(const std::string& adUnitId) { _interstitialAdId = adUnitId; }

}  // namespace Selkan::GameOps
