/*
 * Darkens the screen on a canvas of its own and raises the target one sorting order above it.
 * Active starts a timed sequence whose last step lifts the target, shows the ring and hand, and
 * opens the gate for taps. Hide cancels that sequence and undoes the lift, so the two can
 * alternate on the same object.
 */
#include "game/gameplay/rotate/RotateOnboarding.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

RotateOnboarding* RotateOnboarding::Create(engine::Node* parent, engine::Node* target) {
  engine::Node* node = parent->CreateChild("OnBoardingRotate");
  node->StretchToParent();
  auto* canvas = node->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(998);
  auto* self = node->AddComponent<RotateOnboarding>();
  self->_target = target;
  self->_backdrop = node->AddComponent<engine::UiImage>();
  self->_backdrop->SetColor(engine::Color{0.02f, 0.03f, 0.08f, 0.0f});
  engine::Node* highlight = node->CreateChild("Highlight");
  highlight->SetSize({230, 230});
  auto* ring = highlight->AddComponent<engine::UiImage>("sprites/gameplay/spotlight_ring.svg");
  ring->SetRaycastTarget(false);
  engine::Node* hand = highlight->CreateChild("Hand");
  hand->SetSize({110, 110});
  hand->SetAnchoredPosition({-60, 120});
  hand->AddComponent<engine::UiImage>("sprites/gameplay/pointer_hand.svg")->SetRaycastTarget(false);
  self->_highlight = highlight;
  highlight->SetActive(false);
  node->SetActive(false);
  return self;
}

void RotateOnboarding::Active() {
  _activated = true;
  _ready = false;
  engine::Node* node = GetNode();
  node->SetActive(true);
  _backdrop->SetAlpha(0);
  engine::UiImage* backdrop = _backdrop;
  engine::Sequence show = engine::Tweens::NewSequence(node);
  // The wait of 1.2 s and the fade of 1.1 s put the callback, and with it the first accepted tap,
  // 2.3 s after Active.
  show.AppendInterval(1.2f);
  show.Append(engine::Tweens::To(
      node, [backdrop] { return backdrop->Alpha(); }, [backdrop](float a) { backdrop->SetAlpha(a); }, 0.72f,
      1.1f));
  show.AppendCallback([this] {
    // Lift the target above the backdrop with its own drawing order and touches.
    _lift = _target->GetComponent<engine::Canvas>();
    if (_lift == nullptr) _lift = _target->AddComponent<engine::Canvas>();
    _lift->SetOverrideSorting(true);
    _lift->SetSortingOrder(999);
    // Needed on a repeat showing, because Hide disables this canvas but leaves it on the target.
    _lift->SetEnabled(true);
    _highlight->SetWorldPosition(_target->WorldPosition());
    _highlight->SetActive(true);
    engine::Tweens::Scale(_highlight, 1.12f, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    _ready = true;
  });
}

// The sequence runs on this node and the pulse on _highlight, so both are killed; a Hide during
// the fade thus also cancels the pending lift. _lift is still null if the target was never raised.
void RotateOnboarding::Hide() {
  engine::Tweens::KillAll(GetNode());
  engine::Tweens::KillAll(_highlight);
  if (_lift != nullptr) _lift->SetEnabled(false);
  _highlight->SetActive(false);
  GetNode()->SetActive(false);
  _ready = false;
}

bool RotateOnboarding::IsActive() const {
  return GetNode()->ActiveSelf();
}

// Leaves the hiding to OnClicked; this method itself changes nothing.
void RotateOnboarding::OnPointerClick(engine::PointerEventData& /*event*/) {
  if (!_ready) return;
  if (OnClicked) OnClicked();
}
