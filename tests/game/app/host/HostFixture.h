// A clean engine with a host built from a test build configuration, a platform whose readiness the
// test releases, and a remote-configuration service the test answers.
#pragma once

#include "engine/scene/FrameTestSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/app/host/SelkanApp.h"
#include "game/monetization/config/FakeRemoteConfigService.h"
#include "platform/analytics/AnalyticsPlatform.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hosttest {

// The build configuration of the tests; `extra` lines are added at the end of their section.
inline std::string TestConfigs(bool fpsCounter, bool usingFlurry) {
  return std::string("[General]\nenable_fps_counter = ") + (fpsCounter ? "true" : "false") +
         "\nfps_update_interval = 1.0\n"
         "[Analytics]\nfb_app_id = 42\nduration_session_timeout = 900\n"
         "[Ad]\nmax_sdk_key = k\nandroid_max_banner_ad_id = banner1\nandroid_max_interstitial_ad_id = inter1\n"
         "android_max_app_open_ad_id = open1\nenable_padding_banner = false\nuse_adaptive_banner = true\n"
         "ios_hide_banner_ad_when_app_low_perf = false\ntest_devices = a;;b\n"
         "[RemoteConfigs]\nduration_cache_expired = 3600\nduration_retry_next_fetch = 60\nauto_run_first_fetch = true\n"
         "[SGS]\nfirebase_project_id = p\nsgs_root_api = http://127.0.0.1:1/\nsgs_user_name = u\nsgs_password =\n"
         "max_retry_count = 3\ntime_to_next_register = 86400\n"
         "[Feedback]\napi_endpoint = http://127.0.0.1:1/feedback\n"
         "[PerformanceMonitor]\ntrace_enabled = false\n"
         "[Adjust]\nandroid_track_enabled = true\nevent_names = a\nandroid_app_token = t\nandroid_event_tokens = x\n"
         "[Flurry]\nusing_flurry = " +
         (usingFlurry ? "true" : "false") + "\nandroid_api_key = f\n";
}

// Engine, resources, platform and service of one host test.
class HostFixture : public enginetest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets = std::filesystem::temp_directory_path() /
             ("mosaro_host_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(assets);
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assets);
    WriteConfigs(TestConfigs(true, true));
    engine::PlayerPrefs::DeleteAll();
    auto& env = Selkan::GameOps::SelkanApp::Env();
    env.analytics = &platform;
    env.remoteService = &service;
    env.apiLevel = [] { return 30; };
  }
  void TearDown() override {
    engine::SceneSystem::Shutdown();
    Selkan::GameOps::SelkanApp::Env() = {};
    engine::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(assets);
    engine::PlayerPrefs::DeleteAll();
    EngineFixture::TearDown();
  }
  void WriteConfigs(const std::string& text) { std::ofstream(assets / "app_configs.txt") << text; }

  // Creates a host object the way the entrance does.
  Selkan::GameOps::SelkanApp* CreateHost(const char* name = "SelkanApp") {
    engine::Node* node = engine::SceneSystem::Persistent().CreateRoot(name);
    return node->AddComponent<Selkan::GameOps::SelkanApp>();
  }
  // Delivers the platform's answer (held until now).
  void ReleasePlatform() {
    auto now = std::move(held);
    held.clear();
    for (auto& action : now) action();
  }

  std::filesystem::path assets;
  std::filesystem::path previousRoot;
  std::vector<std::function<void()>> held;
  platform::analytics::LocalAnalyticsPlatform platform{platform::analytics::DependencyStatus::Available,
                                                        [this](std::function<void()> a) { held.push_back(std::move(a)); }};
  testutil::FakeRemoteConfigService service;
};

}  // namespace hosttest
