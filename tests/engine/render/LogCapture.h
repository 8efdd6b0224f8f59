// Collects log lines during a test and keeps them off standard error.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

// Installs a sink for its lifetime; the previous sink comes back afterwards.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& line) {
      lines_.push_back({level, line});
    });
    Log::SetQuiet(true);
  }
  ~LogCapture() {
    Log::SetQuiet(false);
    Log::SetSink(previous_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines at the level that contain the text.
  int Count(LogLevel level, std::string_view text = {}) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
      return l.first == level && l.second.find(text) != std::string::npos;
    }));
  }
  // Every line captured.
  const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }

 private:
  Log::Sink previous_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine::testing
