// The controller of the first scene "Entrance": no controls of its own; while the loading overlay
// covers the screen its two routines bring the program up and open the first real screen.
#pragma once

#include "game/app/scenes/Controller.h"
#include "game/screens/entrance/StartupSequence.h"

#include <memory>

namespace Scenes {

class EntranceServices;

// Sets the scene stack's look on creation, starts initGame when activated and waitForInit when shown.
class Entrance : public ZZ::Controller {
 public:
  // The scene name of the entrance.
  static constexpr const char* kSceneName = "Entrance";

  Entrance();
  ~Entrance() override;
  std::string SceneName() const override { return kSceneName; }
  void Awake() override;
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;

 private:
  std::unique_ptr<EntranceServices> _services;
  std::unique_ptr<StartupSequence> _sequence;
};

// Registers the builder of the scene "Entrance".
void RegisterEntranceScene();

}  // namespace Scenes
