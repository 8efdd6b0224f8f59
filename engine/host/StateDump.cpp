/*
 * Describes the running game as JSON and finds nodes by name or path. Both jobs pass a small
 * visitor to UiTree::Walk for each canvas, one collecting the nodes that take clicks, the other
 * remembering a match. BuildStateDump puts time, scenes, settings and the registered sections
 * around the click list.
 */
#include "engine/host/StateDump.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/host/DumpRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Rounds to microseconds so dumps compare as text.
double Micros(double seconds) {
  return std::round(seconds * 1e6) / 1e6;
}

// Rounds to hundredths: 12.346 becomes 12.35.
float Tidy(float v) {
  return std::round(v * 100.0f) / 100.0f;
}

// Whether a node matches a name, or a path (whole or trailing part, at a '/' boundary).
bool Matches(const Node& node, std::string_view query) {
  if (query.find('/') == std::string_view::npos) return node.Name() == query;
  const std::string path = node.Path();
  if (path == query) return true;
  // In "Canvas/Panel/Play", the query "Panel/Play" matches because '/' stands before it;
  // "nel/Play" does not, as 'a' stands there.
  return path.size() > query.size() && path.ends_with(query) && path[path.size() - query.size() - 1] == '/';
}

struct ClickableVisitor {
  nlohmann::json& out;
  void Enter(Node& node, const UiWalkState& state, Graphic* const*, size_t, bool) {
    bool clickable = false;
    // Starts from the walk state, then each enabled click handler that is a Selectable can turn it
    // off. A handler of another type leaves it as it is. Nodes that end up false are still listed,
    // so a script can see a disabled button.
    bool interactable = state.blocksRaycasts;
    for (const auto& c : node.Components()) {
      if (!c->IsActiveAndEnabled() || dynamic_cast<IPointerClickHandler*>(c.get()) == nullptr) continue;
      clickable = true;
      if (const auto* s = dynamic_cast<const Selectable*>(c.get()))
        interactable = interactable && s->IsInteractable();
    }
    if (!clickable) return;
    const Rect r = node.WorldRect();
    out.push_back({{"name", node.Name()},
                   {"path", node.Path()},
                   {"rect", {Tidy(r.x), Tidy(r.y), Tidy(r.w), Tidy(r.h)}},
                   {"interactable", interactable}});
  }
  void Leave(Node&, const UiWalkState&, bool) {}
};

struct FindVisitor {
  std::string_view query;
  Node* found = nullptr;
  void Enter(Node& node, const UiWalkState&, Graphic* const*, size_t, bool) {
    // A later match replaces an earlier one, which leaves the node drawn last, on top.
    if (Matches(node, query)) found = &node;
  }
  void Leave(Node&, const UiWalkState&, bool) {}
};

// Keeps the last match too, here in tree order. An inactive node ends the descent, so its children
// are not considered.
void FindInTree(Node& node, std::string_view query, Node*& found) {
  if (!node.ActiveSelf()) return;
  if (Matches(node, query)) found = &node;
  for (const auto& child : node.Children()) FindInTree(*child, query, found);
}

}  // namespace

nlohmann::json ClickableNodes() {
  // Made an array up front, so that having no clickable nodes gives [] rather than null.
  nlohmann::json out = nlohmann::json::array();
  std::vector<Canvas*> canvases;
  UiTree::CollectCanvases(canvases);
  ClickableVisitor visitor{out};
  for (Canvas* canvas : canvases) UiTree::Walk(*canvas, visitor);
  return out;
}

Node* FindActiveNode(std::string_view query) {
  // Without this, a node with an empty name would match.
  if (query.empty()) return nullptr;
  std::vector<Canvas*> canvases;
  UiTree::CollectCanvases(canvases);
  FindVisitor visitor{query};
  for (Canvas* canvas : canvases) UiTree::Walk(*canvas, visitor);
  if (visitor.found != nullptr) return visitor.found;
  // Nodes outside any canvas (rare in a UI, but scripts may still address them).
  Node* found = nullptr;
  SceneSystem::ForEachRoot([&](Node& root) { FindInTree(root, query, found); });
  return found;
}

Vec2 NodeCentre(const Node& node) {
  return node.TransformPoint(node.LocalRect().Center());
}

nlohmann::json BuildStateDump() {
  nlohmann::json dump;
  dump["frame"] = Time::FrameCount();
  dump["time"] = Micros(static_cast<double>(Time::UnscaledNowMicros()) / 1e6);
  dump["scaled_time"] = Micros(static_cast<double>(Time::NowMicros()) / 1e6);
  const SceneStackDescription stack = DumpRegistry::SceneStack();
  nlohmann::json scenes = nlohmann::json::array();
  for (const SceneStackEntry& entry : stack.scenes)
    scenes.push_back({{"name", entry.name}, {"type", entry.type}});
  dump["scenes"] = std::move(scenes);
  dump["current_scene"] = stack.current;
  dump["prefs"] = PlayerPrefs::Store().ToJson();
  dump["buttons"] = ClickableNodes();
  const nlohmann::json sections = DumpRegistry::Sections();
  // Sections go in last and at the top level, so one named like a key above, such as "prefs",
  // replaces it.
  for (auto it = sections.begin(); it != sections.end(); ++it) dump[it.key()] = it.value();
  return dump;
}

}  // namespace engine
