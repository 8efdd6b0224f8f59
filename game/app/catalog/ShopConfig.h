// The arrangement of the shop's coins tab, read from "data/shop_config".
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/app/catalog/PackageItemData.h"

namespace Data {

// Which packages the shop sells in which order, and the coin-priced packs.
struct ShopConfig {
  // The weekly lucky offer: a random number of rotates for a fixed coin price.
  struct LuckyOfferConfig {
    int Price = 0;
    int MinRotates = 0;
    int MaxRotates = 0;
  };
  // One thing a package grants, in the reward format of the tournament: a type ("coin", "rotate",
  // "avatar", "theme", "no_ads"), an id (avatar or theme) and an amount.
  struct RewardItem {
    std::string Type;
    std::string Id;
    int Amount = -1;
  };
  // A real-money shop item: its analytics id, its store package and what it shows as rewards.
  struct IAPPackage {
    std::string Id;
    const PackageItemData* Package = nullptr;  // never null once parsed; owned by the catalogue
    std::vector<RewardItem> Rewards;

    // The amount of the first reward of a type (0 when there is none).
    int RewardAmount(std::string_view type) const;
    // The id of the first reward of a type ("" when there is none).
    std::string RewardId(std::string_view type) const;
  };
  // A rotate pack bought with coins.
  struct RotatePackage {
    std::string Id;
    int Price = 0;   // coins
    int Rotates = 0;  // rotate boosters ("amount" in the file)
  };

  LuckyOfferConfig LuckyOffer;
  std::optional<IAPPackage> SpecialOffer;
  std::optional<IAPPackage> SpecialOffer2nd;
  std::optional<IAPPackage> TnmOffer;
  std::optional<IAPPackage> TnmOffer2nd;
  std::optional<IAPPackage> StarterPack;
  std::optional<IAPPackage> XMasPack;
  std::vector<IAPPackage> IAPPackages;  // coin packs, in shop order
  std::vector<RotatePackage> RotatePackages;

  // Finds a package by product id; throws std::out_of_range ("Package {0} Not Found") when absent.
  using PackageLookup = std::function<const PackageItemData&(const std::string& productId)>;

  // Reads the configuration. A section that is missing stays empty; an IAP package whose product
  // the lookup does not know is logged ("Package {0} Not Found") and left out, so one bad entry
  // does not take the rest of the shop with it.
  static ShopConfig FromJson(const nlohmann::json& json, const PackageLookup& lookup);
};

}  // namespace Data
