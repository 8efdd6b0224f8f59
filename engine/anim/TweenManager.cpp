/*
 * Keeps tweens in pooled records and moves them forward in whole microseconds. Step adds the
 * frame's delta to the running top-level records and hands each elapsed time to Goto, which picks
 * between waiting, playing and ending. A sequence goes through GotoTimeline, which calls Goto
 * again for its children with their own offsets taken off. While stepping_ is above zero, freed
 * records are just marked dead and FlushDeferred cleans them later, so callbacks may kill or
 * create tweens in the middle of a step.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/TweenCore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine::detail {
namespace {

int64_t ToMicros(float seconds) {
  // The negated test also turns NaN into 0; a plain `seconds <= 0` would let it through to
  // llround.
  if (!(seconds > 0.0f)) return 0;
  return std::llround(static_cast<double>(seconds) * 1e6);
}

uint64_t MakeId(uint32_t slotPlusOne, uint32_t generation) {
  // Slot 3 with generation 2 gives 0x0000000200000003. The low half starts at 1, so an id of 0
  // matches no record.
  return (static_cast<uint64_t>(generation) << 32) | slotPlusOne;
}

}  // namespace

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

TweenManager::TweenManager() {
  // Runs once, when Get builds the manager on first use.
  Node::AddDestroyListener(&TweenManager::OnNodeFreed);
}

uint64_t TweenManager::Create(Node* target, std::unique_ptr<TweenValue> value, float durationSeconds) {
  uint32_t slot = 0;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    // Records sit behind pointers, so growing the vector from a callback leaves the references
    // held by Goto and Step valid.
    records_.push_back(std::make_unique<TweenRecord>());
    slot = static_cast<uint32_t>(records_.size());
  }
  TweenRecord& r = *records_[slot - 1];
  // The generation outlives the reset: Free has raised it, and old handles to this slot must go on
  // failing in Find.
  const uint32_t generation = r.generation;
  r = TweenRecord{};
  r.generation = generation;
  r.alive = true;
  r.target = target;
  r.value = std::move(value);
  r.durationMicros = ToMicros(durationSeconds);
  r.createdFrame = Time::FrameCount();
  if (target != nullptr) target->WatchDestroy();
  topLevel_.push_back(slot);
  return MakeId(slot, generation);
}

TweenRecord* TweenManager::Slot(uint32_t slotPlusOne) {
  if (slotPlusOne == 0 || slotPlusOne > records_.size()) return nullptr;
  TweenRecord* r = records_[slotPlusOne - 1].get();
  return r->alive ? r : nullptr;
}

TweenRecord* TweenManager::Find(uint64_t id) {
  TweenRecord* r = Slot(SlotOf(id));
  return (r != nullptr && r->generation == static_cast<uint32_t>(id >> 32)) ? r : nullptr;
}

int64_t TweenManager::PlayMicros(const TweenRecord& r) const {
  if (!r.isSequence) return r.durationMicros;
  int64_t length = r.minLengthMicros;
  for (const SequenceItem& item : r.items) {
    // A child at 500000 with a total of 300000 ends at 800000; the latest end or the interval
    // length, whichever is greater, is the play length.
    int64_t end = item.atMicros;
    if (item.child != 0) end += TotalMicros(*records_[item.child - 1]);
    length = std::max(length, end);
  }
  return length;
}

int64_t TweenManager::TotalMicros(const TweenRecord& r) const {
  if (r.loops < 0) return -1;
  // The delay counts once, not per loop: delay 200000, play 1000000 and 3 loops give 3200000.
  return r.delayMicros + PlayMicros(r) * std::max(r.loops, 1);
}

bool TweenManager::Adopt(TweenRecord& sequence, uint32_t sequenceSlot, uint64_t childId,
                         int64_t& childTotal) {
  TweenRecord* child = Find(childId);
  if (child == nullptr || child == &sequence || child->parent != 0 || child->started) {
    Log::Warning("A tween can join a sequence only while it is alive, unstarted and in no other sequence");
    return false;
  }
  if (child->loops < 0) {
    Log::Warning("A tween that loops for ever plays once inside a sequence");
    child->loops = 1;
  }
  // From here on the parent's timeline drives the child: it leaves topLevel_, and Complete and
  // Kill refuse it.
  child->parent = sequenceSlot;
  std::erase(topLevel_, SlotOf(childId));
  // Taken after the endless loop count was cut to 1, so the caller gets a real length and not -1.
  childTotal = TotalMicros(*child);
  return true;
}

void TweenManager::RenderPlay(TweenRecord& r, int loop, int64_t local, bool forward) {
  const int64_t length = PlayMicros(r);
  if (r.isSequence) {
    // A backward play mirrors the time: local 300000 of 1000000 becomes 700000.
    GotoTimeline(r, forward ? local : length - local, loop);
    return;
  }
  if (!r.value) return;
  float linear = static_cast<float>(static_cast<double>(local) / static_cast<double>(length));
  // Mirrored before easing, so the way back retraces the same curve.
  if (!forward) linear = 1.0f - linear;
  r.value->Apply(Evaluate(r.ease, linear, r.overshoot), linear);
}

void TweenManager::RenderEnd(TweenRecord& r, int loop, bool forward) {
  if (r.isSequence) {
    GotoTimeline(r, forward ? PlayMicros(r) : 0, loop);
  } else if (r.value) {
    // The exact value avoids the rounding of a blend at progress 1; a backward play ends on the
    // start value.
    r.value->ApplyExact(forward);
  }
}

bool TweenManager::Goto(TweenRecord& r, int64_t t) {
  if (t < r.delayMicros) {
    if (r.started && !r.rewound) {
      RenderPlay(r, 0, 0, true);  // a sequence went back before this child
      // Keeps the start value from being written again at each step while the time stays before
      // the delay.
      r.rewound = true;
    }
    r.completed = false;
    return false;
  }
  r.rewound = false;
  if (!r.started) {
    r.started = true;
    // The start is read once per record; later loops and rewinds reuse it.
    if (r.value) r.value->Begin();
    if (r.onStart) r.onStart();
    if (!r.alive) return false;
  }
  const int64_t active = t - r.delayMicros;
  const int64_t length = PlayMicros(r);
  const int loops = std::max(r.loops, 1);
  // With length 400000 and 2 loops, active 800000 ends the tween on loop index 1, which for a
  // non-Restart type is a backward play. A zero length ends at once even when endless, which keeps
  // the division below from zero.
  if (length <= 0 || (r.loops >= 0 && active >= length * loops)) {
    const int last = r.loops < 0 ? 0 : loops - 1;
    RenderEnd(r, last, r.loopType == LoopType::Restart || last % 2 == 0);
    if (r.onUpdate && r.alive) r.onUpdate();
    if (r.completed || !r.alive) return false;
    // Set before the callback, so a Complete on the same tween from inside it does not call
    // onComplete twice. The flag drops once the time goes back before the end, so a child can
    // complete again in its sequence's next play.
    r.completed = true;
    if (r.onComplete) r.onComplete();
    return true;
  }
  r.completed = false;
  // Active 950000 with length 400000 is loop 2 at local 150000.
  const int loop = static_cast<int>(active / length);
  RenderPlay(r, loop, active - static_cast<int64_t>(loop) * length,
             r.loopType == LoopType::Restart || loop % 2 == 0);
  if (r.onUpdate && r.alive) r.onUpdate();
  return false;
}

void TweenManager::GotoTimeline(TweenRecord& r, int64_t t, int loop) {
  if (loop != r.lastLoop) {
    if (r.lastLoop >= 0 && r.loopType == LoopType::Restart) {
      // A new play: rewind every child, latest first, so chained values go back to the first start.
      for (size_t i = r.items.size(); i-- > 0;) {
        if (r.items[i].child == 0) continue;
        // Puts the child where it stands when the sequence is at 0: one placed at 500000 goes to
        // -500000.
        if (TweenRecord* child = Slot(r.items[i].child)) Goto(*child, -r.items[i].atMicros);
      }
      // Below 0, so that callbacks placed at 0 fire again in the new play.
      r.lastTimeMicros = -1;
    }
    r.lastLoop = loop;
  }
  const int64_t previous = r.lastTimeMicros;
  r.lastTimeMicros = t;
  if (t >= previous) {
    for (size_t i = 0; i < r.items.size() && r.alive; ++i) {
      SequenceItem& item = r.items[i];
      if (item.child != 0) {
        // The callback test below takes times after the previous position up to and including this
        // one: going from 300000 to 500000 fires a callback at 500000 now and not again next step.
        if (TweenRecord* child = Slot(item.child)) Goto(*child, t - item.atMicros);
      } else if (previous < item.atMicros && item.atMicros <= t && item.callback) {
        item.callback();
      }
    }
  } else {
    // Going back runs latest first, so where children share a property the earliest writes last.
    // Callbacks do not fire in this direction.
    for (size_t i = r.items.size(); i-- > 0 && r.alive;) {
      if (r.items[i].child == 0) continue;
      if (TweenRecord* child = Slot(r.items[i].child)) Goto(*child, t - r.items[i].atMicros);
    }
  }
}

void TweenManager::Complete(uint64_t id) {
  TweenRecord* r = Find(id);
  if (r == nullptr) return;
  if (r->parent != 0) {
    Log::Warning("A tween inside a sequence completes with its sequence");
    return;
  }
  if (r->loops < 0) {
    // Ends at the end of the play under way.
    const int64_t length = std::max<int64_t>(PlayMicros(*r), 1);
    const int64_t active = std::max<int64_t>(0, r->elapsedMicros - r->delayMicros);
    // With length 400000 and active 950000 this gives 3 loops, so the end lies at 1200000.
    r->loops = static_cast<int>(active / length) + 1;
  }
  // Holds back the cleanup, so neither the record nor its slot is recycled while its callbacks
  // run.
  ++stepping_;
  Goto(*r, TotalMicros(*r));
  Free(SlotOf(id));
  --stepping_;
  FlushDeferred();
}

void TweenManager::Kill(uint64_t id) {
  TweenRecord* r = Find(id);
  if (r == nullptr) return;
  if (r->parent != 0) {
    Log::Warning("A tween inside a sequence is killed with its sequence");
    return;
  }
  // No value is written and no callback runs; the target stays as it was last rendered.
  Free(SlotOf(id));
}

void TweenManager::Free(uint32_t slotPlusOne) {
  TweenRecord& r = *records_[slotPlusOne - 1];
  if (!r.alive) return;
  r.alive = false;
  // Makes existing handles stale at once, before the contents are released.
  ++r.generation;
  // The record joins toClean_ only after this loop, because a nested Free may flush, and a flush
  // clears items.
  for (const SequenceItem& item : r.items) {
    if (item.child != 0) Free(item.child);
  }
  if (r.parent == 0) topLevelDirty_ = true;
  // Its callbacks may be running: resources go when no step or completion is under way.
  toClean_.push_back(slotPlusOne);
  FlushDeferred();
}

void TweenManager::FlushDeferred() {
  if (stepping_ > 0) return;
  for (uint32_t slot : toClean_) {
    TweenRecord& r = *records_[slot - 1];
    r.value.reset();
    r.onStart = nullptr;
    r.onUpdate = nullptr;
    r.onComplete = nullptr;
    r.items.clear();
    r.target = nullptr;
    // The slot becomes reusable only here, after its contents are gone.
    freeSlots_.push_back(slot);
  }
  toClean_.clear();
  if (topLevelDirty_) {
    topLevelDirty_ = false;
    // Runs with no step under way, since Step walks topLevel_ by index.
    std::erase_if(topLevel_, [this](uint32_t slot) { return !records_[slot - 1]->alive; });
  }
}

bool TweenManager::Binds(const TweenRecord& r, const Node* node) {
  if (r.target == node) return true;
  for (const SequenceItem& item : r.items) {
    // One bound child at any depth binds the whole sequence, so it is killed as a unit.
    if (item.child != 0 && Binds(*records_[item.child - 1], node)) return true;
  }
  return false;
}

void TweenManager::KillBound(Node* node, bool complete) {
  // A null node would otherwise match the records that are bound to nothing.
  if (node == nullptr) return;
  // Kill and Complete can compact topLevel_, so the loop runs over a copy and looks up each slot
  // again.
  const std::vector<uint32_t> snapshot = topLevel_;
  for (uint32_t slot : snapshot) {
    TweenRecord* r = Slot(slot);
    if (r == nullptr || r->parent != 0 || !Binds(*r, node)) continue;
    const uint64_t id = MakeId(slot, r->generation);
    if (complete) {
      Complete(id);
    } else {
      Kill(id);
    }
  }
}

void TweenManager::OnNodeFreed(Node* node) {
  // Killed without completing, which would write end values through setters that may reach the
  // node being destroyed.
  Get().KillBound(node, false);
}

void TweenManager::KillEverything() {
  const std::vector<uint32_t> snapshot = topLevel_;
  for (uint32_t slot : snapshot) {
    if (TweenRecord* r = Slot(slot)) Kill(MakeId(slot, r->generation));
  }
}

size_t TweenManager::ActiveCount() const {
  // Dead records may stay listed until the flush, hence the test. A sequence counts as one, and
  // paused tweens count too.
  return static_cast<size_t>(std::count_if(topLevel_.begin(), topLevel_.end(),
                                           [this](uint32_t slot) { return records_[slot - 1]->alive; }));
}

void TweenManager::Step() {
  const int64_t frame = Time::FrameCount();
  const int64_t scaled = Time::DeltaMicros();
  const int64_t unscaled = Time::UnscaledDeltaMicros();
  ++stepping_;
  const size_t count = topLevel_.size();  // tweens made during the step wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = topLevel_[i];
    TweenRecord& r = *records_[slot - 1];
    if (!r.alive || r.paused || r.parent != 0) continue;
    // In its creation frame a tween gains no time, so its first render is at elapsed 0.
    if (r.createdFrame != frame) r.elapsedMicros += r.unscaled ? unscaled : scaled;
    if (Goto(r, r.elapsedMicros) && r.alive) Free(slot);
  }
  --stepping_;
  FlushDeferred();
}

}  // namespace engine::detail
