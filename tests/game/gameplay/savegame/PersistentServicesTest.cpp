// The saver, the saved-game service and the profile running inside the engine's frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Application.h"
#include "engine/storage/Files.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/storage/EncryptionUtil.h"
#include "game/app/storage/StorageTestSupport.h"
#include "game/gameplay/savegame/DelaySaver.h"
#include "game/gameplay/savegame/GameDataService.h"

namespace {

// A data folder, stored settings and a clean engine driven at 60 frames per second.
class PersistentServicesTest : public mosaro_test::TempFolderTest {
 protected:
  // The engine's scenes, routines and clock are global, so leftovers of an earlier test are
  // removed before the engine is pointed at this test's folder. The base call comes first because
  // it provides dir.
  void SetUp() override {
    TempFolderTest::SetUp();
    engine::SceneSystem::Shutdown();
    engine::Routines::Global().StopAll();
    engine::FrameClock::Reset();
    engine::Time::SetTimeScale(1.0f);
    engine::Application::Init(engine::ApplicationInfo{}, dir);
  }
  // Scenes and routines end before the base class cleans up the folder they may still use, and the
  // time scale is reset because a test may have stopped it.
  void TearDown() override {
    engine::SceneSystem::Shutdown();
    engine::Routines::Global().StopAll();
    engine::Time::SetTimeScale(1.0f);
    TempFolderTest::TearDown();
  }
  // Runs frames for the given seconds of unscaled time.
  void RunFor(double seconds) {
    // Whole frames: 0.1 s is 6 frames, 28.5 s is 1710. Frame times are computed from the frame
    // number, so rounding to microseconds does not add up over a long run.
    const int64_t last = frame + std::llround(seconds * 60.0);
    while (frame < last) engine::RunFrame(std::llround(static_cast<double>(frame++) * 1e6 / 60.0));
  }
  // Counts on across RunFor calls, so engine time continues where the last call stopped.
  int64_t frame = 0;
};

TEST_F(PersistentServicesTest, DelaySaverWaits30SecondsSurvivesSceneLoadsAndFlushesOnPause) {
  int saves = 0;
  DelaySaver* saver = DelaySaver::Create("ZDelaySaver_ProfileData", [&] { ++saves; });
  EXPECT_EQ(engine::SceneSystem::Persistent().Find("ZDelaySaver_ProfileData"), saver->GetNode());
  engine::SceneSystem::Register("Other", [](engine::Scene& scene) { scene.CreateRoot("Thing"); });
  // A Single load replaces the ordinary scenes; the saver sits in the persistent one, so the
  // pointer stays usable.
  ASSERT_TRUE(engine::SceneSystem::LoadAsync("Other", engine::LoadSceneMode::Single));
  RunFor(0.1);

  saver->DelaySave();
  RunFor(1);
  engine::Time::SetTimeScale(0.0f);  // a paused game stops scaled time, not the saver
  saver->DelaySave();
  // The second request does not restart the wait: 29.5 s after the first nothing is written, and
  // at 30.5 s the save has happened.
  RunFor(28.5);
  EXPECT_EQ(saves, 0);
  RunFor(1);
  EXPECT_EQ(saves, 1);

  saver->DelaySave();
  RunFor(2);
  engine::SceneSystem::BroadcastPause(true);
  EXPECT_EQ(saves, 2);
  engine::SceneSystem::BroadcastPause(false);
  // Longer than the delay, to show that the pause used up the pending save and left no second one.
  RunFor(40);
  EXPECT_EQ(saves, 2);

  saver->DelaySave();
  engine::SceneSystem::BroadcastQuit();  // requested in this very frame: still written
  EXPECT_EQ(saves, 3);
}

TEST_F(PersistentServicesTest, GameDataServiceSavesOnPauseAndQuitThroughItsHook) {
  GameDataService* service = GameDataService::CreateIns();
  EXPECT_EQ(engine::SceneSystem::Persistent().Find("GameDataService"), service->GetNode());
  EXPECT_FALSE(service->HasSaved());
  int calls = 0;
  // The score tells which save wrote the record: 10 for the first call, 20 for the second. The
  // hook refers to a local variable while the service lives on in the persistent scene, so it must
  // be cleared before the test ends.
  service->OnSaving = [&](GameData& data) {
    ++calls;
    data.HasSaved = true;
    data.Score = 10 * calls;
  };
  RunFor(0.1);
  engine::SceneSystem::BroadcastPause(true);
  engine::SceneSystem::BroadcastPause(false);  // resuming saves nothing
  EXPECT_EQ(calls, 1);
  // A new helper reads the stored record, not the service's own copy.
  EXPECT_EQ(SaveGameHelper().Get().Score, 10);
  engine::SceneSystem::BroadcastQuit();
  EXPECT_EQ(SaveGameHelper().Get().Score, 20);

  // The game screen is hidden: no hook, the record is stored as it is.
  service->OnSaving = nullptr;
  service->ClearGameData();
  EXPECT_FALSE(SaveGameHelper().Get().HasSaved);
  // Clearing resets the saved flag but keeps the score; a call to the hook would have made it 30.
  EXPECT_EQ(SaveGameHelper().Get().Score, 20);
}

TEST_F(PersistentServicesTest, GameDataServiceMovesTheOlderFileAtCreation) {
  const nlohmann::json older = {{"HasSaved", true}, {"Score", 77}};
  ASSERT_TRUE(
      engine::files::WriteAtomic(dir / "2749942636713470", ZUserData::EncryptionUtil::Encrypt(older.dump())));
  // The older file must exist before this call, since the move happens during creation.
  GameDataService* service = GameDataService::CreateIns();
  EXPECT_TRUE(service->HasSaved());
  EXPECT_EQ(service->GetGameData().Score, 77);
  EXPECT_FALSE(std::filesystem::exists(dir / "2749942636713470"));
}

TEST_F(PersistentServicesTest, ProfileWritesItsFileOnQuitAndStartsUp) {
  // Declared before the profile, which is given its address, so the bus is destroyed after it.
  ZMBus::MessageBus bus;
  Profile::ProfileService profile(&bus);
  const auto file = dir / "3421869983870292";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_NE(engine::SceneSystem::Persistent().Find("ZDelaySaver_ProfileData"), nullptr);

  const engine::RoutineHandle init = engine::Routines::Global().Start(profile.Init());
  RunFor(0.05);
  // Init spreads over frames: still running after 3, finished after 9.
  EXPECT_TRUE(engine::Routines::Global().IsRunning(init));
  RunFor(0.1);
  EXPECT_FALSE(engine::Routines::Global().IsRunning(init));

  profile.AddCoin(15);
  RunFor(1);
  // Just 1 s has passed since the coins were added, well inside the 30 s delay, so the write comes
  // from quitting. A new profile starts with 100 coins, hence 115.
  engine::SceneSystem::BroadcastQuit();
  const auto json =
      nlohmann::json::parse(ZUserData::EncryptionUtil::Decrypt(engine::files::ReadAll(file).value()));
  EXPECT_EQ(json["Coins"], 115);
}

}  // namespace
