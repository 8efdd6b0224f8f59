// The loading overlay: requested before it arrives, its two faces, and its time-out.
#include "SceneStackFixture.h"
#include "game/app/scenes/Loading.h"
#include "game/app/scenes/SceneUi.h"

namespace scenetest {
namespace {

class LoadingOverlayTest : public SceneStackTest {
 protected:
  void SetUp() override {
    SceneStackTest::SetUp();
    Scenes::RegisterLoadingScene();
  }
  // Requests the overlay, shows it and runs until it has arrived.
  Scenes::Loading* ShowOverlay() {
    ZZ::SceneManager::LoadingSceneName(Scenes::Loading::kSceneName);
    EXPECT_EQ(ZZ::SceneManager::Loading(true), nullptr);  // not loaded yet
    EXPECT_TRUE(RunUntil([] { return ZZ::SceneManager::LoadingController() != nullptr; }));
    return dynamic_cast<Scenes::Loading*>(ZZ::SceneManager::Loading(true));
  }
  // Runs frames covering a number of seconds.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(LoadingOverlayTest, ARequestMadeBeforeTheSceneArrivesIsHonouredOnArrival) {
  StartAtHome();
  Scenes::Loading* loading = ShowOverlay();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(loading->SceneData.SceneType, ZZ::SceneType::LOADING);
  EXPECT_EQ(loading->SceneData.MinDepth, 99);
  EXPECT_EQ(ZZ::SceneManager::Stack().size(), 1u);  // outside the stack
  EXPECT_TRUE(ZZ::SceneManager::ActiveShield());
  EXPECT_FALSE(ZZ::SceneUi::InputEnabled());

  ZZ::SceneManager::Loading(false);
  EXPECT_FALSE(loading->GetNode()->ActiveSelf());
  EXPECT_FALSE(ZZ::SceneManager::ActiveShield());

  // A second name request loads nothing more; the overlay survives a clear-all.
  ZZ::SceneManager::LoadingSceneName(Scenes::Loading::kSceneName);
  ZZ::SceneManager::Scene("Gameplay", true);
  ASSERT_TRUE(RunUntil([] { return Logged("Gameplay.OnShown"); }));
  EXPECT_EQ(ZZ::SceneManager::LoadingController(), loading);
  EXPECT_EQ(ZZ::SceneManager::Loading(true), loading);
  EXPECT_TRUE(loading->GetNode()->ActiveInHierarchy());
}

TEST_F(LoadingOverlayTest, ShowsTheFaceOfItsType) {
  StartAtHome();
  Scenes::Loading* loading = ShowOverlay();
  ASSERT_NE(loading, nullptr);
  loading->SetType(Scenes::LoadingType::Preloading);
  EXPECT_TRUE(loading->_preloading->ActiveSelf());
  EXPECT_FALSE(loading->_loading->ActiveSelf());
  loading->SetType(Scenes::LoadingType::Loading);
  EXPECT_FALSE(loading->_preloading->ActiveSelf());
  EXPECT_TRUE(loading->_loading->ActiveSelf());
}

TEST_F(LoadingOverlayTest, TheLoadingFormTimesOutAfterItsSecondsAndThePreloadingFormNever) {
  StartAtHome();
  Scenes::Loading* loading = ShowOverlay();
  ASSERT_NE(loading, nullptr);
  loading->SetType(Scenes::LoadingType::Loading);
  loading->SetTimeOutForLoading(15.0f);
  Seconds(14.9);
  EXPECT_TRUE(loading->GetNode()->ActiveSelf());
  Seconds(0.2);
  EXPECT_FALSE(loading->GetNode()->ActiveSelf());
  EXPECT_FALSE(ZZ::SceneManager::ActiveShield());
  EXPECT_FALSE(loading->IsTimeOutArmed());

  // Showing it again disarms a time-out left from before; the preloading form ignores one.
  ZZ::SceneManager::Loading(true);
  EXPECT_FALSE(loading->IsTimeOutArmed());
  loading->SetType(Scenes::LoadingType::Preloading);
  loading->SetTimeOutForLoading(15.0f);
  Seconds(60);
  EXPECT_TRUE(loading->GetNode()->ActiveSelf());
  EXPECT_TRUE(ZZ::SceneManager::ActiveShield());
}

}  // namespace
}  // namespace scenetest
