/*
 * Links one controller to the scene stack. Awake binds the two and reports the scene as loaded;
 * later requests to show or hide either reach the controller at once or are parked in m_State
 * until Update has counted enough frames. OnShown and OnHidden then pass the outcome to the
 * controller, the opener's data and the tracking hook. OnActive must come before them, as it
 * stores that data.
 */
#include "game/app/scenes/ControllerSupporter.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/app/scenes/Controller.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneResources.h"
#include "game/app/scenes/SceneUi.h"

namespace ZZ {

std::function<void(const std::string&)> ControllerSupporter::OnTrackingShown;
std::function<void(const std::string&)> ControllerSupporter::OnTrackingHidden;

ControllerSupporter::ControllerSupporter(Controller* controller, std::vector<engine::Canvas*> canvases)
    : m_Controller(controller), m_CanvasArray(std::move(canvases)) {
  if (m_Controller != nullptr) m_Controller->Supporter = this;
}

void ControllerSupporter::Awake() {
  if (m_Controller == nullptr) m_Controller = GetNode()->GetComponent<Controller>();
  if (m_Controller == nullptr) return;
  if (m_Controller->Supporter == nullptr) m_Controller->Supporter = this;
  SceneManager::OnLoaded(m_Controller);
}

void ControllerSupporter::Update() {
  if (m_State == State::IDLE) return;
  // The counter is compared before it is raised: after a request it reads 0, 1, 2 and then 3, so
  // the fourth Update goes on.
  if (m_FrameCounter++ != WAIT_ANIM_FRAME - 1) return;
  const State state = m_State;
  // Cleared before the call, so that a new request made from inside Show or Hide stays pending
  // instead of being wiped afterwards.
  m_State = State::IDLE;
  if (state == State::SHOW) {
    m_Controller->Show(true);
  } else {
    m_Controller->Hide(true);
  }
}

void ControllerSupporter::OnDestroy() {
  if (m_Controller != nullptr) SceneManager::Forget(m_Controller);
}

void ControllerSupporter::OnActive(std::shared_ptr<Data> data) {
  m_Data = data;
  m_Controller->OnActive(std::move(data));
}

void ControllerSupporter::Show(bool hasAnimation) {
  if (!hasAnimation) {
    m_Controller->Show(false);
    return;
  }
  m_Controller->HideBeforeShowing();
  m_State = State::SHOW;
  m_FrameCounter = 0;
}

void ControllerSupporter::Hide(bool hasAnimation) {
  if (!hasAnimation) {
    m_Controller->Hide(false);
    return;
  }
  // Replaces a show that is still waiting: that show never starts, and the count begins again for
  // the hide.
  m_State = State::HIDE;
  m_FrameCounter = 0;
}

void ControllerSupporter::OnShown() {
  m_Controller->OnShown();
  if (m_Data && m_Data->OnShown) m_Data->OnShown(m_Controller);
  if (OnTrackingShown) OnTrackingShown(m_Controller->SceneName());
}

void ControllerSupporter::OnHidden() {
  m_Controller->OnHidden();
  if (m_Data && m_Data->OnHidden) m_Data->OnHidden(m_Controller);
  if (OnTrackingHidden) OnTrackingHidden(m_Controller->SceneName());
}

void ControllerSupporter::ResortDepth(int32_t min) {
  // Stable: canvases of equal order keep the order the scene gave them.
  auto& canvases = m_CanvasArray;
  std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
    return SceneUi::SortingOrder(*a) < SceneUi::SortingOrder(*b);
  });
  // With min 10, canvases of orders 5, 5 and 9 become 10, 11 and 12: gaps and ties disappear.
  for (size_t i = 0; i < canvases.size(); ++i)
    SceneUi::SetSortingOrder(*canvases[i], min + static_cast<int32_t>(i));
}

void ControllerSupporter::AssignCameraUI(engine::Node* camera) {
  m_Camera = camera;
}

void ControllerSupporter::CreateShields() {
  if (m_CreatedShields) return;
  m_CreatedShields = true;
  for (engine::Canvas* canvas : m_CanvasArray) CreatePopupShield(*canvas, SceneManager::ShieldColor());
}

void ControllerSupporter::DestroyEventSystem() {
  m_EventSystem = false;
}

void ControllerSupporter::ActiveEventSystem(bool active) {
  if (m_EventSystem) SceneUi::SetDispatcherOn(active);
}

void ControllerSupporter::ReplaceEventSystem(Controller* controller) {
  if (controller == nullptr || controller->Supporter == nullptr) return;
  // The claim moves rather than being copied, so two scenes don't both hold it. Passing this
  // scene's own controller would lose the claim.
  m_EventSystem = controller->Supporter->m_EventSystem;
  controller->Supporter->m_EventSystem = false;
}

}  // namespace ZZ
