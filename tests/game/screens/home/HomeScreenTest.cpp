#include "game/screens/home/Home.h"

#include "tests/game/screens/popups/ScreenTestSupport.h"

#include "engine/scene/Node.h"
#include "engine/core/Routine.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"

#include <filesystem>

namespace {

using Scenes::Home;
using StringList = std::vector<std::string>;

class HomeScreenTest : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The profile the screen brings up lives in a data folder of this test.
    dataDir = std::filesystem::temp_directory_path() /
              ("home_screen_test_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(dataDir);
    engine::Application::Init(engine::ApplicationInfo{}, dataDir);
    GameManager::ResetForTests();
    StartAtRealHome();
    home = dynamic_cast<Home*>(Top());
    ASSERT_NE(home, nullptr);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    GameManager::ResetForTests();
    engine::Routines::Global().StopAll();
    std::filesystem::remove_all(dataDir);
  }
  void pressBack() {
    scenetest::PressBackKey();
    Frame();
  }
  Home* home = nullptr;
  std::filesystem::path dataDir;
};

TEST_F(HomeScreenTest, BackTwiceWithinTwoSecondsQuitsAfterTwoSecondsItWarnsAgain) {
  pressBack();
  EXPECT_EQ(UI::Toast::ShownCount(), 1);
  EXPECT_EQ(UI::Toast::LastMessage(), "Press back again to exit.");
  Frames(125);  // a little over 2 s
  pressBack();
  EXPECT_EQ(UI::Toast::ShownCount(), 2);
  EXPECT_FALSE(engine::Application::QuitRequested());
  Frames(60);
  pressBack();
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_EQ(UI::Toast::ShownCount(), 2);
}

TEST_F(HomeScreenTest, TheBackKeyOverAPopupClosesThePopupNotTheGame) {
  Click(home->SettingBtn);
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home", "Setting"}));
  pressBack();
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home"}));
  EXPECT_EQ(UI::Toast::ShownCount(), 0);
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(HomeScreenTest, ThirtyQuickLogoTapsOpenTheDebugPanelWhichSwitchesTheEnvironment) {
  for (int i = 0; i < 29; ++i) {
    Click(home->LogoBtn);
    Frames(6);
  }
  EXPECT_FALSE(home->DebugPanel->ActiveSelf());
  Click(home->LogoBtn);
  ASSERT_TRUE(home->DebugPanel->ActiveSelf());
  EXPECT_EQ(home->DebugMessage->Text(), "Current Adjust ENV: Production");
  Click(home->SandBoxBtn);
  EXPECT_FALSE(home->DebugPanel->ActiveSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("adjust_is_sand_box_env", 0), 1);
}

TEST_F(HomeScreenTest, PlayClearsTheTournamentFlagAndReplacesTheStackWithTheGame) {
  engine::PlayerPrefs::SetInt(Home::kTournamentModeKey, 1);
  Click(home->PlayBtn);
  ASSERT_TRUE(RunUntil([] { return scenetest::SceneStackTest::Logged("Gameplay.OnShown"); }));
  EXPECT_EQ(StackNames(), (StringList{"Gameplay"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Home::kTournamentModeKey, -1), 0);
}

TEST_F(HomeScreenTest, ShowsTheCacheAndTheEndedTournamentAndFollowsTheWallet) {
  EXPECT_EQ(home->PlayerName->Text(), "Player100");
  EXPECT_EQ(home->CountdownForTournamentTxt->Text(), "Tournament Over");
  EXPECT_TRUE(home->TournamentBtn->IsInteractable());
  ASSERT_NE(GameManager::ProfileService(), nullptr);
  const int before = GameManager::ProfileService()->Coin();
  GameManager::ProfileService()->AddCoin(25);
  EXPECT_EQ(home->CoinText->Text(), std::to_string(before + 25));
  // Screens of later features are not in the build: their buttons leave the stack alone (the
  // fixture's stand-in shop is, so the shop button is left out).
  for (engine::Button* button : {home->LeaderboardBtn, home->TournamentBtn, home->NameChangeBtn}) {
    Click(button);
    Settle();
    EXPECT_EQ(StackNames(), (StringList{"Home"}));
  }
}

}  // namespace
