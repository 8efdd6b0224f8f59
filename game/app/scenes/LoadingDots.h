// Three dots that pulse one after another: the loading overlay's spinner.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Scenes {

// Swells and brightens each dot in turn on a smooth sine wave (real time, so a stopped game clock
// does not freeze it).
class LoadingDots : public engine::Component {
 public:
  // Seconds of one full wave across the dots.
  static constexpr float kPeriod = 1.1f;

  // Builds the three dots as children of a node, centred, each of a diameter and gap.
  static LoadingDots* Build(engine::Node& parent, float diameter, float gap);
  // Moves the wave on.
  void Update() override;

 private:
  std::array<engine::Node*, 3> dots_{};
};

}  // namespace Scenes
