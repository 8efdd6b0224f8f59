// Entry point of the game binary.
#include "BuildSettings.h"
#include "engine/core/Log.h"

int main() {
  engine::Log::Info("Mosaro {}", MOSARO_VERSION);
  return 0;
}
