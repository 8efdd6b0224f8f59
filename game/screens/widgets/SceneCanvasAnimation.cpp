/*
 * Slides a screen between its resting position (0, 0) and a point one canvas size away. Show and
 * Hide both hand a start and an end to begin, which either jumps to the end and reports at once or
 * leaves a state for Update to step until the time is up and then report.
 */
#include "game/screens/widgets/SceneCanvasAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "game/app/scenes/SceneManager.h"

namespace ZZ {
namespace {

// Real time in whole microseconds, so that deadlines compare exactly.
int64_t realMicros() {
  return std::llround(engine::Time::RealtimeSinceStartup() * 1e6);
}

}  // namespace

void SceneCanvasAnimation::Awake() {
  const float configured = SceneManager::SceneAnimationTime();
  m_AnimationTime = configured > 0.0f ? configured : kDefaultAnimationTime;
}

void SceneCanvasAnimation::findRects() {
  if (m_RectTransform == nullptr) m_RectTransform = GetNode();
  if (m_CanvasRectTransform == nullptr) {
    // The outermost canvas above (or on) the rectangle is the one that spans the screen.
    for (engine::Node* n = m_RectTransform; n != nullptr; n = n->Parent()) {
      // The loop goes on after a match, so a canvas higher up replaces a nested one.
      if (n->GetComponent<engine::Canvas>() != nullptr) m_CanvasRectTransform = n;
    }
  }
}

engine::Vec2 SceneCanvasAnimation::screenSize() {
  findRects();
  if (m_CanvasRectTransform != nullptr) return m_CanvasRectTransform->Size();
  const engine::ScreenMapping& mapping = engine::CanvasSpace::Mapping();
  return {static_cast<float>(mapping.pixelWidth), static_cast<float>(mapping.pixelHeight)};
}

engine::Vec2 SceneCanvasAnimation::edgePosition() {
  const engine::Vec2 size = screenSize();
  switch (m_AnimationDirection) {
    case AnimationDirection::FROM_TOP:
      return {0.0f, size.y};
    case AnimationDirection::FROM_BOTTOM:
      return {0.0f, -size.y};
    case AnimationDirection::FROM_RIGHT:
      break;
  }
  // On a 1920-wide canvas the show starts at x 1920 and passes 960 at half time.
  return {size.x, 0.0f};
}

void SceneCanvasAnimation::HideBeforeShowing() {
  findRects();
  m_RectTransform->SetAnchoredPosition(kOutOfSight);
}

void SceneCanvasAnimation::Show(bool hasAnimation) {
  begin(State::SHOW, edgePosition(), {0.0f, 0.0f}, hasAnimation);
}

void SceneCanvasAnimation::Hide(bool hasAnimation) {
  begin(State::HIDE, {0.0f, 0.0f}, edgePosition(), hasAnimation);
}

void SceneCanvasAnimation::begin(State state, engine::Vec2 start, engine::Vec2 end, bool hasAnimation) {
  findRects();
  m_Start = start;
  m_End = end;
  if (!hasAnimation) {
    // The state is idle before the report, so a slide still running is dropped and the callback
    // finds none in progress.
    m_State = State::IDLE;
    m_RectTransform->SetAnchoredPosition(end);
    if (state == State::SHOW) {
      OnShown();
    } else {
      OnHidden();
    }
    return;
  }
  m_State = state;
  m_StartTime = static_cast<double>(realMicros()) / 1e6;
  m_StartMicros = realMicros();
  // Placed at the start now, so the screen does not stay at its old position until the next
  // Update.
  m_RectTransform->SetAnchoredPosition(start);
}

void SceneCanvasAnimation::Update() {
  if (m_State == State::IDLE) return;
  const int64_t elapsed = realMicros() - m_StartMicros;
  const int64_t length = std::llround(static_cast<double>(m_AnimationTime) * 1e6);
  // A time of 0.283 seconds gives 283000 microseconds; a length of 0 goes straight to the end.
  const float t =
      length > 0 ? std::clamp(static_cast<float>(elapsed) / static_cast<float>(length), 0.0f, 1.0f) : 1.0f;
  m_RectTransform->SetAnchoredPosition(m_Start + (m_End - m_Start) * t);
  if (elapsed < length) return;
  // Saved and cleared before the callback, so a slide begun from inside it is not overwritten
  // afterwards.
  const State finished = m_State;
  m_State = State::IDLE;
  if (finished == State::SHOW) {
    OnShown();
  } else {
    OnHidden();
  }
}

}  // namespace ZZ
