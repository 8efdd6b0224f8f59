/*
 * Turns the screen's safe insets into anchors for the node, and does so again when the canvas
 * version changes.
 */
#include "engine/ui/SafeArea.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasSpace.h"

namespace engine {

void SafeArea::LateUpdate() {
  if (version_ != CanvasSpace::Version()) Refit();
}

void SafeArea::Refit() {
  version_ = CanvasSpace::Version();
  const ScreenMapping& m = CanvasSpace::Mapping();
  const Insets& inset = CanvasSpace::SafeInsets();
  const float w = static_cast<float>(m.pixelWidth);
  const float h = static_cast<float>(m.pixelHeight);
  Node* node = GetNode();
  // Insets become fractions of the screen size: 50 pixels on the left of 1000 give a left anchor
  // of 0.05.
  node->SetAnchors({inset.left / w, inset.bottom / h}, {1.0f - inset.right / w, 1.0f - inset.top / h});
  node->Rect().sizeDelta = {0.0f, 0.0f};
  node->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace engine
