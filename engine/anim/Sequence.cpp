/*
 * Builds timelines: a sequence is itself a tween record, marked as such, whose items each pair a
 * time in microseconds with either an adopted child tween or a callback. The building methods look
 * the record up by id through the manager on every call, so a dead handle makes them do nothing.
 * Append and Join derive their time from the record, then share AddChild with Insert.
 */
#include <cmath>

#include "engine/anim/TweenCore.h"
#include "engine/core/Log.h"

namespace engine {

using detail::SequenceItem;
using detail::TweenManager;
using detail::TweenRecord;

namespace {

// Zero and negative seconds become 0. Widening to double before scaling keeps the rounding
// accurate: 0.3f gives 300000.
int64_t ToMicros(float seconds) {
  return seconds > 0.0f ? std::llround(static_cast<double>(seconds) * 1e6) : 0;
}

// Adds a child at a time; returns false when the child cannot join.
void AddChild(uint64_t sequenceId, int64_t at, bool moveAppendPoint, Tween child) {
  TweenManager& m = TweenManager::Get();
  TweenRecord* sequence = m.Find(sequenceId);
  if (sequence == nullptr) return;
  // Children can join only before the first start; afterwards the call warns and leaves the
  // timeline as it was.
  if (sequence->started) {
    Log::Warning("A sequence cannot change once it has started");
    return;
  }
  int64_t childTotal = 0;
  // Adoption comes first, so a refused child leaves no item behind.
  if (!m.Adopt(*sequence, TweenManager::SlotOf(sequenceId), child.Id(), childTotal)) return;
  SequenceItem item;
  item.atMicros = at;
  item.child = TweenManager::SlotOf(child.Id());
  sequence->items.push_back(std::move(item));
  // Join reads this time. After appending tweens of 0.5 s and 0.3 s it is 500000, so a joined
  // tween starts beside the second.
  if (moveAppendPoint) sequence->lastAddedAtMicros = at;
}

}  // namespace

Sequence Tweens::NewSequence(Node* node) {
  const uint64_t id = TweenManager::Get().Create(node, nullptr, 0.0f);
  if (TweenRecord* r = TweenManager::Get().Find(id)) {
    r->isSequence = true;
    // Replaces the default OutQuad, which would bend the timing of the whole timeline on top of
    // the children's own curves.
    r->ease = Ease::Linear;
  }
  return Sequence(id);
}

Sequence& Sequence::Append(Tween tween) {
  // The present length of one play is the start time of the new child.
  if (TweenRecord* r = TweenManager::Get().Find(id_))
    AddChild(id_, TweenManager::Get().PlayMicros(*r), true, tween);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (TweenRecord* r = TweenManager::Get().Find(id_)) AddChild(id_, r->lastAddedAtMicros, true, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  AddChild(id_, ToMicros(atSeconds), true, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenRecord* r = TweenManager::Get().Find(id_)) {
    // An interval adds no item, it only raises the minimum length: 0.5 s plus 0.2 s gives 700000.
    // The join time stays, so a later Join still aligns with the last tween.
    r->minLengthMicros = TweenManager::Get().PlayMicros(*r) + ToMicros(seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenRecord* r = TweenManager::Get().Find(id_)) {
    InsertCallback(static_cast<float>(static_cast<double>(TweenManager::Get().PlayMicros(*r)) / 1e6),
                   std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  TweenRecord* r = TweenManager::Get().Find(id_);
  // An empty function is dropped here, so a stored callback item can be called.
  if (r == nullptr || !callback) return *this;
  SequenceItem item;
  item.atMicros = ToMicros(atSeconds);
  item.callback = std::move(callback);
  // Items are kept in the order of the calls, not sorted by time, and a callback leaves the join
  // time alone.
  r->items.push_back(std::move(item));
  return *this;
}

// This and the setters below hide the Tween versions to return Sequence&, so a chain can go on
// with Append or Join.
Sequence& Sequence::SetDelay(float seconds) {
  Tween::SetDelay(seconds);
  return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
  Tween::SetLoops(loops, type);
  return *this;
}

Sequence& Sequence::SetUpdate(bool unscaledTime) {
  Tween::SetUpdate(unscaledTime);
  return *this;
}

Sequence& Sequence::OnStart(std::function<void()> callback) {
  Tween::OnStart(std::move(callback));
  return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
  Tween::OnUpdate(std::move(callback));
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
  Tween::OnComplete(std::move(callback));
  return *this;
}

}  // namespace engine
