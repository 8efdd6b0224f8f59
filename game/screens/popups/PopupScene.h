// Builds a popup's scene: a canvas root with the controller, the pop animation, the card and the
// companion the scene stack needs.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/screens/popups/PopupAnimation.h"
#include "game/screens/popups/PopupKit.h"

#include <string>
#include <vector>

namespace UI {

// Makes the scene's root "<sceneName>" with a canvas, a controller of type T, a card of the size
// with the title, and the animation; `fill` then builds the card's content and wires the
// controller's fields. Returns the controller.
template <typename T, typename Fill>
T* BuildPopupScene(engine::Scene& scene, const std::string& sceneName, const std::string& title, engine::Vec2 size,
                   Fill&& fill) {
  engine::Node* root = scene.CreateRoot(sceneName);
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* controller = root->AddComponent<T>();
  Kit::CardParts parts = Kit::MakeCard(*root, title, size);
  fill(*controller, parts);
  auto* animation = root->AddComponent<PopupAnimation>(parts.card, parts.group);
  animation->target = controller;
  controller->Animation = animation;
  root->AddComponent<ZZ::ControllerSupporter>(controller, std::vector<engine::Canvas*>{canvas});
  return controller;
}

}  // namespace UI
