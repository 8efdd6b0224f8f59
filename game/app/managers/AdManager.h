// The advert manager. The mediation SDK comes with a later part of the build: until then nothing
// is ever loaded, the SDK never reports itself initialised, and every request is only remembered.
#pragma once

#include "game/app/host/HostEvent.h"
#include "game/app/managers/IAdEventsListener.h"

#include <string>
#include <vector>

namespace Selkan::GameOps {

class IMainAppService;

// Created by the host with the advert settings of the build.
class AdManager {
 public:
  // Raised when the SDK reports itself initialised.
  HostEvent<> OnAdManagerInitialized;
  // Receives the reports of every format (the host).
  IAdEventsListener* AdEventsListener = nullptr;

  AdManager(std::string sdkKey, bool hasUserConsent, bool enablePaddingBanner, bool usingAdaptiveBanner,
            std::string bannerAdId, std::string interstitialAdId, std::string appOpenAdId,
            IMainAppService* appService, bool hideBannerAdWhenAppPaused, bool hideBannerAdWhenAppLowPerf);

  // Starts the SDK once (nothing to start in this build).
  void InitMAXSDK();
  // Whether the SDK reported itself initialised.
  bool IsMobileAdsInitialized() const { return _initializedMobileAds; }
  // The SDK is started on request, never by itself.
  bool IsInitManual() const { return _isManualInit; }
  // Advertising test devices (kept, not used further).
  void SetTestDevices(std::vector<std::string> devices) { _testDevices = std::move(devices); }
  const std::vector<std::string>& TestDevices() const { return _testDevices; }

  // Advert requests; each load waits for the SDK itself.
  void RequestBanner(float delaySeconds);
  void RequestInterstitial();
  void RequestAppOpenAd();
  // Settings from the remote configuration.
  void RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY, bool useAdaptiveBanner);
  void RefreshInterstitialConfigs(const std::string& adUnitId);

  const std::string& BannerAdId() const { return _bannerAdId; }
  const std::string& InterstitialAdId() const { return _interstitialAdId; }
  int PaddingBannerX() const { return _bannerPaddingX; }
  int PaddingBannerY() const { return _bannerPaddingY; }
  bool IsUsingAdaptiveBanner() const { return _isUsingAdaptiveBanner; }
  // How many requests of each format were made (the state dump and tests).
  int BannerRequests() const { return _bannerRequests; }
  int InterstitialRequests() const { return _interstitialRequests; }
  int AppOpenRequests() const { return _appOpenRequests; }

 private:
  std::string _sdkKey;
  bool _isPaddingBannerAd;
  bool _isUsingAdaptiveBanner;
  std::string _bannerAdId = "unused";
  std::string _interstitialAdId;
  std::string _appOpenAdId;
  IMainAppService* _appService;
  std::vector<std::string> _testDevices;
  int _bannerPaddingX = 0;
  int _bannerPaddingY = 0;
  bool _isManualInit = true;
  bool _hasInit = false;
  bool _initializedMobileAds = false;
  int _bannerRequests = 0;
  int _interstitialRequests = 0;
  int _appOpenRequests = 0;
};

}  // namespace Selkan::GameOps
