/*
 * Keeps typed copies of the remote settings and mirrors them in local storage. One table, Rows(),
 * drives both directions: Init fills the properties from storage, and each update reads the
 * service, stores what it found and sets the properties. Settings that need more than a plain copy
 * are SpecialRow entries, handled by hand in both passes. The ShouldShow methods then combine the
 * properties with the stored game count or the hooks, so their answers can change with every
 * update.
 */
#include "game/monetization/config/RemoteConfigManager.h"

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/monetization/config/BuildAdUnits.h"
#include "game/monetization/config/ConfigDate.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace Util {
namespace {
using engine::PlayerPrefs;
using platform::remoteconfig::IRemoteConfigService;
using M = RemoteConfigManager;

// Returned by reference so the constructor and destructor can write the pointer. The local static
// is set up on first use, whatever the order in which other statics are created.
RemoteConfigManager*& InstanceSlot() {
  static RemoteConfigManager* instance = nullptr;
  return instance;
}

// A setting kept in one property. A fallback of nullopt keeps the property's current value.
template <typename T>
struct FieldRow {
  const char* key;
  // Takes the manager as an argument, so the one static table holds no object and works for
  // whichever manager walks it.
  T& (*field)(M&);
  std::optional<T> reload;  // when local storage lacks the key
  std::optional<T> fetch;   // when the service lacks the key
  // When false, a fetched value is still stored but Init ignores it, so the property keeps its
  // creation value until an update sets it.
  bool reloaded = true;     // read back from local storage by Init
};

// Settings that are more than a property.
enum class SpecialRow { BannerBorderHeight, PromotionEndDate, Tournament };

using Row = std::variant<FieldRow<bool>, FieldRow<int>, FieldRow<std::string>, SpecialRow>;
constexpr std::nullopt_t kCurrent = std::nullopt;

// Every remote key of the game, in the order updates read them.
const std::vector<Row>& Rows() {
  // Built once, on the first call. A new plain setting needs a property and a row here; both
  // passes pick it up from the table. The two optional columns are the reload and the fetch
  // fallback, in that order.
  static const std::vector<Row> rows = {
      FieldRow<bool>{"has_L_block", [](M& m) -> bool& { return m.HasLBlock; }, false, kCurrent},
      SpecialRow::BannerBorderHeight,
      FieldRow<std::string>{"max_rewarded_ad_id", [](M& m) -> std::string& { return m.RewardedAdId; },
                            kCurrent, kCurrent},
      FieldRow<std::string>{"max_interstitial_id_for_app_launch",
                            [](M& m) -> std::string& { return m.InterstitialIdForAppLaunch; }, kCurrent,
                            kCurrent},
      FieldRow<bool>{"show_interstitial_after_app_launch",
                     [](M& m) -> bool& { return m.ShowInterstitialAtAppLaunch; }, false, kCurrent},
      FieldRow<bool>{"reuse_interstitial_at_app_launch",
                     [](M& m) -> bool& { return m.ReuseInterstitialAtAppLaunch; }, false, kCurrent},
      FieldRow<bool>{"show_interstitial_after_minimized",
                     [](M& m) -> bool& { return m.ShowInterstitialAfterMinimized; }, false, kCurrent},
      FieldRow<int>{"minimized_duration_to_show_interstitial",
                    [](M& m) -> int& { return m.MinimizedDurationToShowInterstitial; }, kCurrent, kCurrent},
      FieldRow<int>{"interstitial_refresh_rate", [](M& m) -> int& { return m.InterstitialRefreshRateWifi; },
                    kCurrent, kCurrent},
      FieldRow<int>{"interstitial_refresh_rate_no_wifi",
                    [](M& m) -> int& { return m.InterstitialRefreshRateNoWifi; }, kCurrent, kCurrent},
      SpecialRow::PromotionEndDate,
      FieldRow<int>{"score_to_show_xpromo", [](M& m) -> int& { return m.ScoreToShowXPromo; }, kCurrent,
                    kCurrent},
      FieldRow<std::string>{"xpromo_url", [](M& m) -> std::string& { return m.XPromoURL; }, kCurrent,
                            kCurrent},
      FieldRow<int>{"show_inter_after_x_games", [](M& m) -> int& { return m.ShowInterAfterXGames; }, kCurrent,
                    kCurrent},
      FieldRow<bool>{"enable_tournament", [](M& m) -> bool& { return m.EnableTournament; }, false, kCurrent},
      SpecialRow::Tournament,
      FieldRow<bool>{"enable_starter_pack", [](M& m) -> bool& { return m.EnableStarterPack; }, false, false},
      FieldRow<int>{"starter_pack_type", [](M& m) -> int& { return m.StarterPackType; }, 1, 1},
      FieldRow<bool>{"bundle_helper_classic", [](M& m) -> bool& { return m.EnableBundleHelperClassic; }, true,
                     kCurrent},
      FieldRow<bool>{"bundle_helper_coin", [](M& m) -> bool& { return m.EnableBundleHelperCoin; }, false,
                     kCurrent},
      FieldRow<bool>{"bundle_helper_rotate", [](M& m) -> bool& { return m.EnableBundleHelperRotate; }, false,
                     kCurrent},
      FieldRow<bool>{"enable_bundle_helper_test", [](M& m) -> bool& { return m.EnableBundleHelperTest; },
                     false, kCurrent},
      FieldRow<bool>{"show_app_open_ad", [](M& m) -> bool& { return m.ApplaunchConfig.ShowAppOpenAd; },
                     kCurrent, kCurrent},
      FieldRow<int>{"count_to_show_app_open_ad",
                    [](M& m) -> int& { return m.ApplaunchConfig.CountToShowAppOpenAd; }, kCurrent, kCurrent},
      FieldRow<int>{"minimized_duration_to_show_app_open",
                    [](M& m) -> int& { return m.ApplaunchConfig.MinimizedDurationToShowAppOpenAd; }, kCurrent,
                    kCurrent},
      FieldRow<int>{"app_open_frequency_cap_per_day",
                    [](M& m) -> int& { return m.ApplaunchConfig.AppOpenFrequencyCapPerDay; }, kCurrent,
                    kCurrent},
      FieldRow<int>{"app_open_time_to_show_next_ad",
                    [](M& m) -> int& { return m.ApplaunchConfig.AppOpenTimeToShowNextAd; }, kCurrent,
                    kCurrent},
      FieldRow<bool>{"app_open_use_interstitial",
                     [](M& m) -> bool& { return m.ApplaunchConfig.AppOpenUseInterstitial; }, kCurrent,
                     kCurrent},
      FieldRow<int>{"games_to_show_app_open_ad",
                    [](M& m) -> int& { return m.ApplaunchConfig.GamesToShowAppOpenAd; }, kCurrent, kCurrent},
      FieldRow<bool>{"max_android_enable_consent_flow",
                     [](M& m) -> bool& { return m.EnableMaxAndroidConsentFlow; }, kCurrent, kCurrent},
      FieldRow<bool>{"show_internal_user_id", [](M& m) -> bool& { return m.ShowInternalUserId; }, kCurrent,
                     kCurrent, false},
  };
  return rows;
}

constexpr const char* kBannerBorderHeightKey = "banner_border_height";
constexpr const char* kPromotionEndDateKey = "iap_promotion_enddate";
constexpr const char* kTournamentConfigKey = "tournament_config";
constexpr const char* kCompletedGameCountKey = "completed_game_count";

// Local storage: booleans as 1/0, ints as ints, texts as texts.
bool Stored(const char* key, bool fallback) {
  // Any positive number counts as true, not just 1.
  return PlayerPrefs::GetInt(key, fallback ? 1 : 0) > 0;
}
int Stored(const char* key, int fallback) {
  return PlayerPrefs::GetInt(key, fallback);
}
// Pass a std::string as the fallback, not a literal: a const char* converts to bool more readily
// than to std::string and would pick the bool overload. Store has the same trap.
std::string Stored(const char* key, const std::string& fallback) {
  return PlayerPrefs::GetString(key, fallback);
}
void Store(const char* key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
}
void Store(const char* key, int value) {
  PlayerPrefs::SetInt(key, value);
}
void Store(const char* key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
}

// The service's typed readings; they throw when the text does not fit the type.
bool Read(const platform::remoteconfig::RemoteValue& v, bool*) {
  return v.BooleanValue();
}
// The pointer argument is never read; its type alone selects the overload. A value of 4294967297
// comes back as 1.
int Read(const platform::remoteconfig::RemoteValue& v, int*) {
  return static_cast<int32_t>(v.LongValue());  // a 64-bit value is cut to its low 32 bits
}
std::string Read(const platform::remoteconfig::RemoteValue& v, std::string*) {
  return v.StringValue();
}

}  // namespace

