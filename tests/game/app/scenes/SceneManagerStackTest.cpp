// Depths, covering and uncovering, reuse, the back-key rule, duplicate commands and name prefixes.
#include <gmock/gmock.h>

#include "SceneStackFixture.h"
#include "engine/core/Log.h"
#include "engine/host/DumpRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/app/scenes/SceneUi.h"

namespace scenetest {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> StackNames() {
  std::vector<std::string> names;
  for (ZZ::Controller* c : ZZ::SceneManager::Stack()) names.push_back(c->SceneName());
  return names;
}

// Collects error lines while alive.
class ErrorLines {
 public:
  ErrorLines() {
    engine::Log::SetQuiet(true);
    // SetSink hands back the sink it replaces, which is kept for the destructor. Lines of other
    // levels are dropped, so a test can match the whole list exactly.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) lines.push_back(line);
    });
  }
  // The installed sink captures this object, so it has to be replaced before the object is gone.
  ~ErrorLines() {
    engine::Log::SetSink(previous_);
    engine::Log::SetQuiet(false);
  }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
};

class SceneStackMovesTest : public SceneStackTest {
 protected:
  // Opens a view or popup and runs until it is shown.
  void Open(const std::string& name, ZZ::SceneType type, std::shared_ptr<ZZ::Data> data = nullptr) {
    if (type == ZZ::SceneType::POPUP) {
      ZZ::SceneManager::Popup(name, true, data);
    } else {
      ZZ::SceneManager::View(name, type == ZZ::SceneType::VIEW_FULL_SCREEN, true, data);
    }
    ASSERT_TRUE(RunUntil([&] { return Logged(name + ".OnShown"); })) << name;
    // Goes one frame past the entry because more can follow it: a full-screen view hides the
    // screen below after its own OnShown.
    Frame();
  }
  // Closes the top and runs until the stack has settled.
  void CloseTop(bool forceClear = false) {
    // Close returns null when it has nothing to close, and then there is no move to wait for.
    ASSERT_NE(ZZ::SceneManager::Close(true, forceClear), nullptr);
    // The shield stays up through the slide-out, so its fall marks the end of the move.
    ASSERT_TRUE(RunUntil([] { return !ZZ::SceneManager::ActiveShield(); }));
  }
};

TEST_F(SceneStackMovesTest, DepthsFollowTheStackSize) {
  struct Case {
    std::vector<std::string> below;  // views opened first, over Home
    std::string name;
    ZZ::SceneType type;
    int depth;
  };
  // Each controller already on the stack adds 10, and a popup starts 60 higher. Over Home alone a
  // view gets 10 and a popup 60 + 10 = 70; with Setting in between they get 20 and 80. A
  // full-screen view counts like an ordinary one.
  const Case cases[] = {
      {{}, "Setting", ZZ::SceneType::VIEW, 10},          {{"Setting"}, "Pause", ZZ::SceneType::VIEW, 20},
      {{"Setting"}, "YesNo", ZZ::SceneType::POPUP, 80},  {{}, "YesNo", ZZ::SceneType::POPUP, 70},
      {{}, "Shop", ZZ::SceneType::VIEW_FULL_SCREEN, 10},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh stack. The test framework calls SetUp and TearDown as well, so SetUp
    // runs twice before the first case and TearDown twice after the last; both have to bear that.
    SetUp();
    StartAtHome();
    for (const std::string& name : c.below) Open(name, ZZ::SceneType::VIEW);
    Open(c.name, c.type);
    ZZ::Controller* top = ZZ::SceneManager::Top();
    EXPECT_EQ(top->SceneName(), c.name);
    EXPECT_EQ(top->SceneData.MinDepth, c.depth) << c.name;
    EXPECT_EQ(top->SceneData.SceneType, c.type) << c.name;
    ExpectCanvasOrdersFrom(*top, c.depth);
    TearDown();
  }
}

// Home is already the current scene, so asking for it goes back to it. A new copy would have
// logged OnAnySceneLoaded(Home), which the last check rules out.
TEST_F(SceneStackMovesTest, OpeningTheCurrentSceneClosesWhatIsAboveInstead) {
  StartAtHome();
  Open("Setting", ZZ::SceneType::VIEW);
  Open("Pause", ZZ::SceneType::VIEW);
  Log().clear();

  ZZ::SceneManager::Scene("Home");
  // The middle view goes at once; the top one slides out; nothing is loaded or faded.
  EXPECT_THAT(Log(), ElementsAre("Setting.OnFocus(false)", "Setting.OnHidden"));
  EXPECT_THAT(StackNames(), ElementsAre("Home"));
  EXPECT_EQ(ZZ::SceneManager::Transition()->GetState(), ZZ::SceneTransition::State::SHIELD_ON);
  ASSERT_TRUE(RunUntil([] { return Logged("Home.OnFocus(true)"); }));
  EXPECT_THAT(LogFrom("Pause.SlideOut"),
              ElementsAre("Pause.SlideOut", "Pause.SlideOutEnd", "Pause.OnFocus(false)", "Pause.OnHidden",
                          "Home.OnFocus(true)"));
  EXPECT_FALSE(Logged("Home.OnAnySceneLoaded(Home)"));
}

