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
  if (type < 0 || type > 3) throw std::invalid_argument(fmt::format("field \"Type\": {} is not 0..3", type));
  p.Type = static_cast<ProductType>(type);
  p.SkuId = cj::Text(j, "SkuId");
  if (p.SkuId.empty()) throw std::invalid_argument("field \"SkuId\": empty");
  p.BundleId = cj::OptionalText(j, "BundleId");
  p.CostValue = cj::OptionalText(j, "CostValue");
  p.Icon = cj::OptionalText(j, "Icon");
  p.Rotates = cj::OptionalInt(j, "Rotates", 0);
  return p;
}

PackageData PackageData::FromJson(const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("PackageItems") || !j.at("PackageItems").is_array()) {
    throw std::invalid_argument("no \"PackageItems\" list");
  }
  PackageData data;
  size_t index = 0;
  for (const auto& entry : j.at("PackageItems")) {
    try {
      data.PackageItems.push_back(PackageItemData::FromJson(entry));
    } catch (const std::invalid_argument& e) {
      throw std::invalid_argument(fmt::format("package {}: {}", index, e.what()));
    }
    ++index;
  }
  return data;
}

}  // namespace Data
