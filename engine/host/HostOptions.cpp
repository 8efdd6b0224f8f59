/*
 * Turns the command line into HostOptions and keeps the options of the current run for later
 * readers. ParseHostOptions walks the arguments once and returns at the first bad one with its
 * reason, so callers must check Ok before using the options. Small strict parsers handle window
 * size, seed and frame time, each demanding that the entire text be consumed. Parsing doesn't
 * touch the stored options; SetCurrentHostOptions does that separately.
 */
#include "engine/host/HostOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// "540x960" splits at index 3 into 540 and 960. Width may already be written when height fails, so
// the outputs count only on true.
bool ParseWindow(std::string_view text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  auto parse = [](std::string_view part, int& out) {
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    // Comparing end with the end of the part rejects trailing text such as "960px", and an empty
    // part fails through ec.
    return ec == std::errc() && end == part.data() + part.size() && out >= 16 && out <= 16384;
  };
  return parse(text.substr(0, x), width) && parse(text.substr(x + 1), height);
}

bool ParseSeed(std::string_view text, uint64_t& seed) {
  // For an unsigned type from_chars accepts no minus sign, and a number beyond 64 bits comes back
  // as an error instead of wrapping.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& seconds) {
  size_t used = 0;
  try {
    // stod throws for text that isn't a number and for values out of range; "0.1s" parses but
    // leaves used at 3 of 4, so it fails below.
    seconds = std::stod(text, &used);
  } catch (...) {
    return false;
  }
  // One frame may last from a microsecond to a second; anything else is a typing error.
  return used == text.size() && std::isfinite(seconds) && seconds >= 1e-6 && seconds <= 1.0;
}

HostOptions& Current() {
  static HostOptions options;
  return options;
}

}  // namespace

HostOptionsResult ParseHostOptions(int argc, const char* const* argv) {
  HostOptionsResult result;
  HostOptions& o = result.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Options with a value accept both "--name value" and "--name=value".
    std::string_view name = arg;
    std::optional<std::string> value;
    // Only the first '=' splits, so "--script=a=b.txt" gives the value "a=b.txt".
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = std::string(arg.substr(eq + 1));
    }
    // Makes sure value is filled, preferring the inline form. Otherwise it consumes the next
    // argument, whatever that starts with, and moves i so the loop doesn't see it again.
    auto take = [&]() -> bool {
      if (value) return true;
      if (i + 1 >= argc) {
        result.error = std::string(name) + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    // A switch given a value, such as "--headless=1", matches no branch and ends up as an unknown
    // option.
    if (name == "--headless" && !value) {
      o.headless = true;
    } else if (name == "--offline" && !value) {
      o.offline = true;
    } else if ((name == "--help" || name == "-h") && !value) {
      o.help = true;
    } else if (name == "--script") {
      if (!take()) return result;
      o.script = *value;
    } else if (name == "--scene") {
      if (!take()) return result;
      o.scene = *value;
    } else if (name == "--data-dir") {
      if (!take()) return result;
      o.dataDir = *value;
    } else if (name == "--seed") {
      if (!take()) return result;
      uint64_t seed = 0;
      if (!ParseSeed(*value, seed)) {
        result.error = "--seed needs a non-negative integer, not '" + *value + "'";
        return result;
      }
      o.seed = seed;
    } else if (name == "--window") {
      if (!take()) return result;
      if (!ParseWindow(*value, o.windowWidth, o.windowHeight)) {
        result.error = "--window needs WIDTHxHEIGHT in pixels (16..16384), not '" + *value + "'";
        return result;
      }
    } else if (name == "--fixed-dt") {
      if (!take()) return result;
      double seconds = 0;
      if (!ParseSeconds(*value, seconds)) {
        result.error = "--fixed-dt needs seconds between 0.000001 and 1, not '" + *value + "'";
        return result;
      }
      o.fixedDt = seconds;
    } else {
      result.error = "unknown option '" + std::string(arg) + "'";
      return result;
    }
  }
  // Checked after the loop so that --script may come before --headless.
  if (!o.script.empty() && !o.headless) result.error = "--script needs --headless";
  return result;
}

// The defaults in this text are written by hand and have to be kept equal to those in HostOptions.
std::string HostUsage(const std::string& program) {
  return "usage: " + program +
         " [--headless] [--script FILE] [--data-dir DIR] [--seed N] [--window WxH]\n"
         "       [--fixed-dt SECONDS] [--offline] [--scene NAME]\n"
         "  --headless          run without a window or audio, on a fixed frame clock\n"
         "  --script FILE       run an automation script (headless); see engine/host/ScriptRunner.h\n"
         "  --data-dir DIR      folder for stored settings and records\n"
         "  --seed N            seed of every random source\n"
         "  --window WxH        window or offscreen size in pixels (default 540x960)\n"
         "  --fixed-dt SECONDS  frame time of headless runs (default 1/60)\n"
         "  --offline           never reach the network\n"
         "  --scene NAME        start from this scene (EngineDemo: the engine's demo)\n";
}

const HostOptions& CurrentHostOptions() {
  return Current();
}
void SetCurrentHostOptions(const HostOptions& options) {
  // Assigns in place, so references obtained earlier from CurrentHostOptions see the new values.
  Current() = options;
}

}  // namespace engine
