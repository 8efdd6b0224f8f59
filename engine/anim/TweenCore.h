// Internal: the tween records, their value animators and the manager that owns and steps them.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine::detail {

// Animates one value: reads its start, applies a progress, or sets the exact start or end.
class TweenValue {
 public:
  virtual ~TweenValue() = default;
  // Reads the start value (when the tween starts).
  virtual void Begin() = 0;
  // Applies an eased progress; linear is the plain time fraction 0..1 of the play.
  virtual void Apply(float eased, float linear) = 0;
  // Sets the end value itself (atEnd) or the start value itself.
  virtual void ApplyExact(bool atEnd) = 0;
};

// An entry of a sequence's timeline: a child tween (by slot) or a callback.
struct SequenceItem {
  int64_t atMicros = 0;
  uint32_t child = 0;  // slot + 1; 0 for a callback
  std::function<void()> callback;
};

// One tween or sequence. Records are pooled; a slot's generation changes whenever it is freed.
struct TweenRecord {
  uint32_t generation = 1;
  bool alive = false;
  Node* target = nullptr;
  int64_t delayMicros = 0;
  int64_t durationMicros = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  bool unscaled = false;
  bool paused = false;
  int64_t elapsedMicros = 0;
  int64_t createdFrame = 0;
  bool started = false;
  bool completed = false;
  bool rewound = false;  // shows its start value after a sequence went back before it
  uint32_t parent = 0;   // slot + 1 of the owning sequence; 0 at top level
  std::unique_ptr<TweenValue> value;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  // Sequences only.
  bool isSequence = false;
  std::vector<SequenceItem> items;
  int64_t minLengthMicros = 0;  // from intervals
  int64_t lastAddedAtMicros = 0;
  int64_t lastTimeMicros = -1;  // timeline position of the last render
  int lastLoop = -1;
};

// Owns every tween; stepped once per frame.
class TweenManager {
 public:
  static TweenManager& Get();

  // A new record at top level, bound to a node (nullptr: to nothing).
  uint64_t Create(Node* target, std::unique_ptr<TweenValue> value, float durationSeconds);
  // The live record of a handle, or nullptr.
  TweenRecord* Find(uint64_t id);
  // The record of a live slot (slot + 1), or nullptr.
  TweenRecord* Slot(uint32_t slotPlusOne);
  // The slot + 1 of a handle.
  static uint32_t SlotOf(uint64_t id) { return static_cast<uint32_t>(id & 0xffffffffu); }

  // Moves a top-level tween into a sequence; false (and a log line) when it cannot be.
  bool Adopt(TweenRecord& sequence, uint32_t sequenceSlot, uint64_t childId, int64_t& childTotal);
  void Complete(uint64_t id);
  void Kill(uint64_t id);
  void KillBound(Node* node, bool complete);
  void KillEverything();
  size_t ActiveCount() const;
  void Step();

  // Total length with delay and loops (-1 for ever), and one play's length.
  int64_t TotalMicros(const TweenRecord& r) const;
  int64_t PlayMicros(const TweenRecord& r) const;

 private:
  TweenManager();
  // Sets a record to a time since its start (delay included). Returns true when it completed now.
  bool Goto(TweenRecord& r, int64_t t);
  void RenderPlay(TweenRecord& r, int loop, int64_t local, bool forward);
  void RenderEnd(TweenRecord& r, int loop, bool forward);
  void GotoTimeline(TweenRecord& r, int64_t t, int loop);
  void Free(uint32_t slotPlusOne);
  // Releases what freed records held, once no step or completion runs.
  void FlushDeferred();
  bool Binds(const TweenRecord& r, const Node* node);
  static void OnNodeFreed(Node* node);

  std::vector<std::unique_ptr<TweenRecord>> records_;
  std::vector<uint32_t> freeSlots_;  // slot + 1
  std::vector<uint32_t> topLevel_;   // slot + 1 of top-level records, in creation order
  std::vector<uint32_t> toClean_;    // freed during a step
  int stepping_ = 0;
  bool topLevelDirty_ = false;
};

}  // namespace engine::detail
