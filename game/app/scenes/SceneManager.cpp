/*
 * Keeps the game's screens in one shared state, reached through S(), and moves them on and off a
 * stack. Opening a screen files a command under its scene name, then either runs it on a
 * controller that is already loaded or starts a load, after which OnLoaded registers the arrival
 * and runs the command. Full screens go through the shield's fade-out first and continue in
 * OnFadedOut, while views and popups only raise the input-blocking shield. The command must be
 * filed before the load or fade starts. OnShown and OnHidden finish a change by lowering that
 * shield and raising the events of the screens concerned.
 */
#include "game/app/scenes/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/app/scenes/Controller.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/app/scenes/SceneManagerState.h"
#include "game/app/scenes/SceneManagerSupporter.h"
#include "game/app/scenes/SceneTransition.h"
#include "game/app/scenes/SceneUi.h"

namespace ZZ {

using detail::AddCommand;
using detail::DropSilently;
using detail::EnsureCreated;
using detail::ExcuteCommand;
using detail::ManagerState;
using detail::RegisteredControllers;
using detail::S;

namespace {

// The prefixed name, unless the name is in the ignore list.
std::string PrefixedName(const std::string& name) {
  const ManagerState& s = S();
  if (s.ScenePrefix.empty()) return name;
  if (std::find(s.m_IgnorePrefixList.begin(), s.m_IgnorePrefixList.end(), name) !=
      s.m_IgnorePrefixList.end()) {
    return name;
  }
  return s.ScenePrefix + name;
}

// Files a view or popup and runs it at once when loaded, else loads it next to the others.
void OpenOverStack(const std::string& sceneName, ZZ::SceneType type, bool hasAnimation,
                   std::shared_ptr<Data> data, int32_t minDepth) {
  EnsureCreated();
  const std::string name = PrefixedName(sceneName);
  // The shield goes up before anything loads, so that no touch reaches the old screens meanwhile;
  // OnShown lowers it again. During a fade this call changes nothing, since ShieldOn acts only
  // from SHIELD_OFF.
  S().m_SceneTransition->ShieldOn();
  // A refused command means the first one's load is already on its way: a second load would
  // bring a stray copy of the scene.
  if (!AddCommand(name, ZZ::SceneData(type, {}, std::move(data), hasAnimation, minDepth, true))) return;
  // A controller closed without forceClear is still registered, so it is found here and reused
  // without a load.
  if (Controller* loaded = SceneManager::Find(name)) {
    ExcuteCommand(loaded);
  } else {
    engine::SceneSystem::LoadAsync(name, engine::LoadSceneMode::Additive);
  }
}

// Files a fixed controller's command and loads its scene, once.
void RequestFixedController(const std::string& sceneName, Controller* existing, ZZ::SceneType type,
                            int32_t depth) {
  EnsureCreated();
  if (existing != nullptr) return;
  if (!AddCommand(sceneName, ZZ::SceneData(type, {}, nullptr, false, depth, false))) return;
  engine::SceneSystem::LoadAsync(sceneName, engine::LoadSceneMode::Additive);
}

}  // namespace

void SceneManager::Scene(const std::string& sceneName, bool clearAll, std::shared_ptr<Data> data) {
  EnsureCreated();
  ManagerState& s = S();
  const std::string name = PrefixedName(sceneName);
  // Clearing also removes an older stack command for the same name, which would otherwise make
  // AddCommand refuse the new one and its data.
  if (clearAll) {
    // The overlay's and tab bar's commands stay: they are outside the stack, and dropping one
    // while its scene loads would turn the overlay into the first scene on arrival.
    std::erase_if(s.m_Command, [](const auto& entry) {
      return entry.second.SceneType != ZZ::SceneType::LOADING && entry.second.SceneType != ZZ::SceneType::TAB;
    });
    AddCommand(name, ZZ::SceneData(ZZ::SceneType::SCENE_CLEAR_ALL, {}, std::move(data), false, 0, true));
    s.m_SceneTransition->LoadScene(name, true);
  } else if (s.m_CurrentSceneName == name) {
    BackToScene(true);
  } else {
    // With a fade time of 0, LoadScene reaches OnFadedOut before it returns and may run the
    // command there, so the command has to be filed first.
    AddCommand(name, ZZ::SceneData(ZZ::SceneType::SCENE, {}, std::move(data), false, 0, true));
    s.m_SceneTransition->LoadScene(name, false);
  }
}

void SceneManager::View(const std::string& sceneName, bool fullScreen, bool hasAnimation,
                        std::shared_ptr<Data> data) {
  // The size is read before the new view is pushed: depth 10 over a single screen, 20 over two.
  const auto depth = static_cast<int32_t>(10 * S().m_Stack.size());
  OpenOverStack(sceneName, fullScreen ? ZZ::SceneType::VIEW_FULL_SCREEN : ZZ::SceneType::VIEW, hasAnimation,
                std::move(data), depth);
}

void SceneManager::Popup(const std::string& sceneName, bool hasAnimation, std::shared_ptr<Data> data) {
  // The extra 60 gives a popup over a single screen depth 70, higher than the tab bar's 50 and the
  // 10 a view would get there.
  const auto depth = static_cast<int32_t>(10 * S().m_Stack.size() + 60);
  OpenOverStack(sceneName, ZZ::SceneType::POPUP, hasAnimation, std::move(data), depth);
}

Controller* SceneManager::Close(bool hasAnimation, bool forceClear) {
  EnsureCreated();
  ManagerState& s = S();
  if (s.m_Stack.size() < 2) return nullptr;
  s.m_SceneTransition->ShieldOn();
  Controller* closed = s.m_Stack.back();
  s.m_Stack.pop_back();
  // The screen below a full-screen view comes back before the hide ends, so that its re-shown
  // event (raised when the hide ends, possibly at once) finds it active.
  if (closed->SceneData.SceneType == ZZ::SceneType::VIEW_FULL_SCREEN && !s.m_Stack.empty()) {
    s.m_Stack.back()->GetNode()->SetActive(true);
  }
  const std::string name = closed->SceneName();
  engine::Scene* scene = closed->GetNode()->GetScene();
  // Erased ahead of the hide so that Find no longer knows the name: UnloadAfter gives up when it
  // does, and reopening the scene must not reuse a copy that is about to go.
  if (forceClear) s.m_Scenes.erase(name);
  closed->Supporter->Hide(hasAnimation);
  // An animated hide gets 0.6 s, which leaves room for the default 0.283 s slide before the scene
  // is unloaded.
  if (forceClear) s.m_SceneSupporter->UnloadLater(name, scene, hasAnimation ? 0.6f : 0.1f);
  return closed;
}

// Only the top screen is seen leaving. With a stack of A, B, C, D the loop drops C and then B
// without animation; D is put back so that the stack is A, D, because Close needs two entries to
// hide D and uncover A.
void SceneManager::BackToScene(bool hasAnimation) {
  ManagerState& s = S();
  if (s.m_Stack.size() <= 1) return;
  Controller* top = s.m_Stack.back();
  s.m_Stack.pop_back();
  while (s.m_Stack.size() > 1) {
    Controller* covered = s.m_Stack.back();
    s.m_Stack.pop_back();
    DropSilently(covered);
  }
  s.m_Stack.push_back(top);
  Close(hasAnimation, false);
}

void SceneManager::Reset(std::shared_ptr<Data> data) {
  if (S().m_CurrentSceneController == nullptr) return;
  Scene(S().m_CurrentSceneName, true, std::move(data));
}

Controller* SceneManager::Top() {
  return S().m_Stack.empty() ? nullptr : S().m_Stack.back();
}

std::string SceneManager::CurrentSceneName() {
  return S().m_CurrentSceneName;
}

Controller* SceneManager::Loading(bool active) {
  ManagerState& s = S();
  // Stored before the input refresh because ActiveShield reads it, and kept even with no
  // controller, so that a wish made early isn't lost.
  s.m_LoadingActive = active;
  SceneUi::RefreshInput();
  if (s.m_LoadingController == nullptr) return nullptr;
  s.m_LoadingController->GetNode()->SetActive(active);
  return s.m_LoadingController;
}

Controller* SceneManager::Tab(bool active) {
  ManagerState& s = S();
  s.m_TabActive = active;
  if (s.m_TabController == nullptr) return nullptr;
  s.m_TabController->GetNode()->SetActive(active);
  return s.m_TabController;
}

void SceneManager::LoadingSceneName(const std::string& sceneName) {
  RequestFixedController(sceneName, S().m_LoadingController, ZZ::SceneType::LOADING, 99);
}

void SceneManager::TabSceneName(const std::string& sceneName) {
  RequestFixedController(sceneName, S().m_TabController, ZZ::SceneType::TAB, 50);
}

engine::Color SceneManager::ShieldColor() {
  return S().ShieldColor;
}
void SceneManager::SetShieldColor(engine::Color color) {
  S().ShieldColor = color;
}
float SceneManager::SceneAnimationTime() {
  return S().SceneAnimationTime;
}
void SceneManager::SetSceneAnimationTime(float seconds) {
  S().SceneAnimationTime = seconds;
}
float SceneManager::SceneFadeTime() {
  return S().SceneFadeTime;
}
void SceneManager::SetSceneFadeTime(float seconds) {
  S().SceneFadeTime = seconds;
}
const std::string& SceneManager::ScenePrefix() {
  return S().ScenePrefix;
}
void SceneManager::SetScenePrefix(const std::string& prefix) {
  S().ScenePrefix = prefix;
}
void SceneManager::SetIgnorePrefixScenes(const std::vector<std::string>& names) {
  S().m_IgnorePrefixList = names;
}

void SceneManager::SetCameraUI(engine::Node* camera) {
  if (camera != nullptr) S().m_CameraUI = camera;
}

void SceneManager::AddAudioListener() {
  EnsureCreated();
  S().m_SceneSupporter->SetAudioListener(true);
}

void SceneManager::RemoveAudioListener() {
  EnsureCreated();
  S().m_SceneSupporter->SetAudioListener(false);
}

bool SceneManager::HasAudioListener() {
  return S().m_SceneSupporter != nullptr && S().m_SceneSupporter->HasAudioListener();
}

bool SceneManager::ActiveShield() {
  const ManagerState& s = S();
  return (s.m_SceneTransition != nullptr && s.m_SceneTransition->Active()) || s.m_LoadingActive;
}

void SceneManager::OnLoaded(Controller* controller) {
  EnsureCreated();
  ManagerState& s = S();
  const std::string name = controller->SceneName();
  if (s.m_Scenes.contains(name)) {
    engine::Log::Error("Same key! That same key value is : {}", name);
    return;
  }
  s.m_Scenes.emplace(name, controller);
  // The new controller is already in the map, so it hears of its own arrival too, and the
  // broadcast is over before its command runs.
  for (Controller* registered : RegisteredControllers()) registered->OnAnySceneLoaded(controller);
  // Cached assets would be released here; the asset cache of the message-bus helpers does not
  // exist yet, and C++ has no garbage collector to run.
  ExcuteCommand(controller);
}

void SceneManager::OnShown(Controller* controller) {
  ManagerState& s = S();
  const ZZ::SceneType type = controller->SceneData.SceneType;
  const bool overStack =
      type == ZZ::SceneType::POPUP || type == ZZ::SceneType::VIEW || type == ZZ::SceneType::VIEW_FULL_SCREEN;
  if (overStack && s.m_SceneTransition->GetState() == SceneTransition::State::SHIELD_ON) {
    s.m_SceneTransition->ShieldOff();
  }
  if (type <= ZZ::SceneType::SCENE_CLEAR_ALL) return;  // full screens are shown when the fade-in ends
  controller->Supporter->OnShown();
  if (type == ZZ::SceneType::VIEW_FULL_SCREEN && s.m_Stack.size() >= 2) {
    // Another screen may have been opened on top while this one was still sliding in, so its own
    // position counts: in A, V, P the screen below V is A. If the controller isn't found above
    // another one, the second from the top is taken.
    auto it = std::find(s.m_Stack.begin(), s.m_Stack.end(), controller);
    Controller* below =
        it != s.m_Stack.end() && it != s.m_Stack.begin() ? *(it - 1) : s.m_Stack[s.m_Stack.size() - 2];
    below->GetNode()->SetActive(false);
    below->Supporter->OnHidden();
  }
}

void SceneManager::OnHidden(Controller* controller) {
  ManagerState& s = S();
  if (s.m_SceneTransition->GetState() == SceneTransition::State::SHIELD_ON) s.m_SceneTransition->ShieldOff();
  DropSilently(controller);
  if (s.m_Stack.empty()) return;
  // Close has already taken the hidden controller off the stack, so the last entry is the screen
  // it uncovers.
  Controller* top = s.m_Stack.back();
  top->OnFocus(true);
  // Makes up for the OnHidden that OnShown raised on the screen below when the full-screen view
  // covered it.
  if (controller->SceneData.SceneType == ZZ::SceneType::VIEW_FULL_SCREEN) top->Supporter->OnShown();
}

void SceneManager::OnFadedIn(const std::string& sceneName) {
  ManagerState& s = S();
  // The name is empty until the first LoadScene call, so a fade-in before that belongs to the
  // current controller.
  Controller* shown = sceneName.empty() ? s.m_CurrentSceneController : Find(sceneName);
  if (shown != nullptr) shown->Supporter->OnShown();
}

void SceneManager::OnFadedOut(const std::string& sceneName, bool clearAll) {
  ManagerState& s = S();
  if (clearAll) {
    while (!s.m_Stack.empty()) {
      Controller* controller = s.m_Stack.back();
      s.m_Stack.pop_back();
      DropSilently(controller);
    }
    // With the map emptied, a reload of the same scene isn't turned away by the duplicate check in
    // OnLoaded.
    s.m_Scenes.clear();
    s.m_CurrentSceneController = nullptr;
    engine::SceneSystem::LoadAsync(sceneName, engine::LoadSceneMode::Single);
  } else if (Controller* loaded = Find(sceneName)) {
    ExcuteCommand(loaded);
  } else {
    engine::SceneSystem::LoadAsync(sceneName, engine::LoadSceneMode::Additive);
  }
}

// Hands out the live vector: opening or closing a screen while iterating over it can invalidate
// the iterators.
const std::vector<Controller*>& SceneManager::Stack() {
  return S().m_Stack;
}

bool SceneManager::HasCommand(const std::string& sceneName) {
  return S().m_Command.contains(sceneName);
}

Controller* SceneManager::Find(const std::string& sceneName) {
  auto it = S().m_Scenes.find(sceneName);
  return it == S().m_Scenes.end() ? nullptr : it->second;
}

SceneTransition* SceneManager::Transition() {
  EnsureCreated();
  return S().m_SceneTransition;
}

Controller* SceneManager::LoadingController() {
  return S().m_LoadingController;
}

void SceneManager::Forget(Controller* controller) {
  ManagerState& s = S();
  // Matched by controller, not by name: when OnLoaded has refused a second copy, forgetting that
  // copy must leave the first one's entry alone.
  std::erase_if(s.m_Scenes, [controller](const auto& entry) { return entry.second == controller; });
  std::erase(s.m_Stack, controller);
  if (s.m_CurrentSceneController == controller) s.m_CurrentSceneController = nullptr;
  if (s.m_LoadingController == controller) s.m_LoadingController = nullptr;
  if (s.m_TabController == controller) s.m_TabController = nullptr;
}

void SceneManager::Shutdown() {
  ManagerState& s = S();
  // Both pointers are copied out before the reset clears them. The reset also returns the settings
  // to their defaults, such as a fade time of 0.5 s and an empty prefix.
  SceneTransition* transition = s.m_SceneTransition;
  SceneManagerSupporter* supporter = s.m_SceneSupporter;
  s = ManagerState{};  // first, so that the objects' destruction finds nothing to report to
  if (transition != nullptr) transition->GetNode()->Destroy();
  if (supporter != nullptr) supporter->GetNode()->Destroy();
  SceneUi::ResetInput();
}

void SceneManager::OnFrameworkObjectDestroyed(const engine::Component* object) {
  ManagerState& s = S();
  // After a Shutdown both pointers are null and match no object, so this returns. Otherwise the
  // first of the two objects to go resets the state, and the second finds nothing to match.
  if (object != s.m_SceneTransition && object != s.m_SceneSupporter) return;
  // Everything is being torn down (host shutdown): start afresh on the next use.
  s = ManagerState{};
}

}  // namespace ZZ
