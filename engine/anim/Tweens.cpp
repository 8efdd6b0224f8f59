/*
 * Builds tweens and lets callers steer them through small handles. The factories wrap a getter and
 * setter, or a ready animator, in a TweenValue and pass it to the manager, which returns the id
 * that the handle keeps. Handle methods look the record up again on each call and write straight
 * into it; once the tween is gone they change nothing. Setters return the handle, so calls can be
 * chained even on a dead one.
 */
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenValues.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

using detail::TweenManager;
using detail::TweenRecord;

namespace {

// The pointer is for immediate use: once the record is freed, its slot may go to another tween.
TweenRecord* Record(uint64_t id) {
  return TweenManager::Get().Find(id);
}

template <typename T>
Tween MakeValue(Node* node, std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                bool relative = false) {
  // The getter is not called here. The start is read when the tween starts, after its delay, so
  // chained tweens pick up where the earlier ones left the value.
  auto value = std::make_unique<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, relative);
  return Tween(TweenManager::Get().Create(node, std::move(value), duration));
}

// A node tween with nothing to move: a dead handle and a log line.
Tween NoNode(const char* what) {
  Log::Warning("{} tween without a node: nothing to animate", what);
  return {};
}

}  // namespace

// --- handle ---

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (TweenRecord* r = Record(id_)) {
    // Read at each render, so a change in the middle of a play can make the value jump.
    r->ease = ease;
    r->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Negative and NaN delays become 0; 1.5 becomes 1500000. Changing the delay of a running tween
  // shifts its position, since the delay is taken off the elapsed time.
  if (TweenRecord* r = Record(id_))
    r->delayMicros = seconds > 0.0f ? std::llround(static_cast<double>(seconds) * 1e6) : 0;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenRecord* r = Record(id_)) {
    // Negative counts are stored as -1, endless, and 0 becomes 1.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  // Step reads this for top-level tweens only; a child follows the clock of its sequence.
  if (TweenRecord* r = Record(id_)) r->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  // Replaces an earlier callback. One set after the tween has started is not called.
  if (TweenRecord* r = Record(id_)) r->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Record(id_)) r->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // Inside a looping sequence this can run once for each play of the sequence.
  if (TweenRecord* r = Record(id_)) r->onComplete = std::move(callback);
  return *this;
}

void Tween::Complete() {
  TweenManager::Get().Complete(id_);
}

void Tween::Kill(bool complete) {
  // Completing writes the end value and runs the callbacks; a plain kill leaves the value where it
  // stands.
  if (complete) {
    TweenManager::Get().Complete(id_);
  } else {
    TweenManager::Get().Kill(id_);
  }
}

void Tween::Pause() {
  // Step skips paused top-level records, which keep their elapsed time. The flag does nothing on a
  // child, whose sequence drives it without looking at it.
  if (TweenRecord* r = Record(id_)) r->paused = true;
}

void Tween::Play() {
  if (TweenRecord* r = Record(id_)) r->paused = false;
}

bool Tween::IsPlaying() const {
  const TweenRecord* r = Record(id_);
  // Also true while the delay is still running.
  return r != nullptr && !r->paused;
}

bool Tween::IsActive() const {
  return Record(id_) != nullptr;
}

float Tween::Duration(bool includeLoops) const {
  const TweenRecord* r = Record(id_);
  if (r == nullptr) return 0.0f;
  const TweenManager& m = TweenManager::Get();
  // Only the total includes the delay: delay 0.5, duration 1 and 2 loops give 2.5, against 1 for
  // one play. An endless tween reports -1.
  const int64_t micros = includeLoops ? m.TotalMicros(*r) : m.PlayMicros(*r);
  return micros < 0 ? -1.0f : static_cast<float>(static_cast<double>(micros) / 1e6);
}

// --- factories ---

