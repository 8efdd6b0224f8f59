// The short colour blend every widget uses when its state changes.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {
class Graphic;
}

namespace UI {

// Blends a graphic's colour to another on real time (so menus react while the game is paused);
// sets it at once when the graphic is not on screen. Returns the tween (dead when set at once).
engine::Tween BlendColor(engine::Graphic* graphic, engine::Color to, float seconds);

}  // namespace UI
