// A screen's show and hide as a slide across the canvas, timed on real time.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/app/scenes/SceneAnimation.h"

namespace engine {
class Node;
}

namespace ZZ {

// Slides the screen's rectangle in from an edge and out to it, linearly, in the scene stack's
// animation time. Real time drives it, so it completes while the game's time is slowed or
// stopped. It reports shown or hidden to the scene stack on the frame the time is reached.
class SceneCanvasAnimation : public SceneAnimation {
 public:
  // The edge the screen enters from (and leaves to).
  enum class AnimationDirection { FROM_BOTTOM = 0, FROM_TOP = 1, FROM_RIGHT = 2 };
  // What the slide is doing.
  enum class State { IDLE = 0, SHOW = 1, HIDE = 2 };
  // Seconds used when the scene stack's animation time is not above 0.
  static constexpr float kDefaultAnimationTime = 0.283f;
  // Where the screen waits, out of sight, before its show.
  static constexpr engine::Vec2 kOutOfSight{10000.0f, 0.0f};

  AnimationDirection m_AnimationDirection = AnimationDirection::FROM_RIGHT;
  engine::Node* m_RectTransform = nullptr;        // the rectangle moved (found on first use: this object)
  engine::Node* m_CanvasRectTransform = nullptr;  // the root canvas (found on first use)

  // Takes the slide's length from the scene stack.
  void Awake() override;
  void HideBeforeShowing() override;
  void Show(bool hasAnimation) override;
  void Hide(bool hasAnimation) override;
  // Moves the rectangle along the slide and reports its end.
  void Update() override;

  // Seconds of one slide.
  float AnimationTime() const { return m_AnimationTime; }
  State CurrentState() const { return m_State; }

 private:
  // The canvas rectangle's size, or the screen's pixel size when there is no canvas.
  engine::Vec2 screenSize();
  void findRects();
  // The position of the edge the screen enters from / leaves to.
  engine::Vec2 edgePosition();
  void begin(State state, engine::Vec2 start, engine::Vec2 end, bool hasAnimation);

  float m_AnimationTime = kDefaultAnimationTime;
  engine::Vec2 m_Start;
  engine::Vec2 m_End;
  State m_State = State::IDLE;
  double m_StartTime = 0.0;   // real time of the slide's start, in seconds
  int64_t m_StartMicros = 0;  // the same in microseconds (the deadline is compared in these)
};

}  // namespace ZZ
