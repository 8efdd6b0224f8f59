/*
 * Runs the start-up sequence, then stays inside the chosen host's Run, whose result becomes the
 * exit status. Bad options and a help request return before any shared state is set. After that
 * the order matters: the settings file lives under the path Application::Init establishes, and
 * scenes are registered before the host is asked for the first one.
 */
#include "engine/host/Bootstrap.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostOptions.h"
#include "engine/host/SdlHost.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"

namespace engine {

int RunApplication(int argc, char** argv, const BootstrapConfig& config) {
  const HostOptionsResult parsed = ParseHostOptions(argc, argv);
  // "/opt/bin/demo" gives "demo"; with an empty argument list the configured name stands in.
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : config.app.name;
  if (!parsed.Ok()) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), HostUsage(program).c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s", HostUsage(program).c_str());
    return 0;
  }
  const HostOptions& options = parsed.options;
  SetCurrentHostOptions(options);

  Application::Init(config.app, options.dataDir);
  PlayerPrefs::Open(Application::PersistentDataPath() / "prefs.json");
  Resources::SetRoot(
      Resources::FindRoot(argc > 0 ? argv[0] : "", config.assetsEnvVar, config.buildAssetsDir));
  // A seed from the options wins over the clock, so passing a logged seed back repeats that run's
  // seeding.
  const uint64_t seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  Random::Global().Seed(seed);
  Log::Info("{} {} (data {}, assets {}, seed {})", config.app.productName, config.app.version,
            Application::PersistentDataPath().string(), Resources::Root().string(), seed);

  if (config.registerScenes) config.registerScenes();
  std::unique_ptr<Host> host;
  if (options.headless) {
    host = std::make_unique<HeadlessHost>(options);
  } else {
    host = std::make_unique<SdlHost>(options);
  }
  return host->Run(config.firstScene);
}

}  // namespace engine
