// The engine's own demo scene, shown until a program registers a first scene of its own.
#pragma once

#include <string>

namespace engine {

// Name under which RegisterDemoScene registers the demo.
inline constexpr const char* kDemoSceneName = "EngineDemo";

// Registers the demo scene: a title, a card with a small tiled picture and a click counter, a button
// that pops when clicked and counts clicks (kept in the stored setting "demo_clicks"), and a block
// that can be dragged around. Nodes scripts can address: "TapButton", "ClickCount", "DragBlock".
void RegisterDemoScene(const std::string& name = kDemoSceneName);

}  // namespace engine
