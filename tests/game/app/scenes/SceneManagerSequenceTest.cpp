// The stack's order of calls in the three everyday moves: a view opened over the home screen,
// closed with the back key, and the whole stack replaced by the game screen.
#include <gmock/gmock.h>

#include "SceneStackFixture.h"
#include "game/app/scenes/SceneUi.h"

namespace scenetest {
namespace {

using ::testing::ElementsAre;
using State = ZZ::SceneTransition::State;

// Data whose callbacks write to the log under a tag.
std::shared_ptr<ZZ::Data> LoggingData(const std::string& tag) {
  // The lambdas capture the tag by value because they run after this call has returned. Lower-case
  // tags keep the entries apart: "setting.OnShown(Setting)" comes from the data, "Setting.OnShown"
  // from the screen itself.
  return std::make_shared<ZZ::Data>(
      [tag](ZZ::Controller* c) { Log().push_back(tag + ".OnShown(" + c->SceneName() + ")"); },
      [tag](ZZ::Controller* c) { Log().push_back(tag + ".OnHidden(" + c->SceneName() + ")"); });
}

// Lists the names bottom first, so a view opened over Home gives Home, Setting.
std::vector<std::string> StackNames() {
  std::vector<std::string> names;
  for (ZZ::Controller* c : ZZ::SceneManager::Stack()) names.push_back(c->SceneName());
  return names;
}

// Home is loaded through the engine directly, with no command to the manager, so it becomes active
// without data ("none") and gets the type DEFAULT.
TEST_F(SceneStackTest, FirstSceneIsActivatedAtOnceAndShownWhenTheFadeInEnds) {
  engine::SceneSystem::LoadAsync("Home", engine::LoadSceneMode::Single);
  ASSERT_TRUE(RunUntil([] { return Logged("Home.OnFocus(true)"); }));
  // The exact list also proves that OnShown is still to come: the screen has the focus while the
  // fade-in runs.
  EXPECT_THAT(Log(), ElementsAre("Home.OnAnySceneLoaded(Home)", "Home.OnActive(none)", "Home.OnFocus(true)"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_FADE_IN);
  EXPECT_EQ(ZZ::SceneManager::CurrentSceneName(), "Home");
  EXPECT_EQ(ZZ::SceneManager::Stack()[0]->SceneData.SceneType, ZZ::SceneType::DEFAULT);

  ASSERT_TRUE(RunUntil([] { return Logged("Home.OnShown"); }, 40));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_OFF);
  EXPECT_FALSE(ZZ::SceneManager::ActiveShield());
}

TEST_F(SceneStackTest, OpeningAndClosingAViewOverHome) {
  StartAtHome();
  auto data = LoggingData("setting");
  ZZ::SceneManager::View("Setting", false, true, data);
  // The shield goes up inside the call, before a frame has run, so the wait for the scene is
  // covered from its start.
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_ON);
  EXPECT_TRUE(ZZ::SceneManager::ActiveShield());
  EXPECT_TRUE(Log().empty());  // the scene arrives on a later frame

  ASSERT_TRUE(RunUntil([] { return Logged("Setting.HideBeforeShowing"); }));
  // Home hears of the newcomer first and gives up the focus before Setting becomes active, so the
  // two do not hold it together.
  EXPECT_THAT(Log(), ElementsAre("Home.OnAnySceneLoaded(Setting)", "Setting.OnAnySceneLoaded(Setting)",
                                 "Home.OnFocus(false)", "Setting.OnActive(data)", "Setting.OnFocus(true)",
                                 "Setting.HideBeforeShowing"));
  EXPECT_THAT(StackNames(), ElementsAre("Home", "Setting"));
  EXPECT_EQ(Screen("Setting")->SceneData.MinDepth, 10);
  EXPECT_EQ(Screen("Setting")->Supporter->m_State, ZZ::ControllerSupporter::State::SHOW);
  // An ordinary view leaves the input dispatcher with the screen below it.
  EXPECT_FALSE(Screen("Setting")->Supporter->m_EventSystem);
  EXPECT_TRUE(Screen("Home")->Supporter->m_EventSystem);

