/*
 * Plays a parsed script against the host one frame at a time. Advance takes the next command,
 * Begin either acts on it at once or breaks it into small steps in steps_, and Advance works those
 * off until one needs a frame to pass; it then returns and picks up at the same place on the next
 * call. A new command begins only when steps_ is empty. The first failure is final: the error text
 * stays set, and later calls to Advance return Failed.
 */
#include "engine/host/ScriptRunner.h"

#include <algorithm>
#include <cmath>

namespace engine {

using Kind = ScriptCommand::Kind;
using Pointer = ScriptEnvironment::Pointer;

ScriptRunner::ScriptRunner(ParsedScript script, ScriptEnvironment& environment)
    : script_(std::move(script)), env_(environment) {}

// Rounds to the nearest frame: at 1/60 s a frame, 0.5 s gives 30 and 0.008 s gives 0 (0.48 rounded
// down).
long long ScriptRunner::FramesFor(double seconds) const {
  return std::llround(seconds / env_.FrameSeconds());
}

void ScriptRunner::PointerThenFrame(Pointer phase, Vec2 point) {
  steps_.push_back({Step::Type::Pointer, phase, point, 0});
  steps_.push_back({Step::Type::Frames, phase, point, 1});
}

ScriptRunner::Status ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
  errorLine_ = command.line;
  error_ = "line " + std::to_string(command.line) + ": " + why + " (" + command.source + ")";
  steps_.clear();
  next_ = script_.commands.size();
  return Status::Failed;
}

std::optional<std::string> ScriptRunner::Begin(const ScriptCommand& c) {
  auto point = [&](size_t i) {
    return Vec2{static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1])};
  };
  switch (c.kind) {
    case Kind::Wait:
      steps_.push_back({Step::Type::Frames, Pointer::Down, {}, FramesFor(c.numbers[0])});
      break;
    case Kind::Frames:
      steps_.push_back({Step::Type::Frames, Pointer::Down, {}, std::llround(c.numbers[0])});
      break;
    case Kind::Tap:
      PointerThenFrame(Pointer::Down, point(0));
      PointerThenFrame(Pointer::Up, point(0));
      break;
    case Kind::Press:
      PointerThenFrame(Pointer::Down, point(0));
      break;
    case Kind::Move:
      PointerThenFrame(Pointer::Move, point(0));
      break;
    case Kind::Release:
      PointerThenFrame(Pointer::Up, point(0));
      break;
    case Kind::Drag: {
      const Vec2 from = point(0);
      const Vec2 to = point(2);
      // At 1/60 s a frame, 0.05 s gives 3 moves at t = 1/3, 2/3 and 1, so the last move reaches
      // the end point before the release; with press and release that takes 5 frames. The minimum
      // of 1 also keeps t from dividing by zero.
      const long long moves = std::max(1LL, FramesFor(c.numbers[4]));
      PointerThenFrame(Pointer::Down, from);
      for (long long i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        PointerThenFrame(Pointer::Move, from + (to - from) * t);
      }
      PointerThenFrame(Pointer::Up, to);
      break;
    }
    case Kind::KeyBack:
      steps_.push_back({Step::Type::BackKey, Pointer::Down, {}, 0});
      steps_.push_back({Step::Type::Frames, Pointer::Down, {}, 1});
      break;
    case Kind::TapNode: {
      // Looked up as the command begins; press and release share this point even if the node moves
      // in between.
      const std::optional<Vec2> centre = env_.FindNodeCentre(c.text);
      if (!centre) return "no active node named '" + c.text + "'";
      PointerThenFrame(Pointer::Down, *centre);
      PointerThenFrame(Pointer::Up, *centre);
      break;
    }
    case Kind::Pause:
    case Kind::Resume:
      env_.SetPaused(c.kind == Kind::Pause);
      break;
    case Kind::Focus:
      env_.SetFocused(c.flag);
      break;
    case Kind::WaitScene: {
      const double timeout = c.numbers.empty() ? kDefaultSceneTimeout : c.numbers[0];
      // Rounded up, so the time-out is not cut short. The 1e-9 absorbs division noise:
      // 600.0000000001 stays 600 frames instead of becoming 601.
      const long long frames = static_cast<long long>(std::ceil(timeout / env_.FrameSeconds() - 1e-9));
      steps_.push_back({Step::Type::WaitScene, Pointer::Down, {}, frames});
      break;
    }
    case Kind::Screenshot:
      return env_.Screenshot(c.text);
    case Kind::Dump:
      return env_.Dump(c.text);
    case Kind::Quit:
      quit_ = true;
      break;
  }
  return std::nullopt;
}

ScriptRunner::Status ScriptRunner::Advance() {
  if (!error_.empty()) return Status::Failed;
  for (;;) {
    while (!steps_.empty()) {
      Step& step = steps_.front();
      switch (step.type) {
        case Step::Type::Pointer:
          env_.InjectPointer(step.phase, step.point);
          steps_.pop_front();
          break;
        case Step::Type::BackKey:
          env_.InjectBackKey();
          steps_.pop_front();
          break;
        case Step::Type::Frames:
          if (step.frames <= 0) {
            steps_.pop_front();
            break;
          }
          if (--step.frames == 0) steps_.pop_front();
          return Status::RunFrame;
        case Step::Type::WaitScene:
          // Tested before the count, so a scene that arrives during the last allowed frame still
          // passes, and a count of 0 fails only if the scene is absent.
          if (env_.IsSceneOnStack(current_->text)) {
            steps_.pop_front();
            break;
          }
          if (step.frames <= 0)
            return Fail(*current_, "scene '" + current_->text + "' did not arrive in time");
          --step.frames;
          return Status::RunFrame;
      }
    }
    if (quit_ || next_ >= script_.commands.size()) return Status::Finished;
    current_ = &script_.commands[next_++];
    if (std::optional<std::string> error = Begin(*current_)) return Fail(*current_, *error);
  }
}

}  // namespace engine
