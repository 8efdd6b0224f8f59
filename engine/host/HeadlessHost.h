// The headless host: an offscreen renderer, a deterministic clock and the automation script.
#pragma once

#include <optional>

#include "engine/host/HeadlessClock.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptRunner.h"

namespace engine {

// Runs without a display or an audio device. Frame n starts at round(n * --fixed-dt) seconds and
// frames run as fast as the machine allows. With --script the script drives the run (see
// ScriptRunner.h); without one the run lasts until Application::Quit.
class HeadlessHost : public Host, private ScriptEnvironment {
 public:
  explicit HeadlessHost(HostOptions options);
  ~HeadlessHost() override;

  // Exit status: 0 when the script finished or the game quit, 1 when a line failed, the script
  // could not be read, or the first scene does not exist.
  int Run(const std::string& firstScene) override;

 private:
  void InjectPointer(Pointer phase, Vec2 canvasPoint) override;
  void InjectBackKey() override;
  void SetPaused(bool paused) override { Host::SetPaused(paused); }
  void SetFocused(bool focused) override { Host::SetFocused(focused); }
  std::optional<Vec2> FindNodeCentre(const std::string& nameOrPath) override;
  bool IsSceneOnStack(const std::string& name) override;
  std::optional<std::string> Screenshot(const std::string& path) override;
  std::optional<std::string> Dump(const std::string& path) override;
  double FrameSeconds() const override { return clock_.FrameSeconds(); }

  HeadlessClock clock_;
};

}  // namespace engine
