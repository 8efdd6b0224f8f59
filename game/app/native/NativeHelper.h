// The game's device helpers: toasts, sharing, and the player's country.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Util {

// Static device helpers of the game.
class NativeHelper {
 public:
  // Local-storage keys of the country found by the lookup.
  static constexpr std::string_view kCountryCodeKey = "country_code";
  static constexpr std::string_view kCountryNameKey = "country_name";

  // The answer of the country lookup of the maker's web service.
  struct CountryAnswer {
    std::string countryCode;  // ISO code
    std::string countryName;  // English name
  };
  // A country lookup: calls back once with the answer, or nothing on failure.
  using CountryLookup = std::function<void(std::function<void(std::optional<CountryAnswer>)> done)>;
  // Receives an analytics user property (name, value).
  using UserPropertySink = std::function<void(const std::string& name, const std::string& value)>;

  // Shows a short toast (two seconds).
  static void ShowToast(std::string_view text);
  // A native message box; this platform shows nothing.
  static void ShowMessage(std::string_view title, std::string_view message, std::string_view button);
  // Shares a text with the store page's address, subject "Mosaro".
  static void ShareGameWithText(std::string_view text);
  // The store page of the game.
  static std::string StorePageUrl();

  // Sets the analytics property "Country" from the stored name, or looks the country up once,
  // stores it and then sets the property. Without a lookup service nothing more happens.
  static void FindCountryByApi();
  // The stored country code and name ("" when absent).
  static std::string GetCountryCode();
  static std::string GetCountry();
  // Wires the lookup service and the analytics property (the services that provide them set these).
  static void SetCountryLookup(CountryLookup lookup);
  static void SetUserPropertySink(UserPropertySink sink);

  // Game-services wrappers: without a game-services manager they do nothing and report nothing.
  static void Authenticate();
  static long long GetScore();
  static void SendScore(long long score);
  static void ShowLeaderboard();
  static bool IsSignedIn();
  static bool IsRemoveAdsGameCenter() { return false; }
  static void CompleteRemoveAdsAchievement() {}
  static bool IsSandBoxBuild() { return false; }
};

}  // namespace Util
