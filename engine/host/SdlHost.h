// The desktop host: a portrait SDL window, its events, and a 60 frames per second loop.
#pragma once

#include <cstdint>

#include "engine/host/Host.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Opens the window (--window WxH, default 540 x 960), draws through SDL's renderer and paces frames
// to 60 per second (vsync where the driver gives it, a sleep otherwise). Mouse and the first touch
// are one pointer; Escape and the Android back key are the back key; typed text goes to the selected
// input field; minimise / restore and focus changes become application pause and focus; closing
// the window runs the quit sequence.
class SdlHost : public Host {
 public:
  explicit SdlHost(HostOptions options);
  ~SdlHost() override;

  // Exit status: 0 after a quit, 1 when SDL, the window or the first scene fails.
  int Run(const std::string& firstScene) override;

  // Frames per second the loop aims at.
  static constexpr int kTargetFps = 60;

 private:
  // Handles one SDL event; returns false when it asks the run to end.
  bool HandleEvent(const SDL_Event& event);
  // A window point (SDL: origin top-left, y down, window units) as a screen pixel (origin
  // bottom-left, y up, output pixels). Every pointer event goes through here.
  Vec2 WindowToScreen(float x, float y) const;
  // Starts or stops the platform text input to follow the selected input field.
  void FollowTextInput();

  SDL_Window* window_ = nullptr;
  bool sdlStarted_ = false;
  bool minimised_ = false;
  bool textInputOn_ = false;
  int64_t touchFinger_ = -1;  // the finger that is the pointer, or -1
};

}  // namespace engine
