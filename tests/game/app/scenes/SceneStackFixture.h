// Fake screens that record their events, and a fixture that steps the engine frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/Controller.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/app/scenes/SceneAnimation.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneTransition.h"

namespace scenetest {

// Every event of every fake screen, in order.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A screen that records each call the stack makes on it. OnShown and OnHidden note " shield" when
// the shield or the overlay was still up at that moment.
class FakeScreen : public ZZ::Controller {
 public:
  explicit FakeScreen(std::string name) : name_(std::move(name)) {}
  std::string SceneName() const override { return name_; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override {
    Log().push_back(name_ + ".OnActive(" + (data ? "data" : "none") + ")");
    lastData = data;
  }
  void OnFocus(bool isFocus) override {
    Log().push_back(name_ + ".OnFocus(" + (isFocus ? "true" : "false") + ")");
  }
  void OnShown() override {
    Log().push_back(name_ + ".OnShown" + (ZZ::SceneManager::ActiveShield() ? " shield" : ""));
  }
  void OnHidden() override {
    Log().push_back(name_ + ".OnHidden" + (ZZ::SceneManager::ActiveShield() ? " shield" : ""));
  }
  void OnAnySceneLoaded(ZZ::Controller* c) override {
    Log().push_back(name_ + ".OnAnySceneLoaded(" + c->SceneName() + ")");
  }
  void OnKeyBack() override {
    Log().push_back(name_ + ".OnKeyBack");
    ZZ::Controller::OnKeyBack();
  }

  std::shared_ptr<ZZ::Data> lastData;  // data of the last activation

 private:
  std::string name_;
};

// A show / hide animation that takes a few frames, like a slide.
class FakeSlide : public ZZ::SceneAnimation {
 public:
  static constexpr int kFrames = 3;
  void HideBeforeShowing() override { Log().push_back(Name() + ".HideBeforeShowing"); }
  void Show(bool) override { Begin(true); }
  void Hide(bool) override { Begin(false); }
  void Update() override {
    if (framesLeft_ <= 0 || --framesLeft_ > 0) return;
    Log().push_back(Name() + (showing_ ? ".SlideInEnd" : ".SlideOutEnd"));
    if (showing_) {
      OnShown();
    } else {
      OnHidden();
    }
  }

 private:
  std::string Name() const { return target->SceneName(); }
  void Begin(bool show) {
    showing_ = show;
    framesLeft_ = kFrames;
    Log().push_back(Name() + (show ? ".SlideIn" : ".SlideOut"));
  }
  bool showing_ = true;
  int framesLeft_ = 0;
};

// How a fake screen scene is built.
struct FakeSceneOptions {
  bool animated = false;  // with a FakeSlide
  int canvases = 0;       // canvases with sorting orders 5, 3, 7, ... (when the UI layer has them)
};

// Canvases under a scene root, with sorting orders 5, 3, 7, 3, ... so that sorting shows.
std::vector<engine::Canvas*> MakeFakeCanvases(engine::Node& root, int count);
// Expects a screen's canvases to be numbered from a depth in the order of their old orders.
void ExpectCanvasOrdersFrom(ZZ::Controller& controller, int depth);
// Runs one engine frame at a time (input first, as the host does).
void RunEngineFrame(int64_t unscaledNowMicros);
// Queues the back key for the next frame.
void PressBackKey();
// Registers a fake screen scene under a name.
void RegisterFakeScene(const std::string& name, FakeSceneOptions options = {});
// The registered fake controller of a scene, or none.
FakeScreen* Screen(const std::string& name);

// Resets engine and stack, registers "Home" (first scene), "Setting", "Pause" (animated views),
// "Gameplay", "Tutorial", "Shop" (animated, for full-screen), "YesNo" (animated popup, 2 canvases).
class SceneStackTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs one frame of 1/60 s.
  void Frame();
  // Runs n frames.
  void Frames(int n);
  // Runs frames until the predicate holds (at most maxFrames); false when it never held.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 600);
  // Loads "Home" as the first scene and runs until it is shown; clears the log.
  void StartAtHome();
  // Whether the log holds a line.
  static bool Logged(const std::string& line);
  // The log from the first line equal to `from` (the whole log when empty).
  static std::vector<std::string> LogFrom(const std::string& from);

  int64_t nowMicros_ = 0;
};

}  // namespace scenetest
