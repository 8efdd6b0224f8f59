// Facts about the running application: its identity, its data folder, and the request to quit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// What the program tells the engine about itself at start-up.
struct ApplicationInfo {
  std::string name = "app";        // short name: data folder name and environment prefix
  std::string identifier = "app";  // identifier as a store knows it
  std::string productName = "App"; // name shown to people
  std::string version = "0.0.0";   // version text
};

// Process-wide application state.
class Application {
 public:
  // Records the program's identity and chooses the data folder: the given one, else
  // $<NAME>_DATA_DIR, else $XDG_DATA_HOME/<name>, else ~/.local/share/<name>. Creates it.
  static void Init(const ApplicationInfo& info, const std::filesystem::path& dataDir = {});
  // The persistent data folder.
  static const std::filesystem::path& PersistentDataPath();
  // The identifier, product name and version given at Init.
  static const std::string& Identifier();
  static const std::string& ProductName();
  static const std::string& Version();
  static const std::string& Name();
  // Asks the host to end the run after this frame (components get their quit call first).
  static void Quit();
  // Whether Quit was asked for.
  static bool QuitRequested();
  // Clears a quit request (tests and hosts that run twice in one process).
  static void ResetQuit();
};

}  // namespace engine
