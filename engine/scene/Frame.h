// One frame of the engine, in one place. The host calls RunFrame once per frame and nothing else
// of the frame loop.
//
// Order of a frame:
//   1. FrameClock::BeginFrame (time, frame count, number of fixed steps due)
//   2. MainThreadQueue::Drain (work posted from other threads)
//   3. fixed steps: FixedUpdate on every running component, 0..Time::kMaxFixedStepsPerFrame times
//   4. Start on components enabled since the last frame, then Update
//   5. Routines::StepAfterUpdate (NextFrame, WaitForSeconds, WaitUntil, ... end here)
//   6. tweens and sequences advance (TweenManager)
//   7. LateUpdate
//   8. draw (the host's callback; may be empty)
//   9. Routines::StepEndOfFrame (WaitForEndOfFrame ends here)
//  10. nodes destroyed this frame get OnDisable / OnDestroy and are freed
//  11. scene loads and unloads requested in an earlier frame are carried out (loaded callbacks run
//      here; the new scene's components get Start at the next frame, before their first Update)
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Runs one frame that begins at the given unscaled time since start (microseconds, monotonic).
// The headless host passes round(n * 1e6 / 60) for frame n at 60 frames per second.
void RunFrame(int64_t unscaledNowMicros, const std::function<void()>& draw = {});

}  // namespace engine
