#include "game/app/scenes/SceneUi.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "game/app/scenes/SceneManager.h"

namespace ZZ::SceneUi {
namespace {

engine::EventSystem* g_dispatcher = nullptr;  // the one dispatcher the stack switches
bool g_dispatcherOn = true;                   // what the screen holding it wants

// Notices the dispatcher's destruction so that the pointer never dangles.
class DispatcherWatch : public engine::Component {
 public:
  void OnDestroy() override { g_dispatcher = nullptr; }
};

// The engine's dispatcher: the enabled one when it exists, else one made here and kept across
// scene changes. Remembered, because a disabled dispatcher is no longer the current one.
engine::EventSystem* Dispatcher() {
  if (g_dispatcher != nullptr) return g_dispatcher;
  g_dispatcher = engine::EventSystem::Current();
  if (g_dispatcher == nullptr) {
    engine::Node* node = engine::SceneSystem::Persistent().CreateRoot("EventSystem");
    g_dispatcher = node->AddComponent<engine::EventSystem>();
  }
  g_dispatcher->GetNode()->AddComponent<DispatcherWatch>();
  return g_dispatcher;
}

}  // namespace

int32_t SortingOrder(const engine::Canvas& canvas) {
  return canvas.SortingOrder();
}

void SetSortingOrder(engine::Canvas& canvas, int32_t order) {
  canvas.SetSortingOrder(order);
}

void SetImageColor(engine::Node& node, engine::Color color) {
  if (auto* graphic = node.GetComponent<engine::Graphic>()) graphic->SetColor(color);
}

void SetDispatcherOn(bool on) {
  g_dispatcherOn = on;
  RefreshInput();
}

void RefreshInput() {
  const bool enabled = g_dispatcherOn && !SceneManager::ActiveShield();
  engine::EventSystem* dispatcher = Dispatcher();
  if (dispatcher->Enabled() != enabled) dispatcher->SetEnabled(enabled);
}

bool InputEnabled() {
  return g_dispatcher != nullptr && g_dispatcher->Enabled();
}

bool BackKeyPressedThisFrame() {
  return engine::Input::GetBackKeyDown();
}

void ResetInput() {
  g_dispatcherOn = true;
  if (g_dispatcher != nullptr && !g_dispatcher->Enabled()) g_dispatcher->SetEnabled(true);
}

}  // namespace ZZ::SceneUi
