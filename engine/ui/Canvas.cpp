/*
 * Fits root canvases to the screen and decides whether canvas groups let a node be used. Both work
 * by walking up the parent chain and skip disabled components.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasSpace.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
  for (const Node* n = GetNode()->Parent(); n != nullptr; n = n->Parent()) {
    if (const Canvas* c = n->GetComponent<Canvas>(); c != nullptr && c->Enabled()) return false;
  }
  return true;
}

void Canvas::FitToScreen() {
  if (fittedVersion_ == CanvasSpace::Version() || !IsRootCanvas()) return;
  fittedVersion_ = CanvasSpace::Version();
  Node* node = GetNode();
  node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node->SetPivot({0.5f, 0.5f});
  node->SetAnchoredPosition({0.0f, 0.0f});
  node->SetSize(CanvasSpace::CanvasSize());
}

void Canvas::OnEnable() {
  // Versions start at 1, so 0 forces a fit even if the screen has not changed.
  fittedVersion_ = 0;
  FitToScreen();
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
  for (const Node* n = node; n != nullptr; n = n->Parent()) {
    for (const auto& c : n->Components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (group == nullptr || !group->Enabled()) continue;
      // The nearest group is asked first, so a blocking group wins over its own
      // ignoreParentGroups_, while an interactable one with that flag hides a blocking group above
      // it.
      if (!group->interactable_) return false;
      if (group->ignoreParentGroups_) return true;
    }
  }
  return true;
}

}  // namespace engine
