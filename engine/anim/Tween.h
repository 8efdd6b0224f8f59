// Tweens: values animated over time, bound to a node and killed with it.
//
//   Tweens::MoveAnchored(button, {0, 40}, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Ready(); });
//   Tweens::To(image->GetNode(), [image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a);
//   },
//              0.0f, 0.25f);
//
// A tween reads its start value when it starts (after its delay), advances after the routines of
// each frame by that frame's scaled (or, with SetUpdate(true), unscaled) time, and sets its end value
// itself on its last step. A tween made during frame n shows its start value in frame n and first
// advances in frame n + 1, so a tween of 0.5 s made during frame 0 ends on frame 30 at 60 frames per
// second, like WaitForSeconds. A finished tween is freed (its handle goes dead). Tweens bound to a
// node die with it without callbacks; setters may capture the node's components by pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class Node;

// How a looping tween repeats: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// A handle to a tween or sequence. Cheap to copy; calls on a dead handle do nothing.
class Tween {
 public:
  Tween() = default;

  // The curve (OutQuad by default); the overshoot applies to the back curves.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // Seconds before the tween starts (it reads its start value then).
  Tween& SetDelay(float seconds);
  // Number of plays (1 by default; -1 for ever) and how they repeat.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Advance by unscaled time (runs while the game's time is stopped).
  Tween& SetUpdate(bool unscaledTime);
  // Called when the tween starts (after the delay), after every step, and once at the end.
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Jumps to the end value at once, fires OnComplete once and frees the tween. A tween that loops
  // for ever ends at the end of its current play.
  void Complete();
  // Frees the tween without callbacks (with complete = true, completes it first).
  void Kill(bool complete = false);
  // Stops and resumes advancing.
  void Pause();
  void Play();
  // Alive and not paused (also while waiting out its delay).
  bool IsPlaying() const;
  // Alive (not finished, killed or freed with its node).
  bool IsActive() const;
  // Seconds of one play, or of all plays with the delay (-1 when it loops for ever).
  float Duration(bool includeLoops = true) const;
  // The handle's identity (0 for none).
  uint64_t Id() const { return id_; }
  bool operator==(const Tween&) const = default;

  // Internal: wraps an identity.
  explicit Tween(uint64_t id) : id_(id) {}

 protected:
  uint64_t id_ = 0;
};

// A timeline of tweens and callbacks played as one tween. Tweens added to it are owned by it from
// then on (Kill and Complete go through the sequence).
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(uint64_t id) : Tween(id) {}

  // Adds a tween at the end of the timeline.
  Sequence& Append(Tween tween);
  // Adds a tween at the start time of the last tween added.
  Sequence& Join(Tween tween);
  // Adds a tween at a time (seconds from the sequence's start).
  Sequence& Insert(float atSeconds, Tween tween);
  // Adds an empty stretch at the end.
  Sequence& AppendInterval(float seconds);
  // Adds a callback at the end, or at a time; each fires when the sequence passes it going forward.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  // The Tween settings, returning the sequence for chaining.
  Sequence& SetDelay(float seconds);
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
  Sequence& SetUpdate(bool unscaledTime);
  Sequence& OnStart(std::function<void()> callback);
  Sequence& OnUpdate(std::function<void()> callback);
  Sequence& OnComplete(std::function<void()> callback);
};

// Making tweens, and the frame step.
class Tweens {
 public:
  // A value reached from its current value (read by getter at start) through setter. The node binds
  // the tween (nullptr: bound to nothing).
  static Tween To(Node* node, std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(Node* node, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                  float duration);
  static Tween To(Node* node, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);

  // Node moves: the pivot's position in the parent's space, the anchored position, the world position.
  static Tween MoveLocal(Node* node, Vec2 end, float duration);
  static Tween MoveAnchored(Node* node, Vec2 end, float duration);
  static Tween MoveWorld(Node* node, Vec2 end, float duration);
  // Local scale, to a vector or uniformly.
  static Tween Scale(Node* node, Vec2 end, float duration);
  static Tween Scale(Node* node, float end, float duration);
  // Rotation about z: by an amount (relative to the start), or to an angle.
  static Tween Rotate(Node* node, float byDegrees, float duration);
  static Tween RotateTo(Node* node, float degrees, float duration);
  // Width (size delta x).
  static Tween Width(Node* node, float end, float duration);
  // Jumps to an end point (local position or anchored position): `count` arcs of `height` canvas
  // units on the way; the ease shapes the travel, the arcs follow time.
  static Tween JumpLocal(Node* node, Vec2 end, float height, int count, float duration);
  static Tween JumpAnchored(Node* node, Vec2 end, float height, int count, float duration);
  // Counts an integer from one value to another, calling setter on each change.
  static Tween Count(Node* node, int from, int to, float duration, std::function<void(int)> setter);
  // Types a text letter by letter (UTF-8 aware), calling setter with the visible part on each change.
  static Tween Type(Node* node, std::string text, float duration,
                    std::function<void(const std::string&)> setter);
  // Calls a function after a delay (a tween with no value).
  static Tween DelayedCall(Node* node, float seconds, std::function<void()> callback);
  // An empty sequence bound to a node (or to nothing).
  static Sequence NewSequence(Node* node = nullptr);

  // Kills every tween bound to the node (completing them first when asked).
  static void KillAll(Node* node, bool complete = false);
  // Kills every tween there is (host shutdown, tests).
  static void KillEverything();
  // Tweens alive at top level (sequences count once).
  static size_t ActiveCount();
  // Frame loop: advances every tween (RunFrame calls this after the routines).
  static void Step();
};

}  // namespace engine
