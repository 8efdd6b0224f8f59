// What the state dump of automation scripts contains beyond the engine's own fields.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One entry of the scene stack as the dump shows it.
struct SceneStackEntry {
  std::string name;  // scene name
  std::string type;  // kind of entry (the game's scene stack reports its own types)
};

// The scene stack, bottom first, and the scene in charge.
struct SceneStackDescription {
  std::vector<SceneStackEntry> scenes;
  std::string current;
};

// Sections game code adds to the dump, and the source of the scene stack. Until a stack provider is
// set, the stack is the loaded engine scenes in loading order with type "Scene", the last one
// current.
class DumpRegistry {
 public:
  // Adds (or replaces) a section named `name` whose content the provider builds at dump time. The
  // engine's own keys (frame, time, scenes, current_scene, prefs, buttons) cannot be taken.
  static void Register(std::string name, std::function<nlohmann::json()> provider);
  // Removes a section.
  static void Unregister(std::string_view name);
  // Sets the source of the scene stack (an empty function restores the default).
  static void SetSceneStackProvider(std::function<SceneStackDescription()> provider);
  // The scene stack now.
  static SceneStackDescription SceneStack();
  // Every registered section, built now (a provider that throws gives {"error": "..."}).
  static nlohmann::json Sections();
  // Removes every section and the stack provider (tests).
  static void Clear();
};

}  // namespace engine
