/*
 * Keeps the player's record in memory and gets its changes to disk, to the backend client and to
 * the message bus. Setters edit the record through _profile, which points into _store, and call
 * save(), which marks it unsaved and starts the delay; the queue later calls forceSave to write
 * it. The cloud and the bus are optional and checked before use. While the tutorial borrows the
 * theme, SetTheme only notes the choice, and RevertThemeAfterPlayTutorial applies it.
 */
#include "game/app/profile/ProfileService.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/storage/EncryptionUtil.h"
#include "game/app/storage/XPlayerPrefs.h"

namespace Profile {
namespace {

// Callers add in 64 bits and clamp afterwards, so a balance of 2147483600 plus 100 stops at
// 2147483647 instead of overflowing.
int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

ProfileService::ProfileService(std::filesystem::path file, ZMBus::MessageBus* bus,
                               std::shared_ptr<DelaySaveQueue> saver)
    : _store(std::move(file), true, &ProfileService::initDefaultValue), _saver(std::move(saver)), _bus(bus) {
  // The queue gets its callback before loading, and the callback holds this, so the destructor has
  // to remove it.
  _saver->SetSave([this] { forceSave(); });
  _store.Load();
  // The record is usable from construction on; Init keeps the start-up's timing.
  _profile = _store.Get();
  ACTHelper::ACTPlayerPref::SetOwner(this);
}

ProfileService::~ProfileService() {
  // The queue is shared and may outlive the profile, so it must drop the callback first. The last
  // write then goes straight to the store.
  _saver->SetSave(nullptr);
  if (_unsaved) _store.Save();
  ACTHelper::ACTPlayerPref::SetOwner(nullptr);
}

void ProfileService::initDefaultValue(ProfileData& profile) {
  profile.TimeEndCountDownWatchAds = LocalNow();
  profile.Themes.emplace_back("theme_010");
  profile.Themes.emplace_back("theme_001");
  profile.CurrentTheme = DefaultThemeId;
}

void ProfileService::save() {
  _unsaved = true;
  _saver->DelaySave();
}

void ProfileService::forceSave() {
  _saver->CancelCurrentDelaySaveIfAny();
  // A failed write leaves the flag set, so the destructor tries once more.
  if (_store.Save()) _unsaved = false;
}

void ProfileService::publish(ZMBus::Topic topic) {
  if (_bus != nullptr) _bus->Publish(topic);
}

std::optional<ThemeFacts> ProfileService::GetThemeById(std::string_view themeId) const {
  // An empty id means no theme is set, so the catalogue is not asked.
  if (!_themeLookup || themeId.empty()) return std::nullopt;
  return _themeLookup(themeId);
}

bool ProfileService::CheckExistedTheme(std::string_view themeId) const {
  const auto& themes = _profile->Themes;
  return std::find(themes.begin(), themes.end(), themeId) != themes.end();
}

bool ProfileService::IsPayingUser() const {
  // The two offer flags are stored settings outside the record; any one of the three signs is
  // enough.
  return XPlayerPrefs::GetBool("has_bought_special_offer", false) || _profile->TotalIAP > 0 ||
         XPlayerPrefs::GetBool("has_bought_tnm_special_offer", false);
}

void ProfileService::AddCoin(int32_t coins) {
  _profile->Coins = ClampToInt32(int64_t{_profile->Coins} + coins);
  if (_cloud) _cloud->SetNeedSyncCoin(true);
  save();
  publish(ZMBus::Topic::COIN_CHANGE);
}

void ProfileService::CosumeCoin(int32_t coins) {
  // The caller gets no result: with 50 coins and a cost of 80 nothing is changed, saved or
  // published.
  if (_profile->Coins < coins) return;
  _profile->Coins = ClampToInt32(int64_t{_profile->Coins} - coins);
  if (_cloud) _cloud->SetNeedSyncCoin(true);
  save();
  publish(ZMBus::Topic::COIN_CHANGE);
}

void ProfileService::SyncCoin(int32_t amount) {
  // The amount comes from the account, so unlike AddCoin this does not ask for another sync.
  _profile->Coins = amount;
  save();
  publish(ZMBus::Topic::COIN_CHANGE);
}

void ProfileService::AddRotateCount(int32_t amount) {
  if (amount <= 0) return;
  _profile->RotateCount = ClampToInt32(int64_t{_profile->RotateCount} + amount);
  if (_cloud) _cloud->SetNeedSyncRotate(true);
  save();
}

void ProfileService::UseRotateCount() {
  // Keeps use from taking the count below zero.
  if (_profile->RotateCount <= 0) return;
  _profile->RotateCount -= 1;
  if (_cloud) _cloud->SetNeedSyncRotate(true);
  save();
}

void ProfileService::SyncRotateCount(int32_t amount) {
  _profile->RotateCount = amount;
  save();
}

void ProfileService::AddIAPValue(float value) {
  if (!std::isfinite(value)) return;
  // The price is limited before the cast because converting a float outside the integer's range is
  // undefined. Rounding goes up, so 4.99 adds 5.
  const auto rounded = static_cast<int64_t>(std::ceil(std::clamp(value, -1e9f, 1e9f)));
  _profile->TotalIAP = ClampToInt32(_profile->TotalIAP + rounded);
  if (_cloud) _cloud->SetTotalIAP(_profile->TotalIAP);
  save();
}

void ProfileService::SetAllTimeBestScore(int32_t score) {
  // An equal score passes too, so it is saved and posted again.
  if (score < _profile->BestScore) return;
  _profile->BestScore = score;
  save();
  if (_cloud) _cloud->PostAllTimeBestScore(score);
}

void ProfileService::PassTutorial() {
  // The step from 0 to 1 matters to the advert predicates: ShouldInitAdsAfterTutorial holds only
  // at exactly 1, and ShouldShowAds from 1 on, both only while adverts are not removed.
  _profile->TutorialPlayTimes += 1;
  save();
}

void ProfileService::SetTheme(const std::string& themeId) {
  if (_isPlayTutorial) {
    // Not saved or published yet; a later choice replaces this one.
    _newTheme = themeId;
    return;
  }
  _profile->CurrentTheme = themeId;
  if (_cloud) _cloud->UpdateTheme(themeId);
  save();
  publish(ZMBus::Topic::CHANGE_THEME);
}

void ProfileService::BuyAndSetNewTheme(const std::string& themeId) {
  // The ownership check comes first so that a theme is not paid for twice.
  if (CheckExistedTheme(themeId)) return;
  const auto theme = GetThemeById(themeId);
  if (!theme || _profile->Coins < theme->CoinValue) return;
  // Cannot go below zero after the check above: 500 coins and a price of 300 leave 200.
  _profile->Coins -= theme->CoinValue;
  _profile->Themes.push_back(themeId);
  _profile->CurrentTheme = themeId;
  if (_cloud) _cloud->UpdateTheme(themeId);
  // A background type of 0 leaves the player's colour as it is; it does not switch back to light.
  if (theme->BackgroundType != 0) _profile->ThemeColor = EThemeColor::Night;
  save();
  if (_cloud) {
    _cloud->ConsumeCoin(theme->CoinValue);
    _cloud->AddTheme(themeId);
  }
  // Published last, so that listeners read the new balance, list and theme together.
  publish(ZMBus::Topic::COIN_CHANGE);
  publish(ZMBus::Topic::CHANGE_THEME);
}

void ProfileService::AddNewTheme(const std::string& themeId) {
  _profile->Themes.push_back(themeId);
  if (_cloud) _cloud->AddTheme(themeId);
  save();
}

void ProfileService::AddFreeTheme(const std::string& themeId) {
  if (CheckExistedTheme(themeId)) return;
  const auto theme = GetThemeById(themeId);
  if (!theme) {
    engine::Log::Warning("Free theme {} is not in the catalogue; not added", themeId);
    return;
  }
  _profile->Themes.push_back(theme->Id);
  save();
}

void ProfileService::SwitchThemeColor(bool isLightMode) {
  _profile->ThemeColor = isLightMode ? EThemeColor::Light : EThemeColor::Night;
  save();
  publish(ZMBus::Topic::CHANGE_THEME_COLOR);
}

// The service keeps no copy of the old values, so the caller must hold both and pass them to
// RevertThemeAfterPlayTutorial. A second call before that would hand back the borrowed theme
// instead of the player's.
void ProfileService::SetThemeForTutorial(std::string& currentTheme, EThemeColor& color) {
  _isPlayTutorial = true;
  currentTheme = _profile->CurrentTheme;
  color = _profile->ThemeColor;
  _profile->CurrentTheme = DefaultThemeId;
  _profile->ThemeColor = EThemeColor::Light;
}

void ProfileService::RevertThemeAfterPlayTutorial(const std::string& currentTheme, EThemeColor color) {
  std::string theme = currentTheme;
  if (!_newTheme.empty()) {
    theme = std::move(_newTheme);
    // A moved-from string has no guaranteed content, and a leftover id would override the theme
    // after the next tutorial.
    _newTheme.clear();
  }
  _profile->CurrentTheme = std::move(theme);
  // The caller's colour comes back even when a new theme was chosen meanwhile.
  _profile->ThemeColor = color;
  _isPlayTutorial = false;
}

void ProfileService::SetNeedShowRating(bool value) {
  _profile->NeedShowRating = value;
  save();
}

void ProfileService::SetFirstTimeShowRating(bool value) {
  _profile->IsFirstTimeShowRating = value;
  save();
}

void ProfileService::SetRemoveAds(bool value) {
  _profile->IsRemoveAds = value;
  save();
}

void ProfileService::SetRemoveAdsGameCenter(bool value) {
  _profile->IsRemoveAdsGameCenter = value;
  save();
}

void ProfileService::SaveACTPlayerPrefs(std::vector<std::string> list) {
  _profile->ACTPlayerPrefs = std::move(list);
  save();
}

std::string ProfileService::GetUID() {
  constexpr std::string_view key = "user_id_for_max";
  if (!engine::PlayerPrefs::HasKey(key)) {
    // Unix seconds, the join date and a random number, as Base64 of their UTF-8 text.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string joinDate = engine::PlayerPrefs::GetString("USER_PROPERTY_JOIN_DATE", "28071993");
    const int random = engine::Random::Global().Range(1, 999999);
    engine::PlayerPrefs::SetString(
        key, ZUserData::EncryptionUtil::ToBase64(fmt::format("{0}_{1}_{2}", seconds, joinDate, random)));
    // Stored apart from the profile record, so the delayed saver does not cover it.
    engine::PlayerPrefs::Save();
  }
  return engine::PlayerPrefs::GetString(key);
}

nlohmann::json ProfileService::ToDumpJson() const {
  // Converts through to_json, so the dump includes changes not yet written to disk.
  return *_profile;
}

}  // namespace Profile
