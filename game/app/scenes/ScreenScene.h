// The frame every screen scene shares, for scene builders.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/ControllerSupporter.h"

namespace ZZ {

// Creates a screen in a scene being built: a root node named after the scene with a canvas, the
// controller T (constructed from args) and its supporter. Build the content under
// controller->GetNode(); add further canvases to controller->Supporter->m_CanvasArray and set
// controller->Animation before the builder returns. The scene registers itself with the stack
// when the engine finishes loading it.
template <typename T, typename... Args>
T* CreateScreen(engine::Scene& scene, Args&&... args) {
  engine::Node* root = scene.CreateRoot(scene.Name());
  auto* canvas = root->AddComponent<engine::Canvas>();
  T* controller = root->AddComponent<T>(std::forward<Args>(args)...);
  root->AddComponent<ControllerSupporter>(controller, std::vector<engine::Canvas*>{canvas});
  return controller;
}

}  // namespace ZZ
