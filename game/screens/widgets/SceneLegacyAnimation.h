// A screen's show and hide as two named clips of an engine Animation, stepped on real time.
#pragma once

#include <cstdint>
#include <string>

#include "game/app/scenes/SceneAnimation.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace ZZ {

// Plays the screen's "Show" and "Hide" clips by hand on real time (so they run while the game's
// time is stopped), each lasting the scene stack's animation time. The end is reported one frame
// after the clip's last pose was shown, so that pose is on screen for a frame before the stack
// moves on. The clips' own stepping in the engine Animation is switched off while this drives
// them; a missing animation or clip reports at once, so the stack never waits for ever.
class SceneLegacyAnimation : public SceneAnimation {
 public:
  std::string m_ShowAnimName = "Show";
  std::string m_HideAnimName = "Hide";
  engine::Animation* m_Animation = nullptr;  // found on first use: the one on this object

  // Times both clips to the scene stack's animation time (when it is above 0).
  void Awake() override;
  void HideBeforeShowing() override;
  void Show(bool hasAnimation) override;
  void Hide(bool hasAnimation) override;
  // Advances the clip in play and reports its end a frame later.
  void Update() override;
  // Restarts the frame timer, so time spent disabled is not played.
  void OnEnable() override;

  // Whether a clip is being played by hand.
  bool IsPlaying() const { return m_IsPlaying; }

 private:
  engine::Animation* animation();
  void play(const std::string& clipName, bool hasAnimation);
  void report(const std::string& clipName);

  double m_TimeAtLastFrame = 0.0;
  double m_TimeAtCurrentFrame = 0.0;
  float m_DeltaTime = 0.0f;
  float m_AccumTime = 0.0f;
  int64_t m_LastFrameMicros = 0;  // real time of the last frame, microseconds
  int64_t m_AccumMicros = 0;      // real time the clip has played, microseconds
  engine::AnimationState* m_CurrState = nullptr;
  bool m_IsPlaying = false;
  bool m_IsEndAnim = false;
  std::string m_CurrClipName;
};

}  // namespace ZZ
