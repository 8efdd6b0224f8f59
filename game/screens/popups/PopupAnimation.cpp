/*
 * Moves a popup in and out by tweening the card's scale and the content group's opacity together.
 * HideBeforeShowing sets the small, transparent starting pose, Show runs from the current pose to
 * full size, and Hide shrinks and fades it. The sequences belong to the card, so each method first
 * cancels what is running with one KillAll. With or without animation, Show ends in OnShown and
 * Hide in OnHidden.
 */
#include "game/screens/popups/PopupAnimation.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/SceneManager.h"

namespace UI {
namespace {
constexpr float kHiddenScale = 0.72f;  // the card's scale before it pops in
}  // namespace

void PopupAnimation::HideBeforeShowing() {
  engine::Tweens::KillAll(_card);
  _card->SetLocalScale({kHiddenScale, kHiddenScale});
  _content->SetAlpha(0.0f);
}

void PopupAnimation::Show(bool hasAnimation) {
  engine::Tweens::KillAll(_card);
  if (!hasAnimation) {
    _card->SetLocalScale({1.0f, 1.0f});
    _content->SetAlpha(1.0f);
    OnShown();
    return;
  }
  const float time = ZZ::SceneManager::SceneAnimationTime();
  engine::CanvasGroup* content = _content;
  // The fade takes 0.7 of the pop's time, so the card is already opaque while the overshoot
  // settles.
  engine::Tweens::NewSequence(_card)
      .Append(engine::Tweens::Scale(_card, 1.0f, time).SetEase(engine::Ease::OutBack))
      .Join(engine::Tweens::To(
                _card, [content] { return content->Alpha(); }, [content](float a) { content->SetAlpha(a); }, 1.0f,
                time * 0.7f)
                .SetEase(engine::Ease::OutQuad))
      .OnComplete([this] { OnShown(); });
}

void PopupAnimation::Hide(bool hasAnimation) {
  engine::Tweens::KillAll(_card);
  if (!hasAnimation) {
    // The scale can stay as it is, since nothing shows at zero opacity.
    _content->SetAlpha(0.0f);
    OnHidden();
    return;
  }
  const float time = ZZ::SceneManager::SceneAnimationTime() * 0.8f;
  engine::CanvasGroup* content = _content;
  engine::Tweens::NewSequence(_card)
      .Append(engine::Tweens::Scale(_card, 0.85f, time).SetEase(engine::Ease::InQuad))
      .Join(engine::Tweens::To(
                _card, [content] { return content->Alpha(); }, [content](float a) { content->SetAlpha(a); }, 0.0f,
                time)
                .SetEase(engine::Ease::InQuad))
      .OnComplete([this] { OnHidden(); });
}

}  // namespace UI