TEST_F(SceneStackMovesTest, AFullScreenViewHidesTheScreenBelowAndReShowsItWhenClosed) {
  StartAtHome();
  // Gameplay gets data so that its shown callback can be seen to run a second time. The hidden
  // callback is null, so hiding the screen adds no entry for it.
  ZZ::SceneManager::Scene(
      "Gameplay", true,
      std::make_shared<ZZ::Data>([](ZZ::Controller*) { Log().push_back("gameplay.OnShown"); }, nullptr));
  ASSERT_TRUE(RunUntil([] { return Logged("gameplay.OnShown"); }));
  Log().clear();

  Open("Shop", ZZ::SceneType::VIEW_FULL_SCREEN);
  EXPECT_THAT(LogFrom("Shop.OnShown"), ElementsAre("Shop.OnShown", "Gameplay.OnHidden"));
  EXPECT_FALSE(Screen("Gameplay")->GetNode()->ActiveSelf());
  EXPECT_THAT(StackNames(), ElementsAre("Gameplay", "Shop"));

  Log().clear();
  ZZ::SceneManager::Close(true, false);
  EXPECT_TRUE(Screen("Gameplay")->GetNode()->ActiveSelf());  // back at once, under the sliding view
  ASSERT_TRUE(RunUntil([] { return Logged("gameplay.OnShown"); }));
  // A screen that had been hidden goes through OnShown and its data's callback again, but not
  // OnActive, so work done in them must bear repetition. A screen merely covered by an ordinary
  // view gets just the focus back.
  EXPECT_THAT(Log(), ElementsAre("Shop.SlideOut", "Shop.SlideOutEnd", "Shop.OnFocus(false)", "Shop.OnHidden",
                                 "Gameplay.OnFocus(true)", "Gameplay.OnShown", "gameplay.OnShown"));
}

TEST_F(SceneStackMovesTest, AClosedViewIsReusedAndAForceClearedOneIsLoadedAgain) {
  StartAtHome();
  Open("Setting", ZZ::SceneType::VIEW);
  ZZ::Controller* first = ZZ::SceneManager::Top();
  CloseTop();
  Log().clear();

  auto again = std::make_shared<ZZ::Data>();
  // The log was cleared above, so Open waits for the second OnShown and not for the one left from
  // the first opening.
  Open("Setting", ZZ::SceneType::VIEW, again);
  // The same pointer means the loaded controller was reused; it still becomes active again and
  // takes the new data.
  EXPECT_EQ(ZZ::SceneManager::Top(), first);
  EXPECT_TRUE(Logged("Setting.OnActive(data)"));
  EXPECT_EQ(Screen("Setting")->lastData, again);
  EXPECT_FALSE(Logged("Home.OnAnySceneLoaded(Setting)"));

  // Forced: forgotten at once, unloaded 0.6 s later, loaded anew next time.
  ZZ::SceneManager::Close(true, true);
  EXPECT_EQ(ZZ::SceneManager::Find("Setting"), nullptr);
  // 30 frames are 0.5 s, short of the delay; the 12 that follow make 42 frames, or 0.7 s, just
  // past it.
  Frames(30);
  EXPECT_NE(engine::SceneSystem::Get("Setting"), nullptr);
  Frames(12);
  EXPECT_EQ(engine::SceneSystem::Get("Setting"), nullptr);
  Log().clear();
  Open("Setting", ZZ::SceneType::VIEW);
  EXPECT_TRUE(Logged("Home.OnAnySceneLoaded(Setting)"));
}

