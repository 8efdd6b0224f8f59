// The application host: owns the renderer and audio, runs the frame loop, and ends the run.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/host/FrameRunner.h"
#include "engine/host/HostOptions.h"
#include "engine/render/Renderer.h"

namespace engine {

// What every host does: one engine frame per loop turn (life cycle, routines, end of frame) with
// the UI drawn in it, application events, and the quit sequence (components get their quit call,
// stored settings are saved). Subclasses bring the clock, the output and the event source.
class Host {
 public:
  explicit Host(HostOptions options);
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Loads the first scene and runs until the run ends; returns the process exit status.
  virtual int Run(const std::string& firstScene) = 0;

  // The options of this run.
  const HostOptions& Options() const { return options_; }
  // The running host's audio (silent in headless runs and before a host exists).
  static AudioSystem& Audio();
  // The host running now, or nullptr.
  static Host* Current();

  // Background of every frame.
  void SetClearColor(Color color) { frames_.SetClearColor(color); }

 protected:
  // Takes the renderer into use (draw target, canvas size).
  void UseRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* GetRenderer() const { return renderer_.get(); }
  // Starts loading the first scene (single mode); false (logged) when no such scene exists.
  bool LoadFirstScene(const std::string& name);
  // Runs one frame starting at the given unscaled time: this frame's input, the engine frame
  // and drawing.
  void RunFrame(int64_t unscaledNowMicros);
  // Draws the UI without advancing time (a screenshot before the first frame).
  void DrawOnly();
  // Whether a frame has been drawn yet.
  bool HasDrawn() const { return frames_.FramesDrawn() > 0; }
  // Delivers application pause and focus.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // The quit sequence: every component's quit call, then the stored settings are saved.
  void Quit();
  // Tears the engine state down (scenes, input) at the end of a run.
  void Shutdown();

  AudioSystem audio_;

 private:
  HostOptions options_;
  std::unique_ptr<Renderer> renderer_;
  FrameRunner frames_;
  bool paused_ = false;
  bool quitDone_ = false;
};

}  // namespace engine
