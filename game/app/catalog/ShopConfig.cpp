/*
 * Reads the shop's sections leniently and ties each real-money item to its store package through
 * the caller's lookup. An item with an unknown product is dropped while reading goes on. Reward
 * queries return the first match in list order, so that order matters when a type occurs twice.
 */
#include "game/app/catalog/ShopConfig.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/app/catalog/JsonObjectExtensions.h"

namespace Data {
namespace {

using nlohmann::json;
using J = JsonObjectExtensions;

// An amount that is missing or unreadable becomes -1, which RewardAmount reports as 0.
ShopConfig::RewardItem ReadReward(const json& entry) {
  return {J::parseJsonString(entry, "type"), J::parseJsonString(entry, "id"),
          J::tryParseJsonInt(entry, "amount", -1)};
}

// Keeps the address of what lookup returns, so lookup must hand out a reference to an object that
// outlives the configuration, not to a temporary.
std::optional<ShopConfig::IAPPackage> ReadIAP(const json* entry, const ShopConfig::PackageLookup& lookup) {
  // A missing section arrives as nullptr, while an element of the "coins" list can be of any JSON
  // type.
  if (entry == nullptr || !entry->is_object()) return std::nullopt;
  ShopConfig::IAPPackage package;
  package.Id = J::parseJsonString(*entry, "id");
  const std::string productId = J::parseJsonString(*entry, "package_id");
  try {
    package.Package = &lookup(productId);
  } catch (const std::out_of_range& e) {
    engine::Log::Error("Shop configuration: {}", e.what());
    return std::nullopt;
  }
  package.Rewards = J::parseJsonObjList<ShopConfig::RewardItem>(*entry, "rewards", ReadReward)
                        .value_or(std::vector<ShopConfig::RewardItem>{});
  return package;
}

}  // namespace

int ShopConfig::IAPPackage::RewardAmount(std::string_view type) const {
  for (const auto& reward : Rewards) {
    // The first reward of the type decides even without a positive amount: -1 followed by 50 gives
    // 0.
    if (reward.Type == type) return reward.Amount > 0 ? reward.Amount : 0;
  }
  return 0;
}

std::string ShopConfig::IAPPackage::RewardId(std::string_view type) const {
  for (const auto& reward : Rewards) {
    if (reward.Type == type) return reward.Id;
  }
  return {};
}

ShopConfig ShopConfig::FromJson(const json& j, const PackageLookup& lookup) {
  ShopConfig config;
  if (const json* lucky = J::parseJsonKey(j, "weekly_lucky_offer")) {
    config.LuckyOffer = {J::parseJsonInt(*lucky, "price"), J::parseJsonInt(*lucky, "min_rotates"),
                         J::parseJsonInt(*lucky, "max_rotates")};
  }
  config.SpecialOffer = ReadIAP(J::parseJsonKey(j, "special_offer"), lookup);
  config.SpecialOffer2nd = ReadIAP(J::parseJsonKey(j, "special_offer_2"), lookup);
  config.TnmOffer = ReadIAP(J::parseJsonKey(j, "tnm_offer"), lookup);
  config.TnmOffer2nd = ReadIAP(J::parseJsonKey(j, "tnm_offer_2"), lookup);
  config.StarterPack = ReadIAP(J::parseJsonKey(j, "starter_pack"), lookup);
  config.XMasPack = ReadIAP(J::parseJsonKey(j, "xmas_pack"), lookup);
  if (const json* coins = J::parseJsonKey(j, "coins"); coins != nullptr && coins->is_array()) {
    for (const auto& entry : *coins) {
      // A dropped entry leaves no gap: when the second of three is unknown, the third lands at
      // index 1.
      if (auto package = ReadIAP(&entry, lookup)) config.IAPPackages.push_back(std::move(*package));
    }
  }
  // A missing section or one that is not a list gives an empty list; an entry with unreadable
  // numbers stays in with 0 for them.
  config.RotatePackages =
      J::parseJsonObjList<RotatePackage>(j, "rotates", [](const json& entry) {
        return RotatePackage{J::parseJsonString(entry, "id"), J::parseJsonInt(entry, "price"),
                             J::parseJsonInt(entry, "amount")};
      }).value_or(std::vector<RotatePackage>{});
  return config;
}

}  // namespace Data
