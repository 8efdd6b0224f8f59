// Log with levels. Thread-safe; lines go to standard error and to an optional sink (tests).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How serious a log line is.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The engine's log: formatted lines with a level, filtered by a minimum level.
class Log {
 public:
  // Receives every line that passes the filter, after it is written to standard error.
  using Sink = std::function<void(LogLevel, const std::string&)>;

  // Writes one line at the given level.
  static void Write(LogLevel level, std::string_view message);
  // Lines below this level are dropped (default Info; Debug when MOSARO_LOG=debug).
  static void SetMinLevel(LogLevel level);
  // The current minimum level.
  static LogLevel MinLevel();
  // Installs a sink (nullptr removes it); returns the previous one.
  static Sink SetSink(Sink sink);
  // Silences standard error (tests that expect errors); the sink still receives lines.
  static void SetQuiet(bool quiet);

  // Formatted helpers, one per level.
  template <typename... A> static void Debug(fmt::format_string<A...> f, A&&... a) {
    if (MinLevel() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A> static void Info(fmt::format_string<A...> f, A&&... a) {
    if (MinLevel() <= LogLevel::Info) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
    if (MinLevel() <= LogLevel::Warning) Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A> static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }
};

}  // namespace engine
