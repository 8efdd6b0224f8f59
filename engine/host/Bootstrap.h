// Start-up of an engine program: options, data folder, stored settings, assets, seed, host.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/storage/Application.h"

namespace engine {

// What the program tells the bootstrap.
struct BootstrapConfig {
  ApplicationInfo app;                   // name, identifier, product name, version
  const char* assetsEnvVar = "ASSETS";   // environment variable that may name the asset folder
  std::filesystem::path buildAssetsDir;  // asset folder of the build, the last resort
  std::string firstScene;                // the scene the host loads first
  std::function<void()> registerScenes;  // registers scene builders (runs after set-up)
};

// Parses the command line (--help prints the usage), initialises the application (data folder from
// --data-dir, else the default), opens the stored settings in "<data>/prefs.json", finds the asset
// folder (the environment variable, "assets" next to the binary, else the build's folder), seeds
// the global random source (--seed, else the clock; the seed is logged), registers the scenes, then
// runs the headless or the SDL host. Returns the process exit status (2 for a bad command line).
int RunApplication(int argc, char** argv, const BootstrapConfig& config);

}  // namespace engine
