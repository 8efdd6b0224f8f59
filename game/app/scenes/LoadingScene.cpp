// The look of the scene "Loading": a dimmed screen with a spinner card, or a full splash.
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/Loading.h"
#include "game/app/scenes/LoadingDots.h"
#include "game/app/scenes/ScreenScene.h"

namespace Scenes {
namespace {

// A full-screen image of a colour that takes every touch.
engine::Node* Backdrop(engine::Node& parent, const char* name, engine::Color color) {
  engine::Node* node = parent.CreateChild(name);
  node->StretchToParent();
  auto* image = node->AddComponent<engine::UiImage>();
  image->SetColor(color);
  image->SetRaycastTarget(true);
  return node;
}

// The dimmed face: the screen darkened, a rounded card with the pulsing dots in the middle.
engine::Node* BuildLoadingFace(engine::Node& root) {
  engine::Node* face = Backdrop(root, "LoadingFace", engine::Color::FromHex("0B0E1A").WithAlpha(0.55f));
  engine::Node* card = face->CreateChild("Card");
  card->SetSize({340.0f, 220.0f});
  auto* image = card->AddComponent<engine::UiImage>();
  image->SetColor(engine::Color::FromHex("242A45").WithAlpha(0.96f));
  image->SetCornerRadius(48.0f);
  LoadingDots::Build(*card, 44.0f, 28.0f);
  return face;
}

// The splash face: an opaque background, the game's name and the dots under it.
engine::Node* BuildPreloadingFace(engine::Node& root) {
  engine::Node* face = Backdrop(root, "PreloadingFace", engine::Color::FromHex("1B2038"));
  engine::Node* title = face->CreateChild("Title");
  title->SetSize({900.0f, 200.0f});
  title->SetAnchoredPosition({0.0f, 120.0f});
  auto* label = title->AddComponent<engine::Label>("Mosaro", 150.0f, engine::Color::White());
  label->SetFont(engine::FontId::Display);
  label->SetRaycastTarget(false);
  engine::Node* dots = LoadingDots::Build(*face, 36.0f, 24.0f)->GetNode();
  dots->SetAnchoredPosition({0.0f, -90.0f});
  return face;
}

}  // namespace

void RegisterLoadingScene() {
  engine::SceneSystem::Register(Loading::kSceneName, [](engine::Scene& scene) {
    auto* controller = ZZ::CreateScreen<Loading>(scene);
    controller->_loading = BuildLoadingFace(*controller->GetNode());
    controller->_preloading = BuildPreloadingFace(*controller->GetNode());
  });
}

}  // namespace Scenes
