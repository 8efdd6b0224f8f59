// The automation script runner of headless runs.
//
// A script is a text file with one command per line; '#' starts a comment, blank lines are ignored.
// Coordinates are canvas units: origin at the centre of the screen, x to the right, y up; the
// canvas is 1080 units wide and 1080 * height / width units high. Times are seconds of the run's
// clock (the headless clock advances --fixed-dt per frame, 1/60 s by default).
//
//   wait SECONDS              run frames for that long (round(SECONDS / frame time) frames)
//   frames N                  run N frames
//   tap X Y                   pointer down at (X, Y), one frame, pointer up there, one frame
//   press X Y                 pointer down at (X, Y), then one frame
//   move X Y                  pointer moves to (X, Y) (pressed or not), then one frame
//   release X Y               pointer up at (X, Y), then one frame
//   drag X1 Y1 X2 Y2 SECONDS  press at the start, move in equal steps over SECONDS (one step a
//                             frame, at least one), release at the end; a frame after each event
//   key back                  the back key (Escape / Android back), then one frame
//   tap-node NAME             tap the centre of an active node found by name or by path
//                             ("Canvas/Panel/Button", from its scene root); fails when none is found
//   pause | resume            application pause / resume, delivered at once
//   focus on|off              application focus gained / lost, delivered at once
//   wait-scene NAME [TIMEOUT] run frames until the scene NAME is on the scene stack (default
//                             time-out 10 s); fails on time-out
//   screenshot FILE.png       writes the last drawn frame as PNG (relative to the current folder)
//   dump FILE.json            writes the state dump (frame, time, scenes, current_scene, prefs,
//                             buttons, and every section game code registers with DumpRegistry)
//   quit                      ends the run (components get their quit call, settings are saved)
//
// A line that fails (unknown command, bad arguments, wait-scene time-out, tap-node on nothing, a
// file that cannot be written) ends the run with exit status 1 and a message naming its line. A
// script that ends (or quits) exits with status 0.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/host/Script.h"

namespace engine {

// What a script drives: the host implements it (tests use a fake).
class ScriptEnvironment {
 public:
  // A pointer phase of the one pointer.
  enum class Pointer { Down, Move, Up };

  virtual ~ScriptEnvironment() = default;
  // Queues a pointer event at a point in canvas units for the next frame.
  virtual void InjectPointer(Pointer phase, Vec2 canvasPoint) = 0;
  // Queues the back key for the next frame.
  virtual void InjectBackKey() = 0;
  // Delivers application pause or focus at once.
  virtual void SetPaused(bool paused) = 0;
  virtual void SetFocused(bool focused) = 0;
  // The canvas-unit centre of the active node with that name or path, or nothing.
  virtual std::optional<Vec2> FindNodeCentre(const std::string& nameOrPath) = 0;
  // Whether a scene of that name is on the scene stack.
  virtual bool IsSceneOnStack(const std::string& name) = 0;
  // Writes the last drawn frame / the state dump; returns an error text or nothing.
  virtual std::optional<std::string> Screenshot(const std::string& path) = 0;
  virtual std::optional<std::string> Dump(const std::string& path) = 0;
  // The length of one frame in seconds.
  virtual double FrameSeconds() const = 0;
};

// Steps a parsed script against an environment, between frames.
class ScriptRunner {
 public:
  // What the host does next.
  enum class Status {
    RunFrame,  // run one frame, then call Advance again
    Finished,  // the script ended or quit: exit 0
    Failed,    // a line failed: exit 1 (see Error and ErrorLine)
  };

  // A runner of a parsed script (it must have parsed without errors).
  ScriptRunner(ParsedScript script, ScriptEnvironment& environment);

  // Runs commands until one needs a frame to pass, the script ends, or a line fails.
  Status Advance();
  // Whether the script asked to quit (rather than just ending).
  bool QuitRequested() const { return quit_; }
  // The failure message ("line N: ...") and its line.
  const std::string& Error() const { return error_; }
  int ErrorLine() const { return errorLine_; }

  // Default time-out of wait-scene in seconds.
  static constexpr double kDefaultSceneTimeout = 10.0;

 private:
  // One small step of a command: an event to send, frames to run, or a scene to wait for.
  struct Step {
    enum class Type { Pointer, BackKey, Frames, WaitScene } type;
    ScriptEnvironment::Pointer phase = ScriptEnvironment::Pointer::Down;
    Vec2 point;
    long long frames = 0;  // frames to run (Frames) or frames left before the time-out (WaitScene)
  };

  // Frames a duration takes at the environment's frame time.
  long long FramesFor(double seconds) const;
  // Turns a command into steps, or runs it at once; returns an error text when it failed.
  std::optional<std::string> Begin(const ScriptCommand& command);
  // Queues a pointer event followed by one frame.
  void PointerThenFrame(ScriptEnvironment::Pointer phase, Vec2 point);
  Status Fail(const ScriptCommand& command, const std::string& why);

  ParsedScript script_;
  ScriptEnvironment& env_;
  size_t next_ = 0;                         // index of the next command to begin
  const ScriptCommand* current_ = nullptr;  // the command whose steps are pending
  std::deque<Step> steps_;                  // what is left of the current command
  bool quit_ = false;
  std::string error_;
  int errorLine_ = 0;
};

}  // namespace engine
