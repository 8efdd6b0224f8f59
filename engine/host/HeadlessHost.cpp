/*
 * Drives a whole run without a window: it parses the script, creates the offscreen renderer,
 * queues the first scene, then alternates script steps with frames on the fixed clock. The host is
 * itself the script's environment, so commands come back to the private overrides, which queue
 * input, look up nodes and scenes, or write files. Overrides that can fail return an error text,
 * and an empty optional means success.
 */
#include "engine/host/HeadlessHost.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/host/DumpRegistry.h"
#include "engine/host/StateDump.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/storage/Application.h"
#include "engine/storage/Files.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Input.h"

namespace engine {

HeadlessHost::HeadlessHost(HostOptions options)
    : Host(std::move(options)), clock_(Options().HeadlessFrameSeconds()) {
  // Hands out the address of clock_, so the host has to stay where it is while installed.
  HeadlessClock::InstallAsRealtimeSource(&clock_);
}

HeadlessHost::~HeadlessHost() {
  // Must happen before clock_ is destroyed, or the real-time source would read a dead object.
  HeadlessClock::InstallAsRealtimeSource(nullptr);
}

int HeadlessHost::Run(const std::string& firstScene) {
  std::optional<ParsedScript> script;
  if (!Options().script.empty()) {
    const std::optional<std::string> text = files::ReadAll(Options().script);
    if (!text) {
      std::fprintf(stderr, "%s: cannot read the script\n", Options().script.string().c_str());
      return 1;
    }
    // Parsed before the renderer and the scene exist, so a typing error ends the run before any
    // game code starts.
    script = ParseScript(*text);
    if (!script->Ok()) {
      std::fprintf(stderr, "%s:%d: %s\n", Options().script.string().c_str(), script->errorLine,
                   script->error.c_str());
      return 1;
    }
  }
  UseRenderer(OffscreenRenderer::Create(Options().windowWidth, Options().windowHeight));
  if (GetRenderer() == nullptr) {
    std::fprintf(stderr, "The offscreen renderer could not be created\n");
    return 1;
  }
  if (!LoadFirstScene(firstScene)) {
    Shutdown();
    return 1;
  }

  int status = 0;
  std::optional<ScriptRunner> runner;
  if (script) runner.emplace(std::move(*script), static_cast<ScriptEnvironment&>(*this));
  for (;;) {
    if (runner) {
      // The script goes first so that input it queues is picked up by the frame run just below.
      const ScriptRunner::Status next = runner->Advance();
      if (next == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "%s:%s\n", Options().script.string().c_str(), runner->Error().c_str());
        status = 1;
        // A failed line skips Quit: components get no quit call and settings are not saved, but
        // Shutdown still runs.
        break;
      }
      if (next == ScriptRunner::Status::Finished) {
        Quit();
        break;
      }
    }
    // Advance increments before reading, so the first frame starts at one frame length, not at 0.
    RunFrame(clock_.Advance());
    if (Application::QuitRequested()) {
      Quit();
      break;
    }
  }
  Shutdown();
  return status;
}

void HeadlessHost::InjectPointer(Pointer phase, Vec2 canvasPoint) {
  // Scripts speak in canvas units while the input queue takes screen pixels, so the point is
  // converted with the mapping in force now.
  const Vec2 screen = CanvasSpace::CanvasToScreen(canvasPoint);
  const auto p = phase == Pointer::Down   ? PointerSample::Phase::Down
                 : phase == Pointer::Move ? PointerSample::Phase::Move
                                          : PointerSample::Phase::Up;
  Input::QueuePointer(p, screen);
}

void HeadlessHost::InjectBackKey() {
  Input::QueueBackKey();
}

std::optional<Vec2> HeadlessHost::FindNodeCentre(const std::string& nameOrPath) {
  const Node* node = FindActiveNode(nameOrPath);
  if (node == nullptr) return std::nullopt;
  return NodeCentre(*node);
}

bool HeadlessHost::IsSceneOnStack(const std::string& name) {
  // Any position in the stack counts, not just the scene in charge.
  for (const SceneStackEntry& entry : DumpRegistry::SceneStack().scenes) {
    if (entry.name == name) return true;
  }
  return false;
}

std::optional<std::string> HeadlessHost::Screenshot(const std::string& path) {
  // A script may ask for a picture before its first frame; drawing once gives Capture something to
  // read.
  if (!HasDrawn()) DrawOnly();
  const Image picture = GetRenderer()->Capture();
  if (picture.Empty()) return std::string("nothing was drawn");
  if (!SavePng(picture, path)) return "cannot write " + path;
  Log::Info("Screenshot {} ({}x{})", path, picture.width, picture.height);
  return std::nullopt;
}

std::optional<std::string> HeadlessHost::Dump(const std::string& path) {
  if (!files::WriteAtomic(path, BuildStateDump().dump(2) + "\n")) return "cannot write " + path;
  return std::nullopt;
}

}  // namespace engine