  // The slide starts on the supporter's fourth frame, and the shown event follows its end.
  Frames(3);
  EXPECT_FALSE(Logged("Setting.SlideIn"));
  Frame();
  EXPECT_TRUE(Logged("Setting.SlideIn"));
  ASSERT_TRUE(RunUntil([] { return Logged("setting.OnShown(Setting)"); }, 10));
  // The screen's own OnShown runs before the callback in the data.
  EXPECT_THAT(LogFrom("Setting.SlideIn"), ElementsAre("Setting.SlideIn", "Setting.SlideInEnd",
                                                      "Setting.OnShown", "setting.OnShown(Setting)"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_OFF);

  // Back key: the top's default closes it, kept loaded.
  Log().clear();
  PressBackKey();
  Frame();
  EXPECT_THAT(Log(), ElementsAre("Setting.OnKeyBack"));
  // The stack drops Setting as soon as the key is handled, before its slide-out has begun, so code
  // that reads the stack during the animation no longer sees it.
  EXPECT_THAT(StackNames(), ElementsAre("Home"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_ON);
  ASSERT_TRUE(RunUntil([] { return Logged("Home.OnFocus(true)"); }, 20));
  // Home gets the focus back last, after Setting has lost it, been hidden and run its data's
  // callback.
  EXPECT_THAT(Log(), ElementsAre("Setting.OnKeyBack", "Setting.SlideOut", "Setting.SlideOutEnd",
                                 "Setting.OnFocus(false)", "Setting.OnHidden", "setting.OnHidden(Setting)",
                                 "Home.OnFocus(true)"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_OFF);
  EXPECT_FALSE(Screen("Setting")->GetNode()->ActiveSelf());
  EXPECT_NE(ZZ::SceneManager::Find("Setting"), nullptr);  // still loaded for reuse
}

TEST_F(SceneStackTest, ReplacingTheStackWithGameplay) {
  StartAtHome();
  ZZ::SceneManager::View("Setting", false, true, LoggingData("setting"));
  ASSERT_TRUE(RunUntil([] { return Logged("Setting.OnShown"); }));
  Log().clear();

  ZZ::SceneManager::Scene("Gameplay", true, LoggingData("gameplay"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_FADE_OUT);
  // At 60 frames a second, 20 frames are about 0.33 s, so the fade cannot have ended yet.
  Frames(20);
  EXPECT_TRUE(Log().empty());  // still fading out (0.5 s)
  EXPECT_FALSE(ZZ::SceneUi::InputEnabled());

  ASSERT_TRUE(RunUntil([] { return Logged("Gameplay.OnFocus(true)"); }, 60));
  // The old stack is taken down from the top, and only then is Gameplay loaded. That is why
  // neither Home nor Setting logs OnAnySceneLoaded(Gameplay).
  EXPECT_THAT(
      Log(), ElementsAre("Setting.OnFocus(false)", "Setting.OnHidden shield", "setting.OnHidden(Setting)",
                         "Home.OnFocus(false)", "Home.OnHidden shield", "Gameplay.OnAnySceneLoaded(Gameplay)",
                         "Gameplay.OnActive(data)", "Gameplay.OnFocus(true)"));
  EXPECT_THAT(StackNames(), ElementsAre("Gameplay"));
  EXPECT_EQ(ZZ::SceneManager::Find("Home"), nullptr);
  // Clearing all unloads Home from the engine too, unlike a closed view, which stays loaded.
  EXPECT_EQ(engine::SceneSystem::Get("Home"), nullptr);
  EXPECT_EQ(ZZ::SceneManager::CurrentSceneName(), "Gameplay");
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_FADE_IN);

  ASSERT_TRUE(RunUntil([] { return Logged("gameplay.OnShown(Gameplay)"); }, 40));
  EXPECT_THAT(LogFrom("Gameplay.OnFocus(true)"),
              ElementsAre("Gameplay.OnFocus(true)", "Gameplay.OnShown", "gameplay.OnShown(Gameplay)"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_OFF);
  EXPECT_TRUE(ZZ::SceneUi::InputEnabled());
}

TEST_F(SceneStackTest, WithoutAFadeTimeTheSceneIsShownAsSoonAsItArrives) {
  StartAtHome();
  // Zero takes away both waits: the fade-out before the load and the fade-in before OnShown. It is
  // set after StartAtHome, so it affects only the move to Gameplay.
  ZZ::SceneManager::SetSceneFadeTime(0.0f);
  ZZ::SceneManager::Scene("Gameplay", true, LoggingData("gameplay"));
  ASSERT_TRUE(RunUntil([] { return Logged("gameplay.OnShown(Gameplay)"); }, 3));
  EXPECT_THAT(LogFrom("Gameplay.OnActive(data)"),
              ElementsAre("Gameplay.OnActive(data)", "Gameplay.OnFocus(true)", "Gameplay.OnShown",
                          "gameplay.OnShown(Gameplay)"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), State::SHIELD_OFF);
  EXPECT_TRUE(ZZ::SceneUi::InputEnabled());
}

}  // namespace
}  // namespace scenetest
