/*
 * Keeps the scroll offset in the content's anchored position, so there is no second copy to hold
 * in step. OnBeginDrag records where pointer and content start, OnDrag places the content from
 * those, and LateUpdate measures the speed while dragging and glides or springs afterwards. OnDrag
 * and LateUpdate both read the scroll range afresh, so the content may change size between calls,
 * and both finish in Report.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// How far content goes past an end when pulled by `overflow`: less and less as it is pulled more.
float RubberDelta(float overflow, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result keeps the sign of the overflow and stays below viewSize: a pull of 100 in a view of
  // 400 gives about 48.
  return (1.0f - 1.0f / (std::fabs(overflow) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overflow < 0 ? -1.0f : 1.0f);
}

// A critically damped approach to a target in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float result = target + (change + temp) * e;
  // True when the step reached or passed the target from either side; stopping there prevents
  // oscillation.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

}  // namespace

ScrollRect* ScrollRect::Create(Node* node) {
  auto* scroll = node->AddComponent<ScrollRect>();
  Node* viewport = node->CreateChild("Viewport");
  viewport->StretchToParent();
  viewport->AddComponent<RectMask>();
  viewport->AddComponent<UiImage>("", Color::Clear());  // takes drags between items
  Node* content = viewport->CreateChild("Content");
  // Both vertical anchors sit on the top edge, so with a zero sizeDelta the content has no height,
  // and nothing scrolls until it is given one.
  content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetAnchoredPosition({0.0f, 0.0f});
  content->Rect().sizeDelta = {0.0f, 0.0f};
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  return scroll;
}

Node* ScrollRect::Viewport() const {
  return viewport_ != nullptr ? viewport_ : GetNode();
}

float ScrollRect::ScrollRange() const {
  if (content_ == nullptr) return 0.0f;
  return std::max(0.0f, content_->Size().y - Viewport()->Size().y);
}

float ScrollRect::Offset() const {
  return content_ != nullptr ? content_->Rect().anchoredPosition.y : 0.0f;
}

void ScrollRect::SetOffset(float offset) {
  if (content_ == nullptr) return;
  Vec2 p = content_->Rect().anchoredPosition;
  if (p.y == offset) return;
  p.y = offset;
  content_->SetAnchoredPosition(p);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const float range = ScrollRange();
  // With a range of 300, an offset of 75 gives 0.75. Content that fits counts as being at the top,
  // which also avoids dividing by zero.
  return range > 0.0f ? 1.0f - Offset() / range : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetOffset((1.0f - std::clamp(value, 0.0f, 1.0f)) * ScrollRange());
  velocity_ = 0.0f;
  springVelocity_ = 0.0f;
  // Without this, a jump made during a drag would be measured as finger speed in the next
  // LateUpdate.
  previousOffset_ = Offset();
  Report();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity_ = 0.0f;
  springVelocity_ = 0.0f;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (content_ == nullptr) return;
  dragging_ = true;
  // Measured from here and not from the press, so the distance spent crossing the drag threshold
  // does not make the content jump.
  dragStartPointer_ = event.position.y;
  dragStartOffset_ = Offset();
  previousOffset_ = Offset();
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!dragging_ || content_ == nullptr) return;
  // Worked out from the start of the drag, not added up per event, so the rubber resistance never
  // compounds.
  float offset = dragStartOffset_ + (event.position.y - dragStartPointer_);
  const float range = ScrollRange();
  const float overflow = offset < 0.0f ? offset : offset > range ? offset - range : 0.0f;
  if (overflow != 0.0f) {
    const float bound = offset < 0.0f ? 0.0f : range;
    // With range 300 and view height 400, a raw offset of 340 overflows by 40 and lands near 321
    // when elastic, or at 300 when clamped.
    offset = movement_ == Movement::Clamped ? bound : bound + RubberDelta(overflow, Viewport()->Size().y);
  }
  SetOffset(offset);
  Report();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  if (content_ == nullptr) return;
  const float dt = Time::UnscaledDeltaTime();
  const float range = ScrollRange();
  float offset = Offset();
  if (dragging_) {
    // Speed of the finger, smoothed, for the glide after release.
    if (dt > 0.0f) velocity_ += ((offset - previousOffset_) / dt - velocity_) * std::min(1.0f, dt * 10.0f);
  } else if (dt > 0.0f) {
    const bool outside = offset < 0.0f || offset > range;
    if (outside && movement_ == Movement::Elastic) {
      const float bound = offset < 0.0f ? 0.0f : range;
      offset = SmoothDamp(offset, bound, springVelocity_, elasticity_, dt);
      if (std::fabs(offset - bound) < 0.01f) offset = bound;
      velocity_ = 0.0f;
    } else if (inertia_ && velocity_ != 0.0f) {
      // Raising to the power of dt makes the decay independent of frame rate: at 0.135, a speed of
      // 1000 falls to 135 after one second.
      velocity_ *= std::pow(deceleration_, dt);
      if (std::fabs(velocity_) < 1.0f) velocity_ = 0.0f;
      offset += velocity_ * dt;
    } else {
      velocity_ = 0.0f;
    }
    if (movement_ == Movement::Clamped || !inertia_) {
      // Checked before the clamp below, which would hide that the end was passed and leave the
      // speed pushing against it.
      if (offset < 0.0f || offset > range) velocity_ = 0.0f;
      if (movement_ == Movement::Clamped) offset = std::clamp(offset, 0.0f, range);
    }
    SetOffset(offset);
  }
  previousOffset_ = Offset();
  Report();
}

void ScrollRect::Report() {
  const float now = VerticalNormalizedPosition();
  if (now == reported_) return;
  // reported_ starts at -1, meaning nothing reported yet. A first position of 1 is stored
  // silently, since a new view is expected at the top; any other first position raises the event.
  const bool first = reported_ < 0.0f && now == 1.0f;
  reported_ = now;
  if (!first) onValueChanged.Invoke(now);
}

}  // namespace engine
