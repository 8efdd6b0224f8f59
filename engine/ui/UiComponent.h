// The base of the components the UI tree walk looks at, so one cast per component tells their kind.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A component that the draw and hit walks treat specially.
class UiComponent : public Component {
 public:
  // Which walk role the component has.
  enum class UiKind { Canvas, Group, Mask, Graphic };
  explicit UiComponent(UiKind kind) : kind_(kind) {}
  UiKind Kind() const { return kind_; }

 private:
  UiKind kind_;
};

}  // namespace engine
