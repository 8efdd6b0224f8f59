/*
 * Carries out the opening of a screen once its controller exists. AddCommand files the wanted way
 * of opening under the scene name; ExcuteCommand looks it up, stacks the controller, activates it
 * and applies the effects of its scene type. They share the single ManagerState behind S(), and
 * EnsureCreated has to run before a command that fades in, because it creates the transition used
 * there.
 */
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/app/scenes/Controller.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneManagerState.h"
#include "game/app/scenes/SceneResources.h"
#include "game/app/scenes/SceneStackDump.h"
#include "game/app/scenes/SceneTransition.h"

namespace ZZ::detail {

ManagerState& S() {
  // Allocated once and never deleted, so the state can still be reached while other static objects
  // are destroyed at exit.
  static auto* state = new ManagerState;
  return *state;
}

void EnsureCreated() {
  ManagerState& s = S();
  if (s.created) return;
  // Set before the parts are created, so a nested call during their creation returns at once.
  s.created = true;
  s.m_SceneTransition = CreateSceneTransition();
  s.m_SceneSupporter = CreateSceneManagerSupporter();
  RegisterSceneStackDump();
}

bool AddCommand(const std::string& name, ZZ::SceneData command) {
  // The first command wins: a second one for the same name is logged and refused while the first
  // is still pending.
  auto [it, inserted] = S().m_Command.try_emplace(name, std::move(command));
  if (!inserted) engine::Log::Error("Same key! That same key value is : {}", name);
  return inserted;
}

// Returns a copy, so a handler called while looping over it may add or remove entries in m_Scenes
// without breaking the loop.
std::vector<Controller*> RegisteredControllers() {
  std::vector<Controller*> out;
  out.reserve(S().m_Scenes.size());
  for (const auto& [name, controller] : S().m_Scenes) out.push_back(controller);
  return out;
}

// Runs the hidden callbacks directly through the supporter, with no animation and no report to
// SceneManager. The controller needs its Supporter set.
void DropSilently(Controller* controller) {
  controller->OnFocus(false);
  controller->GetNode()->SetActive(false);
  controller->Supporter->OnHidden();
}

namespace {

// Activates a controller with a command (store, place, OnActive, focus, depth, camera, show).
void ActivateController(Controller* controller, const ZZ::SceneData& command) {
  controller->SceneData = command;
  controller->GetNode()->SetAnchoredPosition({command.Position.x, command.Position.y});
  controller->Supporter->OnActive(command.Data);
  controller->OnFocus(true);
  controller->Supporter->ResortDepth(command.MinDepth);
  if (S().m_CameraUI != nullptr) controller->Supporter->AssignCameraUI(S().m_CameraUI);
  // Comes last because a show without animation may report back before it returns; data, focus and
  // depth must be in place by then.
  controller->Supporter->Show(command.HasAnimation);
}

// A SCENE replaces what was below it: every other controller is hidden but stays loaded.
void HideOlderStack() {
  auto& stack = S().m_Stack;
  if (stack.size() < 2) return;
  Controller* top = stack.back();
  // The new top is set aside while the rest is emptied from the top down. For A, B, C, first B and
  // then A is switched off and told, leaving only C. Each is popped before its callbacks run, so
  // they no longer find it on the stack.
  stack.pop_back();
  while (!stack.empty()) {
    Controller* older = stack.back();
    stack.pop_back();
    older->GetNode()->SetActive(false);
    older->Supporter->OnHidden();
  }
  stack.push_back(top);
}

// Makes a loaded controller the fixed overlay of its kind, kept across scene changes.
void AdoptFixedController(Controller* controller, Controller*& slot, bool wantedActive) {
  slot = controller;
  // ExcuteCommand has just switched the node on; the wanted state has the last word, so an overlay
  // no longer wanted stays out of sight.
  controller->GetNode()->SetActive(wantedActive);
  controller->Supporter->DestroyEventSystem();
  engine::Node* root = controller->GetNode();
  while (root->Parent() != nullptr) root = root->Parent();
  root->DontDestroyOnLoad();
}

// What the type of a command does once the controller is activated.
void ApplySceneType(Controller* controller, ZZ::SceneType type) {
  ManagerState& s = S();
  ControllerSupporter* supporter = controller->Supporter;
  switch (type) {
    case ZZ::SceneType::DEFAULT:
    case ZZ::SceneType::SCENE_CLEAR_ALL:
      s.m_SceneTransition->FadeInScene();
      s.m_CurrentSceneController = controller;
      s.m_CurrentSceneName = controller->SceneName();
      supporter->ActiveEventSystem(true);
      break;
    case ZZ::SceneType::SCENE: {
      s.m_SceneTransition->FadeInScene();
      // With no screen in charge (a clear-all still loading) there is nothing to take over, and
      // giving up its own claim would leave the game without input.
      if (s.m_CurrentSceneController != nullptr && s.m_CurrentSceneController != controller) {
        // Its own claim is dropped and then overwritten by what the current screen held. The
        // dispatcher itself is not switched here, only its holder changes.
        supporter->DestroyEventSystem();
        supporter->ReplaceEventSystem(s.m_CurrentSceneController);
      } else {
        supporter->ActiveEventSystem(true);
      }
      s.m_CurrentSceneController = controller;
      s.m_CurrentSceneName = controller->SceneName();
      HideOlderStack();
      break;
    }
    case ZZ::SceneType::POPUP:
      supporter->CreateShields();
      supporter->DestroyEventSystem();
      break;
    case ZZ::SceneType::VIEW:
    case ZZ::SceneType::VIEW_FULL_SCREEN:
      supporter->DestroyEventSystem();
      break;
    case ZZ::SceneType::LOADING:
      AdoptFixedController(controller, s.m_LoadingController, s.m_LoadingActive);
      break;
    case ZZ::SceneType::TAB:
      AdoptFixedController(controller, s.m_TabController, s.m_TabActive);
      break;
  }
}

}  // namespace

void ExcuteCommand(Controller* controller) {
  ManagerState& s = S();
  controller->GetNode()->SetActive(true);
  const std::string name = controller->SceneName();
  auto it = s.m_Command.find(name);
  if (it != s.m_Command.end()) {
    // A copy, since the callbacks run during activation may change m_Command and leave a reference
    // into it dangling. For the same reason the entry is later erased by name and not through the
    // iterator.
    const ZZ::SceneData command = it->second;
    if (command.InStack) {
      // The old top loses focus before the new controller is pushed and gains it. A command
      // outside the stack skips both steps.
      if (!s.m_Stack.empty()) s.m_Stack.back()->OnFocus(false);
      s.m_Stack.push_back(controller);
    }
    ActivateController(controller, command);
    ApplySceneType(controller, command.SceneType);
    s.m_Command.erase(name);
  } else {
    // A scene that arrives without a command is treated as a plain main screen with default
    // settings and no opener's data.
    s.m_Stack.push_back(controller);
    ActivateController(controller, ZZ::SceneData{});
    ApplySceneType(controller, ZZ::SceneType::DEFAULT);
  }
  for (Controller* registered : RegisteredControllers()) registered->OnAnySceneActivated(controller);
}

}  // namespace ZZ::detail
