/*
 * Supplies the steps that the UI tree walk is made of: finding and ordering canvases, working out
 * inherited state, and reading a node's components. The walk takes StateAbove for the canvas node,
 * then calls Inspect and Apply on each node before its children. Components are told apart by Kind
 * and then cast statically, so a component must report the kind that matches its class.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void CollectFrom(Node& node, std::vector<Canvas*>& out) {
  // An inactive node hides its whole subtree, including canvases that sort on their own.
  if (!node.ActiveSelf()) return;
  for (const auto& c : node.Components()) {
    auto* ui = dynamic_cast<UiComponent*>(c.get());
    if (ui != nullptr && ui->Kind() == UiComponent::UiKind::Canvas && ui->Enabled()) {
      auto* canvas = static_cast<Canvas*>(ui);
      if (canvas->SortsOnItsOwn()) out.push_back(canvas);
      // Only the first enabled canvas of a node counts.
      break;
    }
  }
  for (const auto& child : node.Children()) CollectFrom(*child, out);
}

}  // namespace

void UiTree::CollectCanvases(std::vector<Canvas*>& out) {
  out.clear();
  SceneSystem::ForEachRoot([&out](Node& root) { CollectFrom(root, out); });
  // Stable: equal orders keep hierarchy order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
}

bool UiTree::Apply(const Node& node, UiWalkState& state) {
  bool newMask = false;
  for (const auto& c : node.Components()) {
    auto* ui = dynamic_cast<UiComponent*>(c.get());
    if (ui == nullptr || !ui->Enabled()) continue;
    if (ui->Kind() == UiComponent::UiKind::Group) {
      const auto* group = static_cast<const CanvasGroup*>(ui);
      if (group->IgnoreParentGroups()) {
        // Replaces what was inherited instead of combining with it: under an alpha of 0.5, a group
        // of 0.8 gives 0.8 here but 0.4 below. The clip is left alone.
        state.alpha = group->Alpha();
        state.blocksRaycasts = group->BlocksRaycasts();
      } else {
        state.alpha *= group->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
      }
    } else if (ui->Kind() == UiComponent::UiKind::Mask && !newMask) {
      // One mask per node is enough, as a second would clip to the same rectangle; clipDepth so
      // rises by at most one here.
      const Rect own = node.WorldRect();
      state.clip = state.clipped ? state.clip.Intersect(own) : own;
      state.clipped = true;
      ++state.clipDepth;
      newMask = true;
    }
  }
  return newMask;
}

UiWalkState UiTree::StateAbove(const Node& node) {
  UiWalkState state;
  const Node* chain[64];
  size_t depth = 0;
  // Collected upwards but applied from the top down, because a group that ignores its parents must
  // override those above it. Only the nearest 64 ancestors are taken into account.
  for (const Node* n = node.Parent(); n != nullptr && depth < 64; n = n->Parent()) chain[depth++] = n;
  while (depth > 0) Apply(*chain[--depth], state);
  return state;
}

bool UiTree::Inspect(const Node& node, bool isWalkRoot, Graphic** graphics, size_t& count) {
  for (const auto& c : node.Components()) {
    auto* ui = dynamic_cast<UiComponent*>(c.get());
    if (ui == nullptr || !ui->Enabled()) continue;
    if (ui->Kind() == UiComponent::UiKind::Canvas) {
      auto* canvas = static_cast<Canvas*>(ui);
      // False makes the walk skip this node and everything below it; the walk's own root is
      // exempt, or such a canvas could never be drawn.
      if (!isWalkRoot && canvas->OverrideSorting()) return false;
      canvas->FitToScreen();
    } else if (ui->Kind() == UiComponent::UiKind::Graphic) {
      // The caller's array has exactly this many slots, so the check also keeps the write in
      // bounds.
      if (count < kMaxGraphicsPerNode) {
        graphics[count++] = static_cast<Graphic*>(ui);
      } else {
        Log::Warning("Node {} has more than {} graphics; the rest are not drawn", node.Name(),
                     kMaxGraphicsPerNode);
      }
    }
  }
  return true;
}

}  // namespace engine
