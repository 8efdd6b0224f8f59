// The scene registry, loaded scenes, and the per-frame life-cycle passes over them.
#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A load or unload waiting for the end of a later frame.
struct SceneRequest {
  bool load = true;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::function<void(Scene&)> onLoaded;
  Scene* scene = nullptr;  // unloads: the scene to unload
  std::function<void()> onUnloaded;
  int64_t frame = 0;  // frame count when requested
};

// The unique_ptrs own the scenes; active and the scene in a request are plain pointers, so
// UnloadNow has to reset or drop them when it frees their target.
struct SceneSystemState {
  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in loading order
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::vector<SceneRequest> requests;
};

SceneSystemState& State() {
  static SceneSystemState state;
  return state;
}

// Calls one life-cycle method on every started, enabled component of an active subtree. Lists
// may grow while walking (new nodes and components wait for their Start); destroying nodes are
// skipped.
template <typename Call>
void VisitActive(Node* node, const Call& call) {
  // An inactive or dying node cuts off its whole subtree, so testing ActiveSelf on the way down
  // also leaves out nodes below an inactive parent. The walk passes on every component it reaches;
  // the callers' lambdas test onEnableCalled_ and started_.
  if (!node->ActiveSelf() || node->IsDestroying()) return;
  const auto& components = node->Components();
  // Indexing, with size() read again each turn, copes with a call that adds components, where
  // growth could invalidate an iterator.
  for (size_t i = 0; i < components.size(); ++i) call(components[i].get());
  const auto& children = node->Children();
  for (size_t i = 0; i < children.size(); ++i) VisitActive(children[i].get(), call);
}

// Walks the persistent scene first, then the loaded ones in loading order; a node's own components
// are called before those of its children.
template <typename Call>
void VisitScenes(const Call& call) {
  SceneSystemState& s = State();
  auto visitScene = [&](Scene* scene) {
    const auto& roots = scene->Roots();
    for (size_t i = 0; i < roots.size(); ++i) VisitActive(roots[i].get(), call);
  };
  if (s.persistent) visitScene(s.persistent.get());
  for (size_t i = 0; i < s.scenes.size(); ++i) visitScene(s.scenes[i].get());
}

}  // namespace

// Unloads a scene now: every root torn down, then freed; unload requests on it are answered.
void SceneSystem::UnloadNow(Scene* scene) {
  SceneSystemState& s = State();
  auto it =
      std::find_if(s.scenes.begin(), s.scenes.end(), [scene](const auto& p) { return p.get() == scene; });
  if (it == s.scenes.end()) return;
  // Taken out of the list before it is destroyed, so code run by the teardown no longer finds the
  // scene through Get, Loaded or Active.
  std::unique_ptr<Scene> owned = std::move(*it);
  s.scenes.erase(it);
  // The newest scene left takes over: with A, B and C loaded and C active, unloading C makes B
  // active.
  if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.back().get();
  owned.reset();
  // Callbacks run only after the erase, since one of them may queue a request and change the
  // vector. Dropping the requests also keeps a scene freed by a Single load from being reached
  // later through a stale pointer.
  std::vector<std::function<void()>> callbacks;
  std::erase_if(s.requests, [&](SceneRequest& r) {
    if (r.load || r.scene != scene) return false;
    if (r.onUnloaded) callbacks.push_back(std::move(r.onUnloaded));
    return true;
  });
  for (auto& callback : callbacks) callback();
}

// LoadNow lists the scene before calling this, so components woken here can already find it
// through Get. Roots are indexed because that code may add more.
void SceneSystem::ActivateLoaded(Scene* scene) {
  scene->loaded_ = true;
  const auto& roots = scene->Roots();
  for (size_t i = 0; i < roots.size(); ++i) roots[i]->ApplyActiveChange(false);
}

// Builds and activates a scene: Awake / OnEnable run for its components, then the loaded callback.
void SceneSystem::LoadNow(void* pendingRequest) {
  SceneRequest& request = *static_cast<SceneRequest*>(pendingRequest);
  SceneSystemState& s = State();
  auto found = s.builders.find(request.name);
  if (found == s.builders.end()) {
    Log::Error("Scene '{}' is no longer registered; the load is dropped", request.name);
    return;
  }
  // Comes after the builder lookup, so a dropped load leaves the current scenes alone. The
  // persistent scene is not in this list and stays.
  if (request.mode == LoadSceneMode::Single) {
    while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
  }
  auto owned = std::make_unique<Scene>(request.name);
  Scene* scene = owned.get();
  // An exception is only logged: the nodes built so far are still listed and activated below, and
  // onLoaded is still called.
  try {
    SceneBuilder builder = found->second;  // a copy: the builder may register scenes
    builder(*scene);
  } catch (const std::exception& e) {
    Log::Error("Building scene '{}' failed: {}", request.name, e.what());
  }
  s.scenes.push_back(std::move(owned));
  if (request.mode == LoadSceneMode::Single || s.active == nullptr) s.active = scene;
  ActivateLoaded(scene);
  if (request.onLoaded) request.onLoaded(*scene);
}

// Registering a name again replaces its builder. A queued load looks its builder up when it is
// carried out, so it uses the newer one.
void SceneSystem::Register(std::string name, SceneBuilder builder) {
  State().builders[std::move(name)] = std::move(builder);
}

bool SceneSystem::IsRegistered(std::string_view name) {
  const auto& builders = State().builders;
  return builders.find(name) != builders.end();
}

