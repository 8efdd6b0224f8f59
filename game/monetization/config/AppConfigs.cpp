/*
 * Turns configuration text into a map of sections and answers lookups in it. LoadResource resolves
 * a name to a path for LoadFile, which reads the text for Load, and Load parses it line by line
 * into the section opened last. When one of the three returns false the map is empty, so values
 * from an earlier load do not linger.
 */
#include "game/monetization/config/AppConfigs.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace Selkan::GameOps {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimStart(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimEnd(std::string_view text) {
  const size_t last = text.find_last_not_of(kBlanks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The next line of text (without its "\n", "\r\n" or "\r"), advancing past it.
std::string_view NextLine(std::string_view& text) {
  // Without a line break end is npos, and substr then takes the whole rest as the last line.
  const size_t end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    // "\r\n" has to go as one break; taken as two, it would add an empty line and put the logged
    // line numbers out.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return line;
}

}  // namespace

bool AppConfigs::Load(std::string_view text) {
  _sections.clear();
  Section* current = nullptr;
  int lineNumber = 0;
  while (!text.empty()) {
    // Counted before blank and ';' lines are skipped, so the number matches the line in the file.
    ++lineNumber;
    const std::string_view line = TrimEnd(TrimStart(NextLine(text)));
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 2) {
        engine::Log::Error("Parse configs failed at line {0}. Expect ']'!", lineNumber);
        _sections.clear();
        return false;
      }
      // Blanks inside the brackets stay part of the name: "[ A ]" opens the section " A ".
      const std::string name(line.substr(1, line.size() - 2));
      auto [it, added] = _sections.try_emplace(name);
      if (!added) {
        throw AppConfigsError("Parse configs failed at line " + std::to_string(lineNumber) + ". Section '" +
                              name + "' appears twice!");
      }
      // Stays valid while more sections are added, because a std::map does not move its elements.
      current = &it->second;
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      engine::Log::Error("Parse configs failed at line {0}. Key and value not found!", lineNumber);
      _sections.clear();
      return false;
    }
    // No section has been opened yet, so the map is still empty and needs no clearing.
    if (current == nullptr) {
      engine::Log::Error("Parse configs failed at line {0}. Section not found!", lineNumber);
      return false;
    }
    // Only the first '=' splits the line: "url = a=b" gives the key "url" and the value "a=b". An
    // empty value is accepted.
    const std::string key(TrimEnd(line.substr(0, equals)));
    const std::string_view value = TrimStart(line.substr(equals + 1));
    if (!current->try_emplace(key, std::string(value)).second) {
      throw AppConfigsError("Parse configs failed at line " + std::to_string(lineNumber) + ". Key '" + key +
                            "' appears twice in its section!");
    }
  }
  return true;
}

bool AppConfigs::LoadFile(const std::filesystem::path& path) {
  const auto text = engine::files::ReadAll(path);
  if (!text) {
    _sections.clear();
    engine::Log::Error("Parse configs failed: cannot read {}", path.string());
    return false;
  }
  return Load(std::string_view(*text));
}

bool AppConfigs::LoadResource(std::string_view name) {
  const auto path = engine::Resources::Find(name);
  if (!path) {
    _sections.clear();
    engine::Log::Error("Parse configs failed: resource {} not found", name);
    return false;
  }
  return LoadFile(*path);
}

// The reference points into the map, so it must not be kept across another load.
const ConfigValue& AppConfigs::GetValue(std::string_view key, std::string_view section) const {
  const auto sectionIt = _sections.find(section);
  if (sectionIt == _sections.end()) {
    throw std::out_of_range("Config section [" + std::string(section) + "] not found");
  }
  const auto valueIt = sectionIt->second.find(key);
  if (valueIt == sectionIt->second.end()) {
    throw std::out_of_range("Config key '" + std::string(key) + "' not found in [" + std::string(section) +
                            "]");
  }
  return valueIt->second;
}

bool AppConfigs::HasValue(std::string_view key, std::string_view section) const {
  const auto sectionIt = _sections.find(section);
  return sectionIt != _sections.end() && sectionIt->second.find(key) != sectionIt->second.end();
}

}  // namespace Selkan::GameOps
