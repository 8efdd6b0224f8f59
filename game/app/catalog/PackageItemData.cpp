/*
 * Builds the package list from JSON as all or nothing: the first bad record ends the read, and its
 * index is put in front of the error.
 */
#include "game/app/catalog/PackageItemData.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/app/catalog/CatalogJson.h"

namespace Data {

namespace cj = catalogjson;

PackageItemData PackageItemData::FromJson(const nlohmann::json& j) {
  PackageItemData p;
  p.CoinValue = cj::OptionalInt(j, "CoinValue", 0);
  const int type = cj::Int(j, "Type");
  // Checked before the cast so that Type holds one of the four named values.
  if (type < 0 || type > 3) throw std::invalid_argument(fmt::format("field \"Type\": {} is not 0..3", type));
  p.Type = static_cast<ProductType>(type);
  p.SkuId = cj::Text(j, "SkuId");
  // Text accepts an empty string, but this id is the key of lookups, so it is refused here.
  if (p.SkuId.empty()) throw std::invalid_argument("field \"SkuId\": empty");
  p.BundleId = cj::OptionalText(j, "BundleId");
  p.CostValue = cj::OptionalText(j, "CostValue");
  p.Icon = cj::OptionalText(j, "Icon");
  p.Rotates = cj::OptionalInt(j, "Rotates", 0);
  return p;
}

PackageData PackageData::FromJson(const nlohmann::json& j) {
  PackageData data;
  const auto it = j.is_object() ? j.find("PackageItems") : j.end();
  if (!j.is_object() || it == j.end() || !it->is_array()) {
    throw std::invalid_argument("no \"PackageItems\" list");
  }
  for (size_t i = 0; i < it->size(); ++i) {
    try {
      data.PackageItems.push_back(PackageItemData::FromJson((*it)[i]));
    } catch (const std::invalid_argument& e) {
      // The index counts from 0: a third record without its id reads "package 2: field "SkuId":
      // missing".
      throw std::invalid_argument(fmt::format("package {}: {}", i, e.what()));
    }
  }
  return data;
}

}  // namespace Data
