// Per-screen-shape layout corrections set in a scene: when a node is created, its entries whose
// condition matches the screen move, resize, scale, show or hide their targets.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// Layout corrections by screen shape.
class UIAdjuster : public engine::Component {
 public:
  // Screen shapes (bit flags). Only iPhoneX (tall screen) is ever set, by the entrance screen.
  enum ResolutionType : int { None = 0, iPhoneX = 1, SmallBoard = 2, DisableRotation = 4 };
  // What an entry changes on its target.
  enum class AdjustableType {
    LocalScale = 0,
    LocalPosition = 1,
    AnchorPosition = 2,
    LocalOffsetMin = 3,
    LocalOffsetMax = 4,
    SizeDelta = 5,
    Disable = 6,
    Enable = 7
  };
  // One correction: applied to Target when Condition shares a flag with the screen's flags.
  struct AdjustData {
    engine::Node* Target = nullptr;
    int Condition = None;
    AdjustableType Type = AdjustableType::LocalPosition;
    std::array<float, 3> Data{};
  };

  // The flags in force.
  static int currentResolutionType;
  // Adds, removes or tests flags (any flag in common).
  static void AddValue(int flags) { currentResolutionType |= flags; }
  static void RemoveValue(int flags) { currentResolutionType &= ~flags; }
  static bool HasValue(int flags) { return (currentResolutionType & flags) != 0; }

  // The corrections of this component, set before it wakes.
  std::vector<AdjustData> UIObjects;

  void Awake() override;
  // Applies one entry to its target (public so that builders can re-apply after a layout change).
  static void Apply(const AdjustData& entry);
};
