// What the profile tells the cloud backend client about changes the account must learn.
#pragma once

#include <cstdint>
#include <string_view>

namespace Profile {

// The backend calls of the profile. Every call is fire-and-forget; the default does nothing, which
// is what the profile sees while no backend client is installed (ProfileService::SetCloud).
class IProfileCloud {
 public:
  virtual ~IProfileCloud() = default;
  // The coin balance changed locally and must be reconciled after the next login.
  virtual void SetNeedSyncCoin(bool /*need*/) {}
  // The rotate-booster count changed locally and must be reconciled.
  virtual void SetNeedSyncRotate(bool /*need*/) {}
  // The purchase total is now this.
  virtual void SetTotalIAP(int32_t /*total*/) {}
  // A new (or equal) all-time best score.
  virtual void PostAllTimeBestScore(int32_t /*score*/) {}
  // The current theme is now this id.
  virtual void UpdateTheme(std::string_view /*themeId*/) {}
  // Coins spent on the account's virtual currency.
  virtual void ConsumeCoin(int32_t /*coins*/) {}
  // A theme granted to the account's inventory.
  virtual void AddTheme(std::string_view /*themeId*/) {}
};

}  // namespace Profile
