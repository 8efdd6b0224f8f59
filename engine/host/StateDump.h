// The state dump of automation scripts, and finding nodes for them.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Node;

// Builds the dump: {"frame", "time", "scenes": [{"name", "type"}] bottom first, "current_scene",
// "prefs": {every stored setting}, "buttons": [{"name", "path", "rect": [x, y, w, h],
// "interactable"}]} plus every DumpRegistry section. "time" is seconds of the run's clock since
// start (unscaled); "scaled_time" is the game's scaled time. Rects are canvas units (lower-left
// corner and size, centre origin).
nlohmann::json BuildStateDump();

// Every active node that takes clicks, in drawing order (bottom first), as the dump lists them.
nlohmann::json ClickableNodes();

// The active node with that name, or that path from its scene root ("Canvas/Panel/Play"). When
// several match, the one drawn on top. nullptr when none.
Node* FindActiveNode(std::string_view nameOrPath);

// The centre of a node's rectangle in canvas units.
Vec2 NodeCentre(const Node& node);

}  // namespace engine
