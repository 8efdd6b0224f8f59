/*
 * Opens the program behind a loading overlay. Awake sets up the scene stack, including the loading
 * scene's name, before OnActive raises the overlay and starts initGame. OnShown starts
 * waitForInit, which waits for initGame's finish flag before it opens the first screen.
 */
#include "game/screens/entrance/Entrance.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/app/scenes/SceneManager.h"
#include "game/screens/entrance/EntranceServices.h"

namespace Scenes {

// _services is declared before _sequence, so it exists when the sequence is built on it and is
// destroyed after it.
Entrance::Entrance()
    : _services(std::make_unique<EntranceServices>()), _sequence(std::make_unique<StartupSequence>(*_services)) {}

// Defined here because the header only forward-declares EntranceServices, and unique_ptr needs the
// full type to delete it.
Entrance::~Entrance() = default;

void Entrance::Awake() {
  ZZ::Controller::Awake();
  ZZ::SceneManager::SetShieldColor(engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  ZZ::SceneManager::SetSceneFadeTime(0.25f);
  ZZ::SceneManager::SetSceneAnimationTime(0.25f);
  ZZ::SceneManager::AddAudioListener();
  ZZ::SceneManager::LoadingSceneName("Loading");
}

void Entrance::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(std::move(data));
  StartRoutine(_sequence->initGame());
  ZZ::SceneManager::Loading(true);
}

void Entrance::OnShown() {
  ZZ::Controller::OnShown();
  StartRoutine(_sequence->waitForInit());
}

void RegisterEntranceScene() {
  engine::SceneSystem::Register(Entrance::kSceneName, [](engine::Scene& scene) {
    engine::Node* root = scene.CreateRoot(Entrance::kSceneName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    engine::Node* backdrop = root->CreateChild("Backdrop");
    backdrop->StretchToParent();
    backdrop->AddComponent<engine::UiImage>()->SetColor(engine::Color::FromHex("1B2038"));
    auto* controller = root->AddComponent<Entrance>();
    root->AddComponent<ZZ::ControllerSupporter>(controller, std::vector<engine::Canvas*>{canvas});
  });
}

}  // namespace Scenes
