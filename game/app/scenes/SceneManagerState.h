// The scene stack's state and the steps that run a command; shared by the manager's files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/app/scenes/SceneType.h"

namespace engine {
class Node;
}

namespace ZZ {

class Controller;
class SceneTransition;
class SceneManagerSupporter;

namespace detail {

// Everything the manager keeps between calls.
struct ManagerState {
  std::map<std::string, Controller*, std::less<>> m_Scenes;     // every loaded screen scene
  std::map<std::string, ZZ::SceneData, std::less<>> m_Command;  // commands waiting for their scene
  std::vector<Controller*> m_Stack;                             // bottom first
  std::vector<std::string> m_IgnorePrefixList;
  SceneTransition* m_SceneTransition = nullptr;
  SceneManagerSupporter* m_SceneSupporter = nullptr;
  Controller* m_CurrentSceneController = nullptr;
  std::string m_CurrentSceneName;
  Controller* m_LoadingController = nullptr;
  bool m_LoadingActive = false;
  Controller* m_TabController = nullptr;
  bool m_TabActive = false;
  engine::Node* m_CameraUI = nullptr;
  engine::Color ShieldColor{0.235f, 0.235f, 0.235f, 0.5f};
  float SceneAnimationTime = 0.283f;
  float SceneFadeTime = 0.5f;
  std::string ScenePrefix;
  bool created = false;
};

// The manager's state (never destroyed: scenes torn down at process exit still report to it).
ManagerState& S();
// Creates the shield and the supporter objects on first use.
void EnsureCreated();
// Files a command; a name that already has one keeps the older command (false then).
bool AddCommand(const std::string& name, ZZ::SceneData command);
// Copies of the registered controllers, so that a broadcast survives registrations it causes.
std::vector<Controller*> RegisteredControllers();
// Takes a controller off screen without animation: focus lost, object off, hidden event.
void DropSilently(Controller* controller);
// Runs the waiting command of a loaded scene (or treats it as the first scene when none waits).
void ExcuteCommand(Controller* controller);

}  // namespace detail
}  // namespace ZZ
