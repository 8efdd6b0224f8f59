/*
 * Keeps one process-wide record of the program's identity, data folder and quit flag, which the
 * static methods read and write. Init fills it and has to run first, because until then the data
 * path is empty and the identity holds its defaults. Quit only raises a flag; the host has to poll
 * QuitRequested to act on it.
 */
#include "engine/storage/Application.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct AppState {
  ApplicationInfo info;
  fs::path dataPath;
  bool quit = false;
};

AppState& State() {
  static AppState state;
  return state;
}

// The first variable that is set and not empty wins. For the name "app" the first one tried is
// APP_DATA_DIR, and with none set the folder lies under the system's temporary directory.
fs::path DefaultDataDir(const std::string& name) {
  std::string envName = name + "_DATA_DIR";
  std::transform(envName.begin(), envName.end(), envName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (const char* env = std::getenv(envName.c_str()); env != nullptr && *env != '\0') return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return fs::path(xdg) / name;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / name;
  }
  return fs::temp_directory_path() / name;
}

}  // namespace

void Application::Init(const ApplicationInfo& info, const fs::path& dataDir) {
  AppState& state = State();
  state.info = info;
  state.dataPath = dataDir.empty() ? DefaultDataDir(info.name) : dataDir;
  std::error_code ec;
  fs::create_directories(state.dataPath, ec);
  // A failure is only logged, and the path stays recorded.
  if (ec) Log::Error("Cannot create data folder {}: {}", state.dataPath.string(), ec.message());
  state.quit = false;
}

const fs::path& Application::PersistentDataPath() { return State().dataPath; }
const std::string& Application::Identifier() { return State().info.identifier; }
const std::string& Application::ProductName() { return State().info.productName; }
const std::string& Application::Version() { return State().info.version; }
const std::string& Application::Name() { return State().info.name; }
void Application::Quit() { State().quit = true; }
bool Application::QuitRequested() { return State().quit; }
void Application::ResetQuit() { State().quit = false; }

}  // namespace engine
