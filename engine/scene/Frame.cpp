/*
 * Runs one frame in a fixed order: queued main-thread work, as many fixed steps as the clock
 * reports, updates, routines, tweens, late updates, then drawing, which therefore sees that
 * frame's changes; EndFrame comes last.
 */
#include "engine/scene/Frame.h"

#include "engine/anim/Tween.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {

void RunFrame(int64_t unscaledNowMicros, const std::function<void()>& draw) {
  const int fixedSteps = FrameClock::BeginFrame(unscaledNowMicros);
  MainThreadQueue::Drain();
  for (int i = 0; i < fixedSteps; ++i) {
    FrameClock::BeginFixedStep();
    SceneSystem::RunFixedStep();
    FrameClock::EndFixedStep();
  }
  SceneSystem::RunUpdate();
  Routines::StepAfterUpdate();
  Tweens::Step();
  SceneSystem::RunLateUpdate();
  if (draw) draw();
  SceneSystem::EndFrame();
}

}  // namespace engine
