/*
 * Tweens a graphic's colour through getter and setter callbacks, or sets it immediately; a null
 * graphic gives back an empty tween.
 */
#include "game/screens/widgets/ColorBlend.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace UI {

engine::Tween BlendColor(engine::Graphic* graphic, engine::Color to, float seconds) {
  if (graphic == nullptr) return {};
  // A time of zero or less also skips the tween.
  if (seconds <= 0.0f || !graphic->GetNode()->ActiveInHierarchy()) {
    graphic->SetColor(to);
    return {};
  }
  return engine::Tweens::To(
             graphic->GetNode(), [graphic] { return graphic->GetColor(); },
             [graphic](engine::Color c) { graphic->SetColor(c); }, to, seconds)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(true);
}

}  // namespace UI
