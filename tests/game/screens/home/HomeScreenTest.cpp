#include "game/screens/home/Home.h"

#include "tests/game/screens/popups/ScreenTestSupport.h"
#include "tests/game/app/catalog/CatalogTestSupport.h"

#include "engine/scene/Node.h"
#include "engine/core/Routine.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "engine/ui/Image.h"
#include "game/app/catalog/DataService.h"
#include "game/gameplay/themes/ThemeLook.h"
#include "game/screens/home/HomeCloudCache.h"
#include "game/screens/popups/PopupKit.h"
#include "game/screens/popups/SettingPopup.h"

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
  catalogtest::ShippedAssetsScope assets;  // the catalogue and the sprites of the build
  Home* home = nullptr;
  std::filesystem::path dataDir;
};

TEST_F(HomeScreenTest, BackTwiceWithinTwoSecondsQuitsAfterTwoSecondsItWarnsAgain) {
  pressBack();
  Frame();  // the overlay draws the queued toast on its next update
  EXPECT_EQ(UI::Toast::ShownCount(), 1);
  EXPECT_EQ(UI::Toast::LastMessage(), "Press back again to exit.");
  Frames(125);  // a little over 2 s
  pressBack();
  Frame();
  EXPECT_EQ(UI::Toast::ShownCount(), 2);
  EXPECT_FALSE(engine::Application::QuitRequested());
  Frames(60);
  pressBack();
  Frame();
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

// The view is drawn from the catalogue theme and redrawn on both theme topics while shown.
TEST_F(HomeScreenTest, TheViewFollowsTheCatalogueThemeAndTheColourMode) {
  ASSERT_TRUE(RunUntil([] {
    const Data::DataService* catalogue = GameManager::DataService();
    return catalogue != nullptr && catalogue->IsLoaded();
  }));
  Frames(2);
  Profile::ProfileService* profile = GameManager::ProfileService();
  Data::DataService* catalogue = GameManager::DataService();
  struct Case {
    const char* theme;
    bool night;
    const char* shownLayer;  // the background layer on show ("" for the plain colour only)
  };
  // One theme of each background type, in both modes; the last case goes back to day mode.
  const Case cases[] = {{"theme_010", false, ""},     {"theme_010", true, ""},       {"theme_002", true, "Bg"},
                        {"theme_004", false, "BgOverlay"}, {"theme_012", true, "BgFull"}, {"theme_012", false, "BgFull"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.theme) + (c.night ? " night" : " day"));
    profile->AddFreeTheme(c.theme);
    profile->SetTheme(c.theme);
    profile->SwitchThemeColor(!c.night);
    const Data::Theme* theme = catalogue->GetThemeById(c.theme);
    ASSERT_NE(theme, nullptr);
    const Themes::ThemeLook look(*theme, c.night ? Profile::EThemeColor::Night : Profile::EThemeColor::Light);
    EXPECT_EQ(home->ShownThemeId(), c.theme);
    EXPECT_EQ(home->ShownNight(), c.night);
    EXPECT_EQ(home->BgColor->GetColor(), look.BackgroundColor());
    EXPECT_EQ(home->CoinText->GetColor(), look.HomeTextColor());
    EXPECT_EQ(home->Logo->GetColor(), look.HomeLogoColor());
    EXPECT_EQ(UI::Kit::ButtonFace(*home->PlayBtn)->GetColor(), theme->UIColor.HomePlay);
    EXPECT_EQ(UI::Kit::ButtonFace(*home->PlayBtn)->Sprite(), theme->UIColor.SpriteHomePlay);
    for (engine::UiImage* layer : {home->Bg, home->BgOverlay, home->BgFull}) {
      const bool shown = layer->GetNode()->Name() == c.shownLayer;
      EXPECT_EQ(layer->GetNode()->ActiveSelf(), shown) << layer->GetNode()->Name();
      if (shown) {
        EXPECT_EQ(layer->Sprite(), theme->Background.SpriteBackground);
      }
    }
  }
  // The neon theme's logo is white even where its texts would not be.
  EXPECT_EQ(home->Logo->GetColor(), engine::Color::White());

  // Hidden, the screen no longer listens; shown again, it catches up.
  Click(home->SettingBtn);
  Settle();
  profile->SetTheme("theme_010");
  auto* setting = dynamic_cast<Scenes::Popups::SettingPopup*>(Top());
  ASSERT_NE(setting, nullptr);
  Click(setting->CloseBtn);
  Settle();
  EXPECT_EQ(home->ShownThemeId(), "theme_010");
}

// Captions stay legible on any theme's button colour.
TEST(HomeReadableCaptions, WhiteOrInkWhicheverReadsAtFourAndAHalfToOne) {
  const char* faces[] = {"3D8BFD", "FF2E97", "8EA8FF", "E8A317", "00E5FF", "39FF14", "1B2038", "C83A33"};
  for (const char* hex : faces) {
    const engine::Color face = engine::Color::FromHex(hex);
    EXPECT_GE(UI::Kit::ContrastRatio(UI::Kit::ReadableOn(face), face), 4.5f) << hex;
  }
  EXPECT_EQ(UI::Kit::ReadableOn(engine::Color::FromHex("1B2038")), engine::Color::White());
  EXPECT_EQ(UI::Kit::ReadableOn(engine::Color::FromHex("39FF14")), UI::Kit::Palette::Ink);
}

// Avatar ids map to the pictures in the build; anything else shows the default avatar.
TEST(HomeAvatars, KnownIdsShowTheirPictureOthersTheDefault) {
  catalogtest::ShippedAssetsScope assets;
  struct Case {
    const char* id;
    const char* sprite;
  };
  const Case cases[] = {{"avatar01", "sprites/home/avatar01.svg"},
                        {"avatar13", "sprites/avatars/vip/avatar13.svg"},
                        {"avatar19", "sprites/avatars/vip/avatar19.svg"},
                        {"avatar05", "sprites/home/avatar01.svg"},  // not drawn yet
                        {"../avatar01", "sprites/home/avatar01.svg"},
                        {"", "sprites/home/avatar01.svg"}};
  for (const Case& c : cases) EXPECT_EQ(Scenes::HomeCloudCache::AvatarSprite(c.id), c.sprite) << c.id;
}

}  // namespace
