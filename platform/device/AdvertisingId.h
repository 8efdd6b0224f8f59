// The advertising id of this installation and its limit-ad-tracking flag. The desktop has no
// advertising service: a random id is made once and kept in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform::device {

// What the advertising-id service answers.
struct AdvertisingInfo {
  std::string id;                // "" when there is none
  bool limitAdTracking = false;  // the user asked not to be tracked
  std::string error;             // "" on success
};

// The advertising id stand-in.
class AdvertisingId {
 public:
  // File name of the record in the data folder.
  static constexpr const char* kFileName = "advertising_id.json";

  // Reads the record of the data folder, making one (random id, tracking allowed) when it is
  // missing; an unreadable record is kept aside and replaced. Never throws.
  static AdvertisingInfo Read(const std::filesystem::path& dataFolder);
  // Sets the limit flag of the record (a settings screen would).
  static bool SetLimitAdTracking(const std::filesystem::path& dataFolder, bool limited);
  // Reads in the background; the callback runs on the main thread (through the main-thread queue).
  static void RequestAsync(const std::filesystem::path& dataFolder,
                           std::function<void(AdvertisingInfo)> callback);
};

}  // namespace platform::device
