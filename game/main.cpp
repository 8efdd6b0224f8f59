// Entry point of the game binary: the engine's bootstrap with the game's identity and first scene.
#include "BuildSettings.h"
#include "engine/host/Bootstrap.h"
#include "game/app/Bootstrap.h"

int main(int argc, char** argv) {
  engine::BootstrapConfig config;
  config.app = {"mosaro", MOSARO_APP_ID, "Mosaro", MOSARO_VERSION};
  config.assetsEnvVar = "MOSARO_ASSETS";
  config.buildAssetsDir = MOSARO_ASSETS_DIR;
  Mosaro::ConfigureGame(config);
  const int status = engine::RunApplication(argc, argv, config);
  Mosaro::ShutdownGame();
  return status;
}