TEST_F(SceneStackMovesTest, ASceneHidesTheOlderStackButKeepsItLoaded) {
  StartAtHome();
  Open("Setting", ZZ::SceneType::VIEW);
  Log().clear();
  ZZ::SceneManager::Scene("Gameplay");
  ASSERT_TRUE(RunUntil([] { return Logged("Gameplay.OnShown"); }));
  // Without clear-all, Gameplay is loaded and active before the old screens are hidden, so both of
  // them hear of its arrival. Only Setting loses the focus, since Home gave it up when Setting
  // opened.
  EXPECT_THAT(Log(), ElementsAre("Gameplay.OnAnySceneLoaded(Gameplay)", "Home.OnAnySceneLoaded(Gameplay)",
                                 "Setting.OnAnySceneLoaded(Gameplay)", "Setting.OnFocus(false)",
                                 "Gameplay.OnActive(none)", "Gameplay.OnFocus(true)",
                                 "Setting.OnHidden shield", "Home.OnHidden shield", "Gameplay.OnShown"));
  EXPECT_THAT(StackNames(), ElementsAre("Gameplay"));
  EXPECT_NE(ZZ::SceneManager::Find("Home"), nullptr);
  EXPECT_EQ(ZZ::SceneManager::CurrentSceneName(), "Gameplay");
  // The input dispatcher moved with the screen in charge.
  EXPECT_TRUE(Screen("Gameplay")->Supporter->m_EventSystem);
  EXPECT_FALSE(Screen("Home")->Supporter->m_EventSystem);
  EXPECT_TRUE(ZZ::SceneUi::InputEnabled());
}

TEST_F(SceneStackMovesTest, CloseNeedsTwoControllersAndResetReloadsTheCurrentScene) {
  // Nothing is on the stack yet. With Home alone the answer is null as well, and the shield is not
  // raised for a move that does not happen.
  EXPECT_EQ(ZZ::SceneManager::Close(), nullptr);
  StartAtHome();
  EXPECT_EQ(ZZ::SceneManager::Close(), nullptr);
  EXPECT_FALSE(ZZ::SceneManager::ActiveShield());
  ZZ::SceneManager::BackToScene();
  EXPECT_THAT(StackNames(), ElementsAre("Home"));

  // Unlike Scene("Home"), which only goes back to a current Home, Reset loads it again, and its
  // type changes from DEFAULT to SCENE_CLEAR_ALL.
  ZZ::SceneManager::Reset(nullptr);
  ASSERT_TRUE(RunUntil([] { return Logged("Home.OnShown"); }));
  EXPECT_THAT(StackNames(), ElementsAre("Home"));
  EXPECT_TRUE(Logged("Home.OnAnySceneLoaded(Home)"));  // a fresh copy of the scene
  EXPECT_EQ(ZZ::SceneManager::Top()->SceneData.SceneType, ZZ::SceneType::SCENE_CLEAR_ALL);
}

TEST_F(SceneStackMovesTest, TheBackKeyReachesTheTopOnlyWhenNothingIsUp) {
  StartAtHome();
  PressBackKey();
  Frame();
  EXPECT_THAT(Log(), ElementsAre("Home.OnKeyBack"));  // the bottom screen cannot be closed by it
  EXPECT_THAT(StackNames(), ElementsAre("Home"));

  Log().clear();
  ZZ::SceneManager::View("Setting");  // shield up until the view is shown
  // This press is dropped, not kept for later: Setting has still logged no OnKeyBack when that is
  // checked below.
  PressBackKey();
  Frame();
  EXPECT_FALSE(Logged("Home.OnKeyBack"));
  ASSERT_TRUE(RunUntil([] { return Logged("Setting.OnShown"); }));
  Frame();

  ZZ::SceneManager::Loading(true);  // wanted but not loaded: still blocks the key
  PressBackKey();
  Frame();
  EXPECT_FALSE(Logged("Setting.OnKeyBack"));
  EXPECT_FALSE(ZZ::SceneUi::InputEnabled());

  ZZ::SceneManager::Loading(false);
  EXPECT_TRUE(ZZ::SceneUi::InputEnabled());
  PressBackKey();
  Frame();
  EXPECT_TRUE(Logged("Setting.OnKeyBack"));
}

