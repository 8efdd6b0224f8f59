// Scenes: named sets of root nodes, built by registered builders and loaded single or additive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// One loaded scene: a name and its root nodes.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& Name() const { return name_; }
  // Creates a root node in this scene.
  Node* CreateRoot(std::string name);
  // Moves a node into this scene as a root.
  Node* AddRoot(std::unique_ptr<Node> node);
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  // A root by name, or a node by path "Root/child/..."; nullptr when absent.
  Node* Find(std::string_view path) const;
  // Whether loading has finished.
  bool IsLoaded() const { return loaded_; }

 private:
  friend class SceneSystem;
  friend class Node;
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
  bool loaded_ = false;
  bool unloading_ = false;  // an unload was requested
};

// How a load treats the scenes already loaded.
enum class LoadSceneMode { Single, Additive };

// Builds the content of a scene into an empty Scene.
using SceneBuilder = std::function<void(Scene&)>;

// The registry of scene builders and the loaded scenes. Loads and unloads finish on a later frame.
class SceneSystem {
 public:
  // Registers (or replaces) the builder of a scene name.
  static void Register(std::string name, SceneBuilder builder);
  // Whether a scene name has a builder.
  static bool IsRegistered(std::string_view name);
  // Starts loading a scene; it is built and reported loaded on a later frame. Single mode unloads
  // every other scene first (nodes marked DontDestroyOnLoad survive). An unknown name logs an error
  // and returns false; nothing else happens.
  static bool LoadAsync(std::string_view name, LoadSceneMode mode, std::function<void(Scene&)> onLoaded = {});
  // Starts unloading a loaded scene; its nodes are destroyed and onDone runs on a later frame.
  // Returns false when no scene of that name is loaded.
  static bool UnloadAsync(std::string_view name, std::function<void()> onDone = {});
  // A loaded scene by name, or nullptr.
  static Scene* Get(std::string_view name);
  // Loaded scenes in loading order (the keep-alive scene excluded).
  static std::vector<Scene*> Loaded();
  // The scene that holds DontDestroyOnLoad nodes.
  static Scene& Persistent();
  // The scene new root nodes go to when none is named (the last loaded single scene).
  static Scene* Active();

  // --- frame loop (called by the host) ---
  // Runs the life-cycle calls of one frame for every loaded scene: fixed steps, Start, Update,
  // routines after Update, LateUpdate.
  static void RunFixedStep();
  static void RunUpdate();
  static void RunLateUpdate();
  // End of frame: routines waiting for it, deferred destroys, pending loads and unloads.
  static void EndFrame();
  // Delivers application events to every active and enabled component.
  static void BroadcastPause(bool paused);
  static void BroadcastFocus(bool focused);
  static void BroadcastQuit();
  // Visits every root node of every loaded scene (persistent first), e.g. to draw.
  static void ForEachRoot(const std::function<void(Node&)>& visit);
  // Destroys every scene and node at once (host shutdown, tests).
  static void Shutdown();

 private:
  // Unloads a scene at once (its nodes get OnDisable and OnDestroy) and answers unloads waiting on it.
  static void UnloadNow(Scene* scene);
  // Marks a built scene loaded and sends Awake / OnEnable below its roots.
  static void ActivateLoaded(Scene* scene);
  // Carries out one load request (an internal record of SceneSystem.cpp).
  static void LoadNow(void* request);
};

}  // namespace engine
