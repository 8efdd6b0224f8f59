/*
 * Builds two simple screens with one shared function, which takes the screen's own name and the
 * name of the other. The builder gives both names to a controller, and a tap on the button makes
 * that controller ask the scene manager for the other scene. That scene's builder is registered
 * with the names swapped, so the two lead back and forth.
 */
#include "game/screens/placeholders/PlaceholderScenes.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/Controller.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/app/scenes/SceneManager.h"

#include <string>
#include <vector>

namespace Scenes {
namespace {

// The controller of a placeholder screen: its scene name and the scene its button opens.
class PlaceholderController : public ZZ::Controller {
 public:
  PlaceholderController(std::string name, std::string other) : _name(std::move(name)), _other(std::move(other)) {}
  std::string SceneName() const override { return _name; }
  // Opens the other placeholder in place of the whole stack.
  void OpenOther() { ZZ::SceneManager::Scene(_other, true); }

 private:
  std::string _name;
  std::string _other;
};

// A calm screen: dark backdrop, the scene's name as the title, one rounded button.
void buildPlaceholder(engine::Scene& scene, const std::string& name, const std::string& other) {
  engine::Node* root = scene.CreateRoot(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  // Created before the button because the click handler below captures this pointer.
  auto* controller = root->AddComponent<PlaceholderController>(name, other);

  engine::Node* backdrop = root->CreateChild("Backdrop");
  backdrop->StretchToParent();
  backdrop->AddComponent<engine::UiImage>()->SetColor(engine::Color::FromHex("1B2038"));

  engine::Node* title = root->CreateChild("Title");
  title->SetSize({900.0f, 200.0f});
  title->SetAnchoredPosition({0.0f, 200.0f});
  auto* label = title->AddComponent<engine::Label>(name, 120.0f, engine::Color::White());
  label->SetFont(engine::FontId::Display);
  label->SetRaycastTarget(false);

  engine::Node* button = root->CreateChild("Open" + other);
  button->SetSize({560.0f, 150.0f});
  button->SetAnchoredPosition({0.0f, -150.0f});
  auto* image = button->AddComponent<engine::UiImage>();
  image->SetColor(engine::Color::FromHex("F2A93B"));
  image->SetCornerRadius(75.0f);
  // The handler holds a plain pointer, so the controller must live as long as the button; both
  // belong to the same root.
  button->AddComponent<engine::Button>()->onClick.AddListener([controller] { controller->OpenOther(); });
  engine::Node* caption = button->CreateChild("Caption");
  caption->StretchToParent();
  auto* text = caption->AddComponent<engine::Label>(other, 64.0f, engine::Color::FromHex("1B2038"));
  text->SetFont(engine::FontId::Display);
  // The caption covers the whole button, so it leaves raycasts to the image beneath.
  text->SetRaycastTarget(false);

  root->AddComponent<ZZ::ControllerSupporter>(controller, std::vector<engine::Canvas*>{canvas});
}

}  // namespace

void RegisterPlaceholderScenes() {
  // The last argument must match the name the other scene is registered under, since the button
  // opens it by that string.
  engine::SceneSystem::Register("Tutorial", [](engine::Scene& s) { buildPlaceholder(s, "Tutorial", "Gameplay"); });
  engine::SceneSystem::Register("Gameplay", [](engine::Scene& s) { buildPlaceholder(s, "Gameplay", "Tutorial"); });
}

}  // namespace Scenes
