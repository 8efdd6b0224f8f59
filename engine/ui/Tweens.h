// Tween shortcuts for UI elements: fades, colours, typing and counting into labels, a scale punch.
// Each is a plain engine tween (engine/anim/Tween.h) bound to the element's node, so it dies with
// the node and takes the usual SetEase / SetDelay / OnComplete calls.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Label;

// Shortcuts over Tweens for the ui components.
class UiTweens {
 public:
  // Fades an image, label or any graphic to an alpha.
  static Tween Fade(Graphic* graphic, float alpha, float duration);
  // Fades a canvas group (everything below it) to an alpha.
  static Tween Fade(CanvasGroup* group, float alpha, float duration);
  // Changes a graphic's colour (alpha included).
  static Tween ColorTo(Graphic* graphic, Color color, float duration);
  // Types a text into a label letter by letter.
  static Tween TypeText(Label* label, std::string text, float duration);
  // Counts a number into a label; `format` turns the number into the text (default: the number).
  static Tween CountTo(Label* label, int from, int to, float duration,
                       std::function<std::string(int)> format = {});
  // A short pop: the node grows by `strength` (0.1 = 10 %) and settles back to its scale with an
  // overshoot, over `duration` seconds.
  static Sequence PunchScale(Node* node, float strength, float duration);
};

}  // namespace engine