RemoteConfigManager::RemoteConfigManager()
    : RewardedAdId(kBuildRewardedAdId),
      InterstitialIdForAppLaunch(kBuildInterstitialIdForAppLaunch),
      IAPPromotionEndDate(DayAfterConfigDate("20000101")),
      XPromoURL(kBuildXPromoURL),
      TournamentConfig(std::make_shared<const Data::TournamentConfig>()) {
  if (InstanceSlot() != nullptr) {
    engine::Log::Warning("RemoteConfigManager already exists; the new one stays unused");
    return;
  }
  // Only the first object gets here. A later one has its creation values but is not reachable
  // through Instance().
  InstanceSlot() = this;
  _isInstance = true;
}

RemoteConfigManager::~RemoteConfigManager() {
  // Without the check, destroying a surplus object would unregister the one in use.
  if (_isInstance) InstanceSlot() = nullptr;
}

RemoteConfigManager* RemoteConfigManager::Instance() {
  return InstanceSlot();
}

void RemoteConfigManager::Init(const UpdatesSubscriber& subscribeToRemoteConfigsUpdated) {
  // Storage is read before subscribing, so a handler that runs at once is not overwritten by older
  // stored values.
  reloadFromLocalStorage();
  // The handler captures this, so the object has to live as long as the subscription can call it.
  if (subscribeToRemoteConfigsUpdated) subscribeToRemoteConfigsUpdated([this] { onRemoteConfigFetched(); });
}

