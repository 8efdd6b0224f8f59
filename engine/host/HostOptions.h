// The command-line options every run of an engine program accepts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What the command line asked for.
struct HostOptions {
  bool headless = false;          // --headless: no window, no audio, deterministic clock
  std::filesystem::path script;   // --script FILE: automation script (headless runs)
  std::filesystem::path dataDir;  // --data-dir DIR: persistent data folder (empty: default)
  std::optional<uint64_t> seed;   // --seed N: seed of the global random source
  int windowWidth = 540;          // --window WxH: window (or offscreen) size in pixels
  int windowHeight = 960;
  std::optional<double> fixedDt;  // --fixed-dt SECONDS: frame time (headless default 1/60)
  bool offline = false;           // --offline: recorded for the game, which stays offline
  bool help = false;              // --help: print the usage and exit

  // The frame time of a headless run: --fixed-dt, else 1/60 s.
  double HeadlessFrameSeconds() const { return fixedDt.value_or(1.0 / 60.0); }
};

// The outcome of parsing a command line: options, or the reason they are unusable.
struct HostOptionsResult {
  HostOptions options;
  std::string error;  // empty when the command line was good
  bool Ok() const { return error.empty(); }
};

// Parses argv (argv[0] is the program). Unknown options and malformed values are errors.
HostOptionsResult ParseHostOptions(int argc, const char* const* argv);

// The usage text printed for --help and after a bad command line.
std::string HostUsage(const std::string& program);

// The options of this run, as the bootstrap parsed them (defaults until then); game code reads
// --offline here.
const HostOptions& CurrentHostOptions();
// Records the options of this run (the bootstrap does this once).
void SetCurrentHostOptions(const HostOptions& options);

}  // namespace engine
