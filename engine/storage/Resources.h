// Resources by name from the asset folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds shipped files by resource name ("data/shop_config", "sprites/cell.svg") below one root.
class Resources {
 public:
  // Chooses the asset folder: $<envVar> when set, else "assets" next to the executable, else
  // the build's default folder. Returns the chosen folder.
  static std::filesystem::path FindRoot(const std::filesystem::path& executable, const char* envVar,
                                        const std::filesystem::path& buildDefault);
  // Sets the asset folder.
  static void SetRoot(const std::filesystem::path& root);
  // The asset folder.
  static const std::filesystem::path& Root();
  // The file of a resource name, trying the name itself and then the given extensions in turn.
  // Names that would leave the asset folder (absolute, or with "..") find nothing.
  static std::optional<std::filesystem::path> Find(std::string_view name,
                                                   std::initializer_list<std::string_view> extensions = {
                                                       ".json", ".txt"});
  // The text of a resource, or nothing when it does not exist.
  static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace engine