void RemoteConfigManager::onRemoteConfigFetched() {
  // Forced, because each fetch may bring new values even after an earlier update went through.
  UpdateValuesFromRemoteConfig(true);
}

void RemoteConfigManager::reloadFromLocalStorage() {
  for (const Row& row : Rows()) {
    if (const auto* special = std::get_if<SpecialRow>(&row)) {
      if (*special == SpecialRow::PromotionEndDate) {
        // With nothing stored, the empty text gives 1970-01-02, which replaces the constructor's
        // 2000-01-02. Both lie in the past.
        IAPPromotionEndDate = DayAfterConfigDate(Stored(kPromotionEndDateKey, std::string()));
      } else if (*special == SpecialRow::Tournament) {
        const std::string text = Stored(kTournamentConfigKey, std::string());
        // Nothing stored, or an empty text stored by an update: the current configuration stays,
        // which keeps the pointer non-null.
        if (text.empty()) continue;
        try {
          TournamentConfig =
              std::make_shared<const Data::TournamentConfig>(Data::TournamentConfig::FromJson(text));
        } catch (const std::exception& e) {
          engine::Log::Warning("Stored tournament_config unusable ({}); keeping the current one", e.what());
        }
      }
      continue;  // the banner border reads its own stored height
    }
    std::visit(
        [this](const auto& r) {
          // std::visit compiles this body for every alternative, SpecialRow included, although
          // such rows have already been skipped above. The constexpr test keeps the field accesses
          // out of that instance.
          if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, SpecialRow>) {
            if (!r.reloaded) return;
            auto& field = r.field(*this);
            // The reload fallback can differ from the creation value: EnableStarterPack is created
            // true, but becomes false here when storage lacks its key. With nullopt the field is
            // its own fallback and does not change.
            field = Stored(r.key, r.reload.value_or(field));
          }
        },
        row);
  }
}

void RemoteConfigManager::UpdateValuesFromRemoteConfig(bool isForceUpdate) {
  // An unforced call does nothing once an update has succeeded.
  if (!isForceUpdate && didUpdateValuesFromRemoteConfig) return;
  // A service set through SetService takes precedence over the default one.
  IRemoteConfigService* service = _service != nullptr ? _service : platform::remoteconfig::DefaultInstance();
  if (service == nullptr) return;  // no service in this build yet: the stored values stay in force
  try {
    updateFromService(*service);
  } catch (const std::exception& e) {
    // Rows before the one that threw keep their new values, and later rows are not reached. The
    // flag is left alone, so after a failed first update an unforced call tries again.
    engine::Log::Error("getValuesFromRemoteConfig has exception: {}", e.what());
    return;
  }
  // One save after all rows, instead of one for each value written.
  PlayerPrefs::Save();
  didUpdateValuesFromRemoteConfig = true;
}