bool SceneSystem::LoadAsync(std::string_view name, LoadSceneMode mode, std::function<void(Scene&)> onLoaded) {
  if (!IsRegistered(name)) {
    Log::Error("Cannot load scene '{}': no scene of that name is registered", name);
    return false;
  }
  SceneRequest request;
  request.load = true;
  request.name = std::string(name);
  request.mode = mode;
  request.onLoaded = std::move(onLoaded);
  request.frame = Time::FrameCount();
  State().requests.push_back(std::move(request));
  return true;
}

// Scenes may share a name; the first in loading order that is not yet marked unloading_ is chosen.
// With two scenes of one name, the first call takes the older, the second the newer, and a third
// returns false while both wait. The mark thus allows one queued unload per scene.
bool SceneSystem::UnloadAsync(std::string_view name, std::function<void()> onDone) {
  SceneSystemState& s = State();
  Scene* scene = nullptr;
  for (const auto& candidate : s.scenes) {
    if (candidate->Name() == name && !candidate->unloading_) {
      scene = candidate.get();
      break;
    }
  }
  if (scene == nullptr) {
    Log::Warning("Cannot unload scene '{}': it is not loaded", name);
    return false;
  }
  scene->unloading_ = true;
  SceneRequest request;
  request.load = false;
  request.name = std::string(name);
  request.scene = scene;
  request.onUnloaded = std::move(onDone);
  request.frame = Time::FrameCount();
  s.requests.push_back(std::move(request));
  return true;
}

Scene* SceneSystem::Get(std::string_view name) {
  for (const auto& scene : State().scenes) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneSystem::Loaded() {
  std::vector<Scene*> loaded;
  for (const auto& scene : State().scenes) loaded.push_back(scene.get());
  return loaded;
}

// Made on first use and marked loaded directly, since it does not pass through LoadNow. It is kept
// out of scenes, so Get, Loaded and UnloadAsync do not see it.
Scene& SceneSystem::Persistent() {
  SceneSystemState& s = State();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    s.persistent->loaded_ = true;
  }
  return *s.persistent;
}

Scene* SceneSystem::Active() {
  return State().active;
}

void SceneSystem::RunFixedStep() {
  VisitScenes([](Component* c) {
    if (c->onEnableCalled_ && c->started_) c->FixedUpdate();
  });
}

void SceneSystem::RunUpdate() {
  // Runs before the walk so that components started by it get their first Update in this same
  // pass.
  detail::RunPendingStarts();
  VisitScenes([](Component* c) {
    if (c->onEnableCalled_ && c->started_) c->Update();
  });
}

void SceneSystem::RunLateUpdate() {
  VisitScenes([](Component* c) {
    if (c->onEnableCalled_ && c->started_) c->LateUpdate();
  });
}

void SceneSystem::EndFrame() {
  Routines::StepEndOfFrame();
  detail::RunPendingDestroys();
  // Requests made during an earlier frame are carried out now, in the order they were made.
  SceneSystemState& s = State();
  const int64_t frame = Time::FrameCount();
  while (true) {
    // A request made in frame 10 fails 10 < 10 and waits for the EndFrame of frame 11. Requests
    // queued by callbacks in this loop carry the current frame, so they wait too and the loop
    // ends. The search starts over each turn because callbacks may have changed the vector.
    auto due = std::find_if(s.requests.begin(), s.requests.end(),
                            [frame](const SceneRequest& r) { return r.frame < frame; });
    if (due == s.requests.end()) break;
    SceneRequest request = std::move(*due);
    s.requests.erase(due);
    if (request.load) {
      LoadNow(&request);
    } else {
      UnloadNow(request.scene);
      // The request has already left the queue, so UnloadNow could not find and answer it.
      if (request.onUnloaded) request.onUnloaded();
    }
  }
}

// The broadcasts do not test started_, so an enabled component still waiting for its Start is told
// too.
void SceneSystem::BroadcastPause(bool paused) {
  VisitScenes([paused](Component* c) {
    if (c->onEnableCalled_) c->OnApplicationPause(paused);
  });
}

void SceneSystem::BroadcastFocus(bool focused) {
  VisitScenes([focused](Component* c) {
    if (c->onEnableCalled_) c->OnApplicationFocus(focused);
  });
}

void SceneSystem::BroadcastQuit() {
  VisitScenes([](Component* c) {
    if (c->onEnableCalled_) c->OnApplicationQuit();
  });
}

void SceneSystem::ForEachRoot(const std::function<void(Node&)>& visit) {
  SceneSystemState& s = State();
  auto visitScene = [&](Scene* scene) {
    const auto& roots = scene->Roots();
    for (size_t i = 0; i < roots.size(); ++i) {
      if (!roots[i]->IsDestroying()) visit(*roots[i]);
    }
  };
  if (s.persistent) visitScene(s.persistent.get());
  for (size_t i = 0; i < s.scenes.size(); ++i) visitScene(s.scenes[i].get());
}

void SceneSystem::Shutdown() {
  SceneSystemState& s = State();
  // Cleared first, so queued loads do not run and the callbacks of queued unloads are dropped
  // instead of being called by UnloadNow.
  s.requests.clear();
  while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
  s.active = nullptr;
  s.persistent.reset();
  detail::RunPendingDestroys();  // detached nodes that were destroyed are torn down
}

}  // namespace engine
