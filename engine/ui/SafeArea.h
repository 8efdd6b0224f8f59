// Keeps a node inside the part of the screen that notches and system bars leave free.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sets its node's anchors to the safe part of its parent (a full-screen canvas), so content placed
// inside stays clear of notches. Follows changes of the screen size and of the host's insets (zero on
// desktop, where the node simply fills its parent).
class SafeArea : public Component {
 public:
  void OnEnable() override { Refit(); }
  void LateUpdate() override;
  // Applies the current insets now.
  void Refit();

 private:
  unsigned version_ = 0;
};

}  // namespace engine
