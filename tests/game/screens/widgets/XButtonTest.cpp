// Taps on XButton and XHoldableButton: handlers and the click sound once per tap, silence when
// disabled or unhandled, the pressed look, and hold / release reports.
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/widgets/WidgetStyle.h"
#include "game/screens/widgets/XButton.h"
#include "game/screens/widgets/XHoldableButton.h"
#include "tests/game/screens/widgets/WidgetFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using widgettest::Sounds;

// Sends presses, moves and releases at canvas positions to a styled button and checks what comes
// out: handler calls, sounds, the look of the button and hold reports. Build loads a scene with
// one button at the centre, so input at (0, 0) hits it, and keeps a raw pointer to it for the
// test. Handlers write to fixture members and sounds go to the shared Sounds() list. Neither is
// emptied by Build, so a test that builds repeatedly clears both itself.
class XButtonTest : public widgettest::WidgetFixture {
 protected:
  // A styled button at (0, 0), 400 x 160.
  UI::XButton* Build() {
    Load([this](engine::Scene&, engine::Node* canvas) {
      button = UI::WidgetStyle::MakeButton(canvas, "Play", "Play", {400.0f, 160.0f});
    });
    return button;
  }
  UI::XButton* button = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(XButtonTest, EachTapCallsHandlersInOrderThenPlaysTheSoundOnce) {
  struct Case {
    const char* name;
    bool enabled;
    int handlers;
    std::string audioId;
    std::vector<std::string> expectedClicks;
    std::vector<std::string> expectedSounds;
  };
  // A sound is expected only where a handler ran: the disabled button and the one without handlers
  // must both stay silent.
  const std::vector<Case> cases = {
      {"default sound", true, 2, "", {"h0", "h1"}, {"sfx_button_click"}},
      {"own sound", true, 1, "sfx_coin", {"h0"}, {"sfx_coin"}},
      {"disabled", false, 2, "", {}, {}},
      {"no handlers", true, 0, "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    Sounds().clear();
    Build();
    button->_optAudioId = c.audioId;
    for (int i = 0; i < c.handlers; ++i) {
      // The index is captured by value because the handler runs on the tap, after this loop has
      // ended.
      button->OnClicked([this, i](UI::XButton* b) {
        EXPECT_EQ(b, button);
        EXPECT_TRUE(Sounds().empty()) << "handlers run before the sound";
        clicks.push_back("h" + std::to_string(i));
      });
    }
    // Disabled after the handlers are in place, so the silence of that case comes from the switch
    // and not from a lack of handlers.
    button->SetEnable(c.enabled);
    Tap({0.0f, 0.0f});
    EXPECT_EQ(clicks, c.expectedClicks);
    EXPECT_EQ(Sounds(), c.expectedSounds);
  }
}

TEST_F(XButtonTest, RemoveAllListenersLeavesATapDoingNothing) {
  Build();
  button->OnClicked([this](UI::XButton*) { clicks.push_back("a"); });
  button->OnClicked([this](UI::XButton*) { clicks.push_back("b"); });
  // With its handlers gone, the button also loses its click sound, because a tap that calls
  // nothing plays nothing.
  button->RemoveAllListeners();
  Tap({0.0f, 0.0f});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(Sounds(), IsEmpty());

  // Handlers added again after a hide work as before.
  const int id = button->OnClicked([this](UI::XButton*) { clicks.push_back("c"); });
  Tap({0.0f, 0.0f});
  // The id returned by OnClicked takes out that one handler. The tap after it finds none, so the
  // totals stay at one click and one sound.
  button->RemoveOnClicked(id);
  Tap({0.0f, 0.0f});
  EXPECT_THAT(clicks, ElementsAre("c"));
  EXPECT_THAT(Sounds(), ElementsAre("sfx_button_click"));
}

TEST_F(XButtonTest, PressingAloneOrDraggingOffDoesNotClick) {
  Build();
  button->OnClicked([this](UI::XButton*) { clicks.push_back("click"); });
  Press({0.0f, 0.0f});
  Frames(3);
  EXPECT_THAT(clicks, IsEmpty());
  // The button reaches only 80 units up from its centre, so at 600 the pointer is well outside
  // when it is released, and no click may follow.
  Move({0.0f, 600.0f});
  Release({0.0f, 600.0f});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(XButtonTest, CanvasGroupThatForbidsInteractionSilencesTheButton) {
  Build();
  button->OnClicked([this](UI::XButton*) { clicks.push_back("click"); });
  // The group sits on the button's parent, so this also shows that the ban reaches down to child
  // nodes.
  button->GetNode()->Parent()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
  Tap({0.0f, 0.0f});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(XButtonTest, EnableDrivesTheEngineButtonAndDimsTheCaption) {
  Build();
  button->SetEnable(false);
  EXPECT_FALSE(button->_optButton->Interactable());
  EXPECT_EQ(button->_optText->Tint(), UI::WidgetStyle::Palette::DisabledTint());
  // The caption takes its tint at once and is checked before this, but the image fades to the same
  // tint and needs these frames first.
  Frames(10);  // the engine's tint fade
  EXPECT_EQ(button->_optImage->Tint(), UI::WidgetStyle::Palette::DisabledTint());
  button->SetEnable(true);
  EXPECT_TRUE(button->_optButton->Interactable());
  EXPECT_EQ(button->_optText->Tint(), engine::Color::White());
}

TEST_F(XButtonTest, HeldButtonIsSqueezedAndSpringsBackOnRelease) {
  Build();
  Press({0.0f, 0.0f});
  // The squeeze and the spring back are both gradual, so frames run before each scale is compared.
  Frames(10);
  EXPECT_NEAR(button->GetNode()->Rect().localScale.x, UI::XButton::kPressedScale, 1e-4);
  EXPECT_EQ(button->_optButton->CurrentState(), engine::Selectable::State::Pressed);
  Release({0.0f, 0.0f});
  Frames(20);
  EXPECT_NEAR(button->GetNode()->Rect().localScale.x, 1.0f, 1e-4);

  // A disabled button does not move.
  button->SetEnable(false);
  Press({0.0f, 0.0f});
  Frames(10);
  EXPECT_NEAR(button->GetNode()->Rect().localScale.x, 1.0f, 1e-4);
  Release({0.0f, 0.0f});
}

TEST_F(XButtonTest, TextAndPressedSpriteSettings) {
  Build();
  button->SetText("Again");
  EXPECT_EQ(button->Text(), "Again");
  EXPECT_EQ(button->_optText->Text(), "Again");

  // An old sprite is planted here to show that SetSpriteForTouched clears it as well as setting
  // the pressed one.
  button->_optButton->Sprites().disabledSprite = "sprites/old";
  button->SetSpriteForTouched("sprites/button_down");
  EXPECT_EQ(button->_optButton->GetTransition(), engine::Transition::SpriteSwap);
  EXPECT_EQ(button->_optButton->Sprites().pressedSprite, "sprites/button_down");
  EXPECT_EQ(button->_optButton->Sprites().disabledSprite, "");
  button->ResetTransitionIfAny();
  EXPECT_EQ(button->_optButton->GetTransition(), engine::Transition::ColorTint);
}

class XHoldableButtonTest : public widgettest::WidgetFixture {
 protected:
  void Build() {
    Load([this](engine::Scene&, engine::Node* canvas) {
      button = UI::WidgetStyle::MakeHoldableButton(canvas, "Hold", "Hold", {400.0f, 160.0f});
      // Logs each report in order, so a repeated or missing one shows up as a wrong sequence and
      // not just a wrong last value.
      button->OnHold.AddListener([this](bool held) { holds.push_back(held); });
    });
  }
  UI::XHoldableButton* button = nullptr;
  std::vector<bool> holds;
};

TEST_F(XHoldableButtonTest, PressAndReleaseReportHoldWhereverThePointerEnds) {
  Build();
  Press({0.0f, 0.0f});
  EXPECT_THAT(holds, ElementsAre(true));
  Frames(30);  // holding half a second reports nothing more
  EXPECT_THAT(holds, ElementsAre(true));
  // The pointer leaves the button, which is 160 high, before it is released. The end of the hold
  // must still reach the button that was pressed.
  Move({0.0f, 700.0f});
  Release({0.0f, 700.0f});
  EXPECT_THAT(holds, ElementsAre(true, false));
}

TEST_F(XHoldableButtonTest, HiddenWhileHeldEndsTheHold) {
  Build();
  Press({0.0f, 0.0f});
  // Hidden while the pointer is still down: the end of the hold must be reported by the next
  // frame, and the real release later must not report it a second time.
  button->GetNode()->SetActive(false);
  Frame();
  EXPECT_THAT(holds, ElementsAre(true, false));
  Release({0.0f, 0.0f});
  EXPECT_THAT(holds, ElementsAre(true, false));
}

TEST_F(XHoldableButtonTest, DisabledButtonReportsNoHold) {
  Build();
  button->SetEnable(false);
  Press({0.0f, 0.0f});
  Release({0.0f, 0.0f});
  EXPECT_THAT(holds, IsEmpty());
}

TEST_F(XHoldableButtonTest, TapStillClicks) {
  Build();
  int clicks = 0;
  button->OnClicked([&clicks](UI::XButton*) { ++clicks; });
  // One tap gives both results: a hold that starts on the press and ends on the release, and a
  // single click.
  Tap({0.0f, 0.0f});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(holds, ElementsAre(true, false));
}

}  // namespace
