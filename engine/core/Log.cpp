/*
 * Passes log lines at or above a minimum level to standard error and an optional sink, holding one
 * mutex over the shared settings and the output so that lines from several threads come out whole
 * and in the same order in both.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink;
  bool quiet = false;
  LogLevel minLevel = [] {
    const char* env = std::getenv("MOSARO_LOG");
    return env != nullptr && std::strcmp(env, "debug") == 0 ? LogLevel::Debug : LogLevel::Info;
  }();
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (level < state.minLevel) return;
  if (!state.quiet) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
  // Runs with the mutex still held, so a sink must not call back into Log: even MinLevel would
  // wait on the same non-recursive mutex.
  if (state.sink) state.sink(level, std::string(message));
}

void Log::SetMinLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minLevel = level;
}

LogLevel Log::MinLevel() {
  std::lock_guard lock(State().mutex);
  return State().minLevel;
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  // The swap leaves the old sink in the parameter.
  std::swap(State().sink, sink);
  return sink;
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(State().mutex);
  State().quiet = quiet;
}

}  // namespace engine