void RemoteConfigManager::updateFromService(IRemoteConfigService& service) {
  const std::vector<std::string> keys = service.Keys();
  // Tells a key the service lacks from one it holds, because the two cases have different outcomes
  // in each row below.
  const auto known = [&keys](const char* key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  for (const Row& row : Rows()) {
    if (const auto* special = std::get_if<SpecialRow>(&row)) {
      switch (*special) {
        case SpecialRow::BannerBorderHeight: {
          // The hook is called either way; without the key it is told 0, while the stored height
          // is left as it was.
          int height = 0;
          if (known(kBannerBorderHeightKey)) {
            height = Read(service.GetValue(kBannerBorderHeightKey), static_cast<int*>(nullptr));
            Store(kBannerBorderHeightKey, height);
          }
          if (_hooks.bannerBorderHeight) _hooks.bannerBorderHeight(height);
          break;
        }
        case SpecialRow::PromotionEndDate: {
          std::string text;
          if (known(kPromotionEndDateKey)) {
            text = service.GetValue(kPromotionEndDateKey).StringValue();
            Store(kPromotionEndDateKey, text);
          }
          // Without the key the text is empty, so the date falls back to 1970-01-02 even if an
          // earlier end date was in force. The stored text is not touched.
          IAPPromotionEndDate = DayAfterConfigDate(text);
          break;
        }
        case SpecialRow::Tournament: {
          if (!known(kTournamentConfigKey)) break;
          const std::string text = service.GetValue(kTournamentConfigKey).StringValue();
          // Parsed before it is stored, so a malformed text never becomes the next run's value.
          if (!text.empty()) {
            // A new object replaces the old one instead of being edited in place, so whoever still
            // holds the earlier pointer keeps a consistent configuration.
            TournamentConfig =
                std::make_shared<const Data::TournamentConfig>(Data::TournamentConfig::FromJson(text));
          }
          // An empty text is stored too: this run keeps its current configuration, and the next
          // one starts from the constructor's default.
          Store(kTournamentConfigKey, text);
          break;
        }
      }
      continue;
    }
    std::visit(
        [&](const auto& r) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, SpecialRow>) {
            auto& field = r.field(*this);
            using T = std::decay_t<decltype(field)>;
            if (known(r.key)) {
              // Read comes first because it may throw; a text of the wrong type then leaves both
              // the stored value and the property of this row unchanged.
              const T value = Read(service.GetValue(r.key), static_cast<T*>(nullptr));
              Store(r.key, value);
              field = value;
            } else if (r.fetch) {
              // Changes only the property. A stored value from an earlier fetch stays, and the
              // next run's Init reads it again.
              field = *r.fetch;
            }
          }
        },
        row);
  }
}

bool RemoteConfigManager::ShouldShowInters() const {
  // The count is only read here. With the default of 3, the answer turns true once three games are
  // counted; a setting of 0 makes it true from the start.
  return PlayerPrefs::GetInt(kCompletedGameCountKey, 0) >= ShowInterAfterXGames;
}

bool RemoteConfigManager::ShouldShowAppLaunch() const {
  // Both conditions are needed: with the advert switched off, which is the creation value, no
  // number of games is enough.
  return ApplaunchConfig.ShowAppOpenAd &&
         PlayerPrefs::GetInt(kCompletedGameCountKey, 0) >= ApplaunchConfig.GamesToShowAppOpenAd;
}

bool RemoteConfigManager::ShouldShowXPromo() const {
  if (ScoreToShowXPromo < 0) return false;
  // Without a hook the best score counts as 0, so only a threshold of 0 would pass. At the default
  // 800, a best of 799 fails and 800 passes.
  const int best = _hooks.bestScore ? _hooks.bestScore() : 0;
  return best >= ScoreToShowXPromo;
}

bool RemoteConfigManager::ShouldMuteVideoAd() {
  // Without a hook, or without a player to ask, the answer is false and adverts keep their sound.
  const std::optional<bool> musicOff = _hooks.isMusicOff ? _hooks.isMusicOff() : std::nullopt;
  return musicOff.value_or(false);
}

// Does nothing with the notice; the body exists because the interface declares the method pure
// virtual.
void RemoteConfigManager::FullscreenAdSetAppInputActive(bool) {}

}  // namespace Util
