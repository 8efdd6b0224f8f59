// The framework's device helpers: region, advertising-id status, screen density, and the hooks the
// ad manager calls around full-screen adverts (which do nothing on this platform).
#pragma once

#include <functional>
#include <string>

namespace Selkan::GameOps {

// Static device helpers of the framework.
class NativeHelper {
 public:
  // The device locale's region code; "US" when the device does not say.
  static std::string GetCountryCode();
  // The English name of that region (the code itself when the name is unknown).
  static std::string GetCountry();
  // Asks for the advertising id in the background and calls back on the main thread with
  // limited = true unless tracking is allowed, there was no error and the id is not empty.
  static void RequestIsLimitedAdTracking(std::function<void(bool limited)> callback);
  // The rule of the callback above, for one answer.
  static bool IsLimited(const std::string& id, bool trackingEnabled, const std::string& error);

  // Pixels per density-independent pixel, and the screen size in those units.
  static float GetDeviceNativeScale();
  static float GetDeviceScreenSizeHorizontal();
  static float GetDeviceScreenSizeVertical();

  // Ad-manager hooks.
  static bool IsMuted() { return false; }
  static bool IsCheckingSoundSwitch() { return false; }
  static void CheckSoundSwitchStatus() {}
  static void InitAdClosedObserver() {}
  static void StartPlayingFullscreenAd() {}
  static void FullScreenAdClosed() {}
  static bool IsFullScreenAdNativeClosed() { return false; }
  static std::string getIDFA() { return {}; }
  static std::string getIDFV() { return {}; }
};

// Performance traces: nothing collects them on this platform.
class PerformanceMonitor {
 public:
  static void StartPMTrace(const std::string& /*name*/) {}
  static void StopPMTrace(const std::string& /*name*/) {}
  static void SetPMTraceAttribute(const std::string& /*name*/, const std::string& /*key*/,
                                  const std::string& /*value*/) {}
  static void IncrementPMTraceMetric(const std::string& /*name*/, const std::string& /*metric*/,
                                     long /*by*/) {}
};

}  // namespace Selkan::GameOps
