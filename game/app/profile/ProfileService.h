// The player profile and wallet: one ProfileData record, saved through a delayed saver.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/app/bus/MessageBus.h"
#include "game/app/profile/IProfileCloud.h"
#include "game/app/profile/ProfileData.h"
#include "game/app/profile/ThemeFacts.h"
#include "game/app/storage/ACTPlayerPref.h"
#include "game/app/storage/LocalPersistentService.h"
#include "game/gameplay/savegame/DelaySaveQueue.h"

namespace engine {
class Routine;
}

namespace Profile {

// Owns everything the device knows about the player outside a game in progress. Every change
// schedules a delayed save (one write at most 30 s after the first change, at once on pause or
// quit), coin changes publish COIN_CHANGE and theme changes CHANGE_THEME / CHANGE_THEME_COLOR, and
// the backend client hears of what the account must learn. Main thread only.
class ProfileService : public ACTHelper::IACTPlayerPrefsOwner {
 public:
  // Name of the persistent engine object of the profile's delayed saver.
  static constexpr std::string_view SaverName = "ZDelaySaver_ProfileData";
  // The theme of a new player and of the tutorial.
  static constexpr std::string_view DefaultThemeId = "theme_010";

  // The game's profile: the file in the data folder, a persistent "ZDelaySaver_ProfileData"
  // object on the frame clock, publishing on bus (may be nullptr). Loads (or creates) the record.
  explicit ProfileService(ZMBus::MessageBus* bus);
  // A profile on a given file and saver queue (tests, tools); loads (or creates) the record.
  ProfileService(std::filesystem::path file, ZMBus::MessageBus* bus, std::shared_ptr<DelaySaveQueue> saver);
  // Writes unsaved changes, so that nothing is lost when the profile goes away first.
  ~ProfileService() override;
  ProfileService(const ProfileService&) = delete;
  ProfileService& operator=(const ProfileService&) = delete;

  // Start-up routine: takes the loaded record, waits 0.1 s and the end of the frame.
  engine::Routine Init();

  // --- collaborators ---
  // Installs the backend client (nullptr: calls do nothing).
  void SetCloud(IProfileCloud* cloud) { _cloud = cloud; }
  // Installs the catalogue's theme lookup (empty: no theme is known, buying does nothing).
  void SetThemeLookup(ThemeLookup lookup) { _themeLookup = std::move(lookup); }

  // --- reads ---
  int32_t Coin() const { return _profile->Coins; }
  int32_t AllTimeBestScore() const { return _profile->BestScore; }
  bool NeedShowRating() const { return _profile->NeedShowRating; }
  bool IsFirstTimeShowRating() const { return _profile->IsFirstTimeShowRating; }
  bool IsRemoveAds() const { return _profile->IsRemoveAds; }
  EThemeColor ThemeColor() const { return _profile->ThemeColor; }
  const std::vector<std::string>& Themes() const { return _profile->Themes; }
  // Whether the tutorial was completed at least once.
  bool HasPlayTutorial() const { return _profile->TutorialPlayTimes > 0; }
  bool DidSignInSuccess() const { return _profile->DidSignInSuccess; }
  // Records the last game-services sign-in; written with the next save, none is scheduled.
  void SetDidSignInSuccess(bool value) { _profile->DidSignInSuccess = value; }
  int32_t TutorialPLayTimes() const { return _profile->TutorialPlayTimes; }
  const std::vector<std::string>& ACTPlayerPrefs() const override { return _profile->ACTPlayerPrefs; }
  int32_t RotateCount() const { return _profile->RotateCount; }
  int32_t TotalIAP() const { return _profile->TotalIAP; }
  const std::string& GetCurrentThemeId() const { return _profile->CurrentTheme; }
  // The current theme in the catalogue; nothing when unknown.
  std::optional<ThemeFacts> GetCurrentTheme() const { return GetThemeById(_profile->CurrentTheme); }
  // A theme in the catalogue; nothing when unknown.
  std::optional<ThemeFacts> GetThemeById(std::string_view themeId) const;
  // Whether the theme is owned.
  bool CheckExistedTheme(std::string_view themeId) const;
  // The record in use (read-only), e.g. for state dumps.
  const ProfileData& Data() const { return *_profile; }

