// The window backend: an SDL_Renderer of an SDL window.
#pragma once

#include <memory>

#include "engine/render/SdlRendererBase.h"

struct SDL_Window;

namespace engine {

// Draws into a window. Accelerated with vsync when available, else SDL's software renderer.
class SdlRenderer : public SdlRendererBase {
 public:
  // A renderer for the window, or nullptr (logged) when SDL cannot make one. preferSoftware picks
  // the software renderer (the same pixels as OffscreenRenderer).
  static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool preferSoftware = false);
  ~SdlRenderer() override;

  void Present() override;
  // Whether the renderer draws in software.
  bool IsSoftware() const { return software_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, bool software);
  bool software_;
};

}  // namespace engine
