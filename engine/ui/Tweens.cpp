/*
 * Builds UI tweens by handing the general Tweens functions small lambdas that read and write one
 * element. The lambdas hold plain pointers, so each tween is tied to the element's node, and the
 * element must not be null when the call is made.
 */
#include "engine/ui/Tweens.h"

#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace engine {

Tween UiTweens::Fade(Graphic* graphic, float alpha, float duration) {
  return Tweens::To(
      graphic->GetNode(), [graphic] { return graphic->Alpha(); },
      [graphic](float a) { graphic->SetAlpha(a); }, alpha, duration);
}

Tween UiTweens::Fade(CanvasGroup* group, float alpha, float duration) {
  return Tweens::To(
      group->GetNode(), [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
      duration);
}

Tween UiTweens::ColorTo(Graphic* graphic, Color color, float duration) {
  return Tweens::To(
      graphic->GetNode(), [graphic] { return graphic->GetColor(); },
      [graphic](Color c) { graphic->SetColor(c); }, color, duration);
}

Tween UiTweens::TypeText(Label* label, std::string text, float duration) {
  return Tweens::Type(label->GetNode(), std::move(text), duration,
                      [label](const std::string& shown) { label->SetText(shown); });
}

Tween UiTweens::CountTo(Label* label, int from, int to, float duration,
                        std::function<std::string(int)> format) {
  return Tweens::Count(label->GetNode(), from, to, duration, [label, format = std::move(format)](int value) {
    // An empty format function is allowed and falls back to the plain number.
    label->SetText(format ? format(value) : std::to_string(value));
  });
}

Sequence UiTweens::PunchScale(Node* node, float strength, float duration) {
  // The scale to return to is read now, so call this while the node is at rest. From scale 1 with
  // strength 0.1 and duration 0.5, it grows to 1.1 in 0.15 s and returns in 0.35 s.
  const Vec2 base = node->Rect().localScale;
  Sequence sequence = Tweens::NewSequence(node);
  sequence.Append(Tweens::Scale(node, base * (1.0f + strength), duration * 0.3f).SetEase(Ease::OutQuad));
  sequence.Append(Tweens::Scale(node, base, duration * 0.7f).SetEase(Ease::OutBack));
  return sequence;
}

}  // namespace engine