Tween Tweens::To(Node* node, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  // The node only ties the tween's life to it and may be null; the tween then runs until it ends
  // or is killed.
  return MakeValue<float>(node, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Node* node, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                 float duration) {
  return MakeValue<Vec2>(node, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Node* node, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
  return MakeValue<Color>(node, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::MoveLocal(Node* node, Vec2 end, float duration) {
  if (node == nullptr) return NoNode("MoveLocal");
  // The lambdas hold the raw node pointer, so the tween must be bound to the same node: that
  // binding is what kills it when the node is destroyed.
  return MakeValue<Vec2>(
      node, [node] { return node->LocalPosition(); }, [node](Vec2 v) { node->SetLocalPosition(v); }, end,
      duration);
}

Tween Tweens::MoveAnchored(Node* node, Vec2 end, float duration) {
  if (node == nullptr) return NoNode("MoveAnchored");
  return MakeValue<Vec2>(
      node, [node] { return node->Rect().anchoredPosition; },
      [node](Vec2 v) { node->SetAnchoredPosition(v); }, end, duration);
}

Tween Tweens::MoveWorld(Node* node, Vec2 end, float duration) {
  if (node == nullptr) return NoNode("MoveWorld");
  return MakeValue<Vec2>(
      node, [node] { return node->WorldPosition(); }, [node](Vec2 v) { node->SetWorldPosition(v); }, end,
      duration);
}

Tween Tweens::Scale(Node* node, Vec2 end, float duration) {
  if (node == nullptr) return NoNode("Scale");
  // The cast makes the read go through the const Rect(); the setter in Width writes through the
  // non-const one.
  return MakeValue<Vec2>(
      node, [node] { return static_cast<const Node*>(node)->Rect().localScale; },
      [node](Vec2 v) { node->SetLocalScale(v); }, end, duration);
}

Tween Tweens::Scale(Node* node, float end, float duration) {
  // The same factor goes to both axes, and the other overload handles a null node.
  return Scale(node, Vec2{end, end}, duration);
}

Tween Tweens::Rotate(Node* node, float byDegrees, float duration) {
  if (node == nullptr) return NoNode("Rotate");
  // The final true makes the angle an offset from the rotation at the start. Nothing wraps in the
  // blend, so 720 makes two full turns.
  return MakeValue<float>(
      node, [node] { return static_cast<const Node*>(node)->Rect().localRotation; },
      [node](float d) { node->SetLocalRotation(d); }, byDegrees, duration, true);
}

Tween Tweens::RotateTo(Node* node, float degrees, float duration) {
  if (node == nullptr) return NoNode("RotateTo");
  // The blend is purely numeric and does not look for the shorter way: from 350 to 10 it turns
  // back through 340 degrees.
  return MakeValue<float>(
      node, [node] { return static_cast<const Node*>(node)->Rect().localRotation; },
      [node](float d) { node->SetLocalRotation(d); }, degrees, duration);
}

Tween Tweens::Width(Node* node, float end, float duration) {
  if (node == nullptr) return NoNode("Width");
  // Only x is read and written, so the height can be animated or set apart from it.
  return MakeValue<float>(
      node, [node] { return static_cast<const Node*>(node)->Rect().sizeDelta.x; },
      [node](float w) { node->Rect().sizeDelta.x = w; }, end, duration);
}

Tween Tweens::JumpLocal(Node* node, Vec2 end, float height, int count, float duration) {
  if (node == nullptr) return NoNode("JumpLocal");
  // Built directly rather than through MakeValue, because the arcs need the unscaled time fraction
  // as well as the eased one. A count below 1 is taken as 1.
  auto value =
      std::make_unique<detail::JumpTween>([node] { return node->LocalPosition(); },
                                          [node](Vec2 v) { node->SetLocalPosition(v); }, end, height, count);
  return Tween(TweenManager::Get().Create(node, std::move(value), duration));
}

Tween Tweens::JumpAnchored(Node* node, Vec2 end, float height, int count, float duration) {
  if (node == nullptr) return NoNode("JumpAnchored");
  auto value = std::make_unique<detail::JumpTween>(
      [node] { return static_cast<const Node*>(node)->Rect().anchoredPosition; },
      [node](Vec2 v) { node->SetAnchoredPosition(v); }, end, height, count);
  return Tween(TweenManager::Get().Create(node, std::move(value), duration));
}

Tween Tweens::Count(Node* node, int from, int to, float duration, std::function<void(int)> setter) {
  // Both ends are fixed now; unlike the getter-based tweens, nothing is read at the start.
  return Tween(TweenManager::Get().Create(
      node, std::make_unique<detail::CountTween>(from, to, std::move(setter)), duration));
}

Tween Tweens::Type(Node* node, std::string text, float duration,
                   std::function<void(const std::string&)> setter) {
  // The text is moved into the tween, so later changes to the caller's string do not show.
  return Tween(TweenManager::Get().Create(
      node, std::make_unique<detail::TypeTween>(std::move(text), std::move(setter)), duration));
}

Tween Tweens::DelayedCall(Node* node, float seconds, std::function<void()> callback) {
  // With no value and zero length, Goto ends the tween as soon as the delay has passed, and
  // onComplete is the call itself. If the node is destroyed first, the tween is killed and the
  // callback does not run.
  Tween tween(TweenManager::Get().Create(node, nullptr, 0.0f));
  tween.SetDelay(seconds).SetEase(Ease::Linear).OnComplete(std::move(callback));
  return tween;
}

void Tweens::KillAll(Node* node, bool complete) {
  // A null node does nothing. Sequences with a child bound to the node are ended too.
  TweenManager::Get().KillBound(node, complete);
}

void Tweens::KillEverything() {
  TweenManager::Get().KillEverything();
}

size_t Tweens::ActiveCount() {
  return TweenManager::Get().ActiveCount();
}

void Tweens::Step() {
  // Meant for one call per frame: a second call would add the same frame delta again to tweens
  // made in earlier frames.
  TweenManager::Get().Step();
}

}  // namespace engine