TEST_F(SceneStackMovesTest, ASecondCommandOrRegistrationForANameIsRefused) {
  StartAtHome();
  ErrorLines errors;
  ZZ::SceneManager::View("Setting", false, true, std::make_shared<ZZ::Data>());
  // The first command is still waiting for its scene, so a second one under that name is refused.
  // Its null data would have shown as "OnActive(none)".
  ZZ::SceneManager::View("Setting", false, true, nullptr);
  EXPECT_THAT(errors.lines, ElementsAre("Same key! That same key value is : Setting"));
  ASSERT_TRUE(RunUntil([] { return Logged("Setting.OnShown"); }));
  EXPECT_TRUE(Logged("Setting.OnActive(data)"));  // the first command stayed in force
  EXPECT_THAT(StackNames(), ElementsAre("Home", "Setting"));

  // A second copy of a loaded scene is not registered.
  errors.lines.clear();
  ZZ::Controller* registered = ZZ::SceneManager::Find("Setting");
  // Loading through the engine bypasses the manager's commands, so the duplicate is met only when
  // the copy arrives.
  engine::SceneSystem::LoadAsync("Setting", engine::LoadSceneMode::Additive);
  Frames(2);
  EXPECT_THAT(errors.lines, ElementsAre("Same key! That same key value is : Setting"));
  EXPECT_EQ(ZZ::SceneManager::Find("Setting"), registered);
}

TEST_F(SceneStackMovesTest, APopupGetsItsBackgroundsOnceBehindEverythingOnEachCanvas) {
  StartAtHome();
  // CloseTop keeps the popup loaded, so the second round reopens the same canvases and would find
  // two shields if each opening added one.
  for (int round = 0; round < 2; ++round) {
    Open("YesNo", ZZ::SceneType::POPUP);
    for (engine::Canvas* canvas : ZZ::SceneManager::Top()->Supporter->m_CanvasArray) {
      engine::Node* node = canvas->GetNode();
      int shields = 0;
      for (const auto& child : node->Children()) shields += child->Name() == "Shield";
      EXPECT_EQ(shields, 1) << "round " << round;
      // The first child is drawn first and so lies behind the rest. Anchors from 0 to 1 stretch it
      // over its parent, and a sizeDelta of 4 gives a 100-wide canvas a 104-wide shield.
      const engine::Node* first = node->Child(0);
      EXPECT_EQ(first->Name(), "Shield");
      EXPECT_EQ(first->Rect().anchorMin, (engine::Vec2{0.0f, 0.0f}));
      EXPECT_EQ(first->Rect().anchorMax, (engine::Vec2{1.0f, 1.0f}));
      EXPECT_EQ(first->Rect().sizeDelta, (engine::Vec2{4.0f, 4.0f}));  // 2 past each edge
      const auto* image = first->GetComponent<engine::Graphic>();
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->GetColor(), ZZ::SceneManager::ShieldColor());
    }
    CloseTop();
  }
  // Views get none.
  Open("Setting", ZZ::SceneType::VIEW);
  EXPECT_EQ(ZZ::SceneManager::Top()->GetNode()->Find("Shield"), nullptr);
}

TEST_F(SceneStackMovesTest, TheDumpShowsTheStackBottomFirstWithTypes) {
  StartAtHome();
  Open("Shop", ZZ::SceneType::VIEW_FULL_SCREEN);
  Open("YesNo", ZZ::SceneType::POPUP);
  const engine::SceneStackDescription dump = engine::DumpRegistry::SceneStack();
  ASSERT_EQ(dump.scenes.size(), 3u);
  EXPECT_EQ(dump.scenes[0].name, "Home");
  EXPECT_EQ(dump.scenes[0].type, "DEFAULT");
  EXPECT_EQ(dump.scenes[1].type, "VIEW_FULL_SCREEN");
  EXPECT_EQ(dump.scenes[2].name, "YesNo");
  EXPECT_EQ(dump.scenes[2].type, "POPUP");
  // Views and popups do not change the current scene, so it stays Home with two screens above it.
  EXPECT_EQ(dump.current, "Home");
}

TEST_F(SceneStackMovesTest, ThePrefixIsAddedExceptToIgnoredNames) {
  // The fake is registered under the full name because that is what the manager loads. Callers
  // keep using the short name, while the log, SceneName and the stack carry the long one.
  RegisterFakeScene("hd_Setting", {.animated = true});
  ZZ::SceneManager::SetScenePrefix("hd_");
  ZZ::SceneManager::SetIgnorePrefixScenes({"Pause"});
  StartAtHome();
  ZZ::SceneManager::View("Setting");
  ASSERT_TRUE(RunUntil([] { return Logged("hd_Setting.OnShown"); }));
  EXPECT_EQ(ZZ::SceneManager::Top()->SceneName(), "hd_Setting");
  Frame();
  // An ignored name is loaded as given, so the log and the stack show plain "Pause" although the
  // prefix is still set.
  ZZ::SceneManager::View("Pause");
  ASSERT_TRUE(RunUntil([] { return Logged("Pause.OnShown"); }));
  EXPECT_THAT(StackNames(), ElementsAre("Home", "hd_Setting", "Pause"));
}

}  // namespace
}  // namespace scenetest
