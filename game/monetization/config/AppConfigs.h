// The build configuration: sections of "key = value" lines shipped as the resource "app_configs".
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/monetization/config/ConfigValue.h"

namespace Selkan::GameOps {

// Thrown when a file names a section twice or a key twice within one section.
class AppConfigsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Section name -> key -> value, read from the build configuration file. Names are case-sensitive.
class AppConfigs {
 public:
  // The keys and values of one section.
  using Section = std::map<std::string, ConfigValue, std::less<>>;

  // Reads configuration text, replacing what was loaded before. Returns false when a line could not
  // be read (the reason is logged with its line number); throws AppConfigsError on a repeated
  // section or key.
  bool Load(std::string_view text);
  // Reads a configuration file; false (and a log line) when it cannot be read.
  bool LoadFile(const std::filesystem::path& path);
  // Reads a shipped resource by name (the game's is "app_configs").
  bool LoadResource(std::string_view name);

  // The value of a key in a section; throws std::out_of_range when either is missing.
  const ConfigValue& GetValue(std::string_view key, std::string_view section) const;
  // Whether a section holds a key.
  bool HasValue(std::string_view key, std::string_view section) const;
  // Every section read.
  const std::map<std::string, Section, std::less<>>& Sections() const { return _sections; }

 private:
  std::map<std::string, Section, std::less<>> _sections;
};

}  // namespace Selkan::GameOps
