/*
 * Stores callbacks that contribute to a state dump and runs them when the dump is built.
 * Registering only keeps the function, so Sections and SceneStack report whatever holds at the
 * moment they are called. All static methods share one registry, and no lock guards it.
 */
#include "engine/host/DumpRegistry.h"

#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, std::function<nlohmann::json()>, std::less<>> sections;
  std::function<SceneStackDescription()> stack;
};

// Built on first use, so code that registers sections during static initialisation finds it ready.
Registry& State() {
  static Registry registry;
  return registry;
}

constexpr std::array<std::string_view, 6> kReserved = {"frame",         "time",  "scenes",
                                                       "current_scene", "prefs", "buttons"};

}  // namespace

void DumpRegistry::Register(std::string name, std::function<nlohmann::json()> provider) {
  // The match is exact and case-sensitive: "time" is refused while "Time" is accepted.
  for (std::string_view reserved : kReserved) {
    if (name == reserved) {
      Log::Error("Dump section '{}' is the engine's own; not registered", name);
      return;
    }
  }
  State().sections[std::move(name)] = std::move(provider);
}

void DumpRegistry::Unregister(std::string_view name) {
  auto& sections = State().sections;
  if (auto it = sections.find(name); it != sections.end()) sections.erase(it);
}

void DumpRegistry::SetSceneStackProvider(std::function<SceneStackDescription()> provider) {
  State().stack = std::move(provider);
}

SceneStackDescription DumpRegistry::SceneStack() {
  // An empty function tests false here, which is how clearing the provider brings back the default
  // list below.
  if (State().stack) return State().stack();
  SceneStackDescription description;
  for (Scene* scene : SceneSystem::Loaded()) {
    if (scene->IsLoaded()) description.scenes.push_back({scene->Name(), "Scene"});
  }
  if (!description.scenes.empty()) description.current = description.scenes.back().name;
  return description;
}

nlohmann::json DumpRegistry::Sections() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, provider] : State().sections) {
    // Caught per section, so one throwing provider doesn't cost the dump its other sections.
    try {
      out[name] = provider();
    } catch (const std::exception& e) {
      Log::Error("Dump section '{}' failed: {}", name, e.what());
      out[name] = {{"error", e.what()}};
    }
  }
  return out;
}

void DumpRegistry::Clear() {
  State() = Registry{};
}

}  // namespace engine