  // --- predicates ---
  // Adverts are due: not removed by a purchase and the tutorial completed.
  bool ShouldShowAds() const { return !_profile->IsRemoveAds && _profile->TutorialPlayTimes > 0; }
  // The tutorial has just been completed for the first time and adverts are on.
  bool ShouldInitAdsAfterTutorial() const {
    return !_profile->IsRemoveAds && _profile->TutorialPlayTimes == 1;
  }
  // The player bought a special offer, a tournament offer or anything in the store.
  bool IsPayingUser() const;

  // --- wallet ---
  // Adds coins (a negative amount subtracts; the balance stops at the 32-bit limits).
  void AddCoin(int32_t coins);
  // Spends coins when the balance covers them; otherwise nothing happens at all.
  void CosumeCoin(int32_t coins);
  // Sets the balance from the account (cloud reconcile).
  void SyncCoin(int32_t amount);
  // Adds rotate boosters; amounts of 0 or less are ignored.
  void AddRotateCount(int32_t amount);
  // Uses one rotate booster when there is one.
  void UseRotateCount();
  // Sets the booster count from the account (cloud reconcile).
  void SyncRotateCount(int32_t amount);
  // Adds a purchase price, rounded up to a whole unit, to the purchase total.
  void AddIAPValue(float value);

  // --- best score and tutorial ---
  // Takes a score at least as high as the best as the new best and posts it.
  void SetAllTimeBestScore(int32_t score);
  // Counts one more completed tutorial.
  void PassTutorial();

  // --- themes ---
  // Makes a theme current (while the tutorial borrows the theme, only remembers it).
  void SetTheme(const std::string& themeId);
  // Buys a theme not owned yet when the balance covers its price, and makes it current.
  void BuyAndSetNewTheme(const std::string& themeId);
  // Adds a theme to the owned list (callers check ownership) and tells the backend.
  void AddNewTheme(const std::string& themeId);
  // Adds a catalogue theme for free when not owned (no backend call, no topic).
  void AddFreeTheme(const std::string& themeId);
  // Switches light or night colours.
  void SwitchThemeColor(bool isLightMode);
  // Lends the tutorial its theme: hands back the current theme and colour, then uses the default
  // theme in light colours until RevertThemeAfterPlayTutorial.
  void SetThemeForTutorial(std::string& currentTheme, EThemeColor& color);
  // Ends the loan: the theme chosen meanwhile (or the one handed back) becomes current again.
  void RevertThemeAfterPlayTutorial(const std::string& currentTheme, EThemeColor color);

  // --- flags ---
  void SetNeedShowRating(bool value);
  void SetFirstTimeShowRating(bool value);
  void SetRemoveAds(bool value);
  void SetRemoveAdsGameCenter(bool value);
  // Replaces the scrambled-integer list.
  void SaveACTPlayerPrefs(std::vector<std::string> list) override;

  // The id the ads SDK and the settings popup show: made once and kept in the stored settings.
  static std::string GetUID();

  // Cancels any pending delayed save and writes the record now.
  void forceSave();
  // The record as its JSON object (the "profile" section of state dumps).
  nlohmann::json ToDumpJson() const;
  // Successful writes of the record file since start (diagnostics and tests).
  int WriteCount() const { return _store.WriteCount(); }

 private:
  // Schedules the delayed save.
  void save();
  void publish(ZMBus::Topic topic);
  static void initDefaultValue(ProfileData& profile);

  ZUserData::LocalPersistentService<ProfileData> _store;
  std::shared_ptr<DelaySaveQueue> _saver;
  ZMBus::MessageBus* _bus;
  IProfileCloud* _cloud = nullptr;
  ThemeLookup _themeLookup;
  ProfileData* _profile = nullptr;
  bool _isPlayTutorial = false;
  std::string _newTheme;
  bool _unsaved = false;
};

}  // namespace Profile
