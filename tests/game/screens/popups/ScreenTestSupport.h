// A scene-stack fixture with our real popups and home screen registered over the fake screens.
#pragma once

#include "tests/game/app/scenes/SceneStackFixture.h"

#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "game/app/scenes/SceneManager.h"
#include "game/screens/home/Home.h"
#include "game/screens/popups/DeviceCalls.h"
#include "game/screens/popups/PopupScenes.h"
#include "game/screens/popups/Toast.h"
#include "platform/device/UrlOpener.h"

namespace screentest {

// Starts on the fake "Home" (or the real one with realHome) with the real popups registered.
class ScreenTest : public scenetest::SceneStackTest {
 protected:
  void SetUp() override {
    scenetest::SceneStackTest::SetUp();
    Scenes::Popups::RegisterGeneralPopupScenes();
    UI::Toast::ResetForTests();
    UI::Device::ResetForTests();
    engine::Application::ResetQuit();
    // Links reach the device's opener, which records them here instead of starting a browser.
    platform::device::UrlOpener::SetOpener([this](const char* url) {
      systemOpened.emplace_back(url);
      return true;
    });
  }
  void TearDown() override {
    platform::device::UrlOpener::SetOpener(nullptr);
    scenetest::SceneStackTest::TearDown();
  }

  std::vector<std::string> systemOpened;  // links handed to the system's opener

  // Starts at the real home screen and runs until its shown event.
  void StartAtRealHome() {
    Scenes::RegisterHomeScene();
    engine::SceneSystem::LoadAsync("Home", engine::LoadSceneMode::Single);
    ASSERT_TRUE(RunUntil([] { return ZZ::SceneManager::Top() != nullptr && !ZZ::SceneManager::ActiveShield(); }));
    Frames(2);
  }

  // Opens a view and runs until it is on top with no transition running.
  template <typename T>
  T* OpenView(const std::string& name, std::shared_ptr<ZZ::Data> data = nullptr) {
    ZZ::SceneManager::View(name, false, true, std::move(data));
    RunUntil([&name] { return Top() != nullptr && Top()->SceneName() == name && !ZZ::SceneManager::ActiveShield(); });
    return dynamic_cast<T*>(Top());
  }

  // Runs until no transition is running.
  void Settle() {
    RunUntil([] { return !ZZ::SceneManager::ActiveShield(); });
    Frames(2);
  }

  // Clicks a button the way the pointer would: only while it is interactable.
  static void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    if (button->IsInteractable()) button->onClick.Invoke();
  }

  static ZZ::Controller* Top() { return ZZ::SceneManager::Top(); }
  static std::vector<std::string> StackNames() {
    std::vector<std::string> names;
    for (const ZZ::Controller* c : ZZ::SceneManager::Stack()) names.push_back(c->SceneName());
    return names;
  }
};

}  // namespace screentest
