// Collects the log lines written while a test runs, keeping standard error quiet.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testutil {

// Installs a sink for its lifetime; lines are kept with their level.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetQuiet(true);
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      lines_.push_back({level, line});
    });
  }
  ~LogCapture() {
    engine::Log::SetSink(previous_);
    engine::Log::SetQuiet(false);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Whether a line with exactly this text was written (at any level).
  bool Has(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
  }
  // Whether a line with exactly this text was written at this level.
  bool Has(engine::LogLevel level, const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
  }
  // Whether any line starts with this text.
  bool HasPrefix(const std::string& prefix) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.rfind(prefix, 0) == 0; });
  }
  // Every line text in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Line& l : lines_) texts.push_back(l.text);
    return texts;
  }
  // Forgets what was collected.
  void Clear() { lines_.clear(); }

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines_;
  engine::Log::Sink previous_;
};

}  // namespace testutil
