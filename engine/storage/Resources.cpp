/*
 * Maps resource names to files below one process-wide root, which starts as the relative folder
 * "assets". FindRoot only works out a folder; the caller has to hand it to SetRoot before Find and
 * LoadText use it.
 */
#include "engine/storage/Resources.h"

#include "engine/storage/Files.h"

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path& RootPath() {
  static fs::path root = "assets";
  return root;
}

bool IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  const fs::path path(name);
  if (path.is_absolute() || path.has_root_name()) return false;
  // Compares whole path parts, so "a/../b" is refused while "a..b" is accepted.
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

fs::path Resources::FindRoot(const fs::path& executable, const char* envVar, const fs::path& buildDefault) {
  // The variable's value is returned as it is, without checking that the folder exists.
  if (const char* env = envVar != nullptr ? std::getenv(envVar) : nullptr; env != nullptr && *env != '\0') {
    return env;
  }
  std::error_code ec;
  const fs::path besideBinary = fs::absolute(executable, ec).parent_path() / "assets";
  if (!ec && fs::is_directory(besideBinary, ec)) return besideBinary;
  return buildDefault;
}

void Resources::SetRoot(const fs::path& root) { RootPath() = root; }

const fs::path& Resources::Root() { return RootPath(); }

std::optional<fs::path> Resources::Find(std::string_view name, std::initializer_list<std::string_view> extensions) {
  if (!IsSafeName(name)) return std::nullopt;
  std::error_code ec;
  const fs::path base = RootPath() / fs::path(name);
  if (fs::is_regular_file(base, ec)) return base;
  for (const std::string_view extension : extensions) {
    fs::path candidate = base;
    // Appends text without replacing an extension: "data/shop_config" becomes
    // "data/shop_config.json", and "a.b" becomes "a.b.json".
    candidate += std::string(extension);
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const auto path = Find(name);
  if (!path) return std::nullopt;
  return files::ReadAll(*path);
}

}  // namespace engine
