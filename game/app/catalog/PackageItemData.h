// The purchasable packages of the store: coin packs, bundles and the remove-ads products.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Data {

// How the store treats a product.
enum class ProductType { FREE = 0, Consumable = 1, NonConsumable = 2, Subscription = 3 };

// One store product and what it grants.
struct PackageItemData {
  int CoinValue = 0;  // coins credited
  ProductType Type = ProductType::Consumable;
  std::string SkuId;      // store product id; the key of lookups
  std::string BundleId;   // product name used in analytics
  std::string CostValue;  // price label before the store's price is known ("$4.99")
  std::string Icon;       // package picture (sprite path)
  int Rotates = 0;        // rotate boosters credited

  // Reads one record; throws std::invalid_argument naming a missing or malformed field.
  static PackageItemData FromJson(const nlohmann::json& json);
};

// The "PackageItems" resource: every package, in store registration order.
struct PackageData {
  std::vector<PackageItemData> PackageItems;

  // Reads the resource; a record that cannot be read throws std::invalid_argument with its index.
  static PackageData FromJson(const nlohmann::json& json);
};

}  // namespace Data
