// Test helpers: a clean engine per test, frames at 60 per second, and captured log lines.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// Start time of frame n at 60 frames per second, as the headless host computes it.
inline int64_t FrameStartMicros(int64_t n) {
  return std::llround(static_cast<double>(n) * 1e6 / 60.0);
}

// Resets time, scenes and the global runner around each test, drives frames and keeps log lines.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    engine::Log::SetQuiet(true);
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level >= engine::LogLevel::Warning) logged_.push_back(line);
    });
  }
  // A fresh engine: no scenes, no global routines, the clock at zero, frame 0 next.
  void ResetEngine() {
    nextFrame_ = 0;
    logged_.clear();
    engine::SceneSystem::Shutdown();
    engine::Routines::Global().StopAll();
    engine::Tweens::KillEverything();
    engine::FrameClock::Reset();
    engine::Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    engine::SceneSystem::Shutdown();
    engine::Routines::Global().StopAll();
    engine::Tweens::KillEverything();
    engine::Time::SetTimeScale(1.0f);
    engine::Log::SetSink(previousSink_);
    engine::Log::SetQuiet(false);
  }
  // Runs the next frame (the first call runs frame 0 at time 0). Returns its index.
  int64_t Frame(const std::function<void()>& draw = {}) {
    const int64_t n = nextFrame_++;
    engine::RunFrame(FrameStartMicros(n), draw);
    return n;
  }
  // Runs frames up to and including frame index last.
  void FramesThrough(int64_t last) {
    while (nextFrame_ <= last) Frame();
  }
  // Whether any warning or error line contains the text.
  bool Logged(const std::string& text) const {
    for (const auto& line : logged_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  int64_t nextFrame_ = 0;
  std::vector<std::string> logged_;
  engine::Log::Sink previousSink_;
};

}  // namespace enginetest
