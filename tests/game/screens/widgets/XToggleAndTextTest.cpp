// XToggle's state, handlers and sound; the text, image and input wrappers.
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/screens/widgets/TextCase.h"
#include "game/screens/widgets/WidgetStyle.h"
#include "game/screens/widgets/XImage.h"
#include "game/screens/widgets/XInput.h"
#include "game/screens/widgets/XLabel.h"
#include "game/screens/widgets/XToggle.h"
#include "tests/game/screens/widgets/WidgetFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using widgettest::Sounds;

// Shared setup for the switch tests. Build loads a scene with one switch, and changes collects
// what the handler is told after that. Calling Build again in the same test replaces toggle but
// leaves the earlier entries in changes.
class XToggleTest : public widgettest::WidgetFixture {
 protected:
  void Build(bool on) {
    // The callback runs before Load returns, so toggle and both sprite paths are set by the time a
    // test reads them.
    Load([this, on](engine::Scene&, engine::Node* canvas) {
      toggle = UI::WidgetStyle::MakeSwitch(canvas, "Sound", on);
      toggle->_spriteOn = "sprites/on";
      toggle->_spriteOff = "sprites/off";
    });
    // The handler is added only after loading, so changes starts empty whatever the toggle does
    // while the scene comes up.
    toggle->OnChange([this](bool v) { changes.push_back(v); });
  }
  UI::XToggle* toggle = nullptr;
  std::vector<bool> changes;
};

TEST_F(XToggleTest, TakesTheEngineToggleValueAndSpriteWhenCreated) {
  // Both starting values are needed: a toggle that ignored the engine's value would still pass for
  // one of them.
  for (bool on : {false, true}) {
    Build(on);
    EXPECT_EQ(toggle->IsOn(), on);
    EXPECT_EQ(toggle->_icon->Sprite(), on ? "sprites/on" : "sprites/off");
  }
}

TEST_F(XToggleTest, TapFlipsShowsTheSpriteCallsHandlersOnceWithSound) {
  Build(false);
  Tap({0.0f, 0.0f});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(toggle->_icon->Sprite(), "sprites/on");
  // One entry proves a tap reports once; setting the value by code reports twice, as the next test
  // shows.
  EXPECT_THAT(changes, ElementsAre(true));
  EXPECT_THAT(Sounds(), ElementsAre("sfx_button_click"));
  Tap({0.0f, 0.0f});
  // The list is not emptied between taps, so the second tap appends false after the first true.
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(XToggleTest, SettingIsOnByCode) {
  // A different value goes through the engine toggle (its report, with sound) and then once more
  // without sound; the same value does nothing.
  Build(false);
  toggle->SetIsOn(false);
  EXPECT_THAT(changes, IsEmpty());
  EXPECT_THAT(Sounds(), IsEmpty());
  toggle->SetIsOn(true);
  EXPECT_TRUE(toggle->_toggle->IsOn());
  // One call gives two reports with the same value, so a handler on this toggle must tolerate
  // being repeated.
  EXPECT_THAT(changes, ElementsAre(true, true));
  EXPECT_THAT(Sounds(), ElementsAre("sfx_button_click"));
}

TEST_F(XToggleTest, SoundSwitchedOffInStorageSilencesTheToggle) {
  Build(false);
  // Sound is switched off after the toggle exists, so the setting has to be looked up at the time
  // of the tap rather than kept from creation.
  audio_->SetIsEnableSound(false);
  Tap({0.0f, 0.0f});
  EXPECT_THAT(changes, ElementsAre(true));
  EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(XToggleTest, RemoveAllListenersKeepsTheLookWorking) {
  Build(false);
  // This drops the handler added in Build. The toggle's own reaction to the engine toggle must
  // survive it, or the sprite and the knob would stop following the state.
  toggle->RemoveAllListeners();
  Tap({0.0f, 0.0f});
  // The knob moves over several frames, so its position is only worth checking after some have
  // passed.
  Frames(20);
  EXPECT_THAT(changes, IsEmpty());
  EXPECT_EQ(toggle->_icon->Sprite(), "sprites/on");
  // The switch's knob has glided to the "on" end.
  EXPECT_GT(toggle->_icon->GetNode()->Rect().anchoredPosition.x, 0.0f);
}

TEST(TextCaseTest, UpperCasesLettersAndKeepsEverythingElse) {
  // The rows cover two-byte letters, a four-byte sequence and a cut-off one, which must pass
  // through unchanged. "ÿ÷" rules out simply subtracting 0x20 in the Latin-1 range: ÿ (0xFF) would
  // become ß (0xDF) and ÷ (0xF7) would become × (0xD7).
  const std::pair<const char*, const char*> cases[] = {
      {"best score 12!", "BEST SCORE 12!"},
      {"crème brûlée", "CRÈME BRÛLÉE"},
      {"łódź", "ŁÓDŹ"},
      {"привет", "ПРИВЕТ"},
      {"ÿ÷", "Ÿ÷"},
      {"\xF0\x9F\x8E\x89 win", "\xF0\x9F\x8E\x89 WIN"},
      {"bad \xC3", "BAD \xC3"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(UI::ToUpperText(in), out) << in;
}

class TextWidgetsTest : public widgettest::WidgetFixture {};

TEST_F(TextWidgetsTest, LabelShowsKeysAndValuesInCapitalsWhenAsked) {
  UI::XLabel* plain = nullptr;
  UI::XLabel* upper = nullptr;
  Load([&](engine::Scene&, engine::Node* canvas) {
    engine::Node* a = canvas->CreateChild("A");
    a->AddComponent<engine::Label>("placeholder");
    plain = a->AddComponent<UI::XLabel>();
    plain->_key = "txt_title";  // keys are not translated: the label shows ""
    engine::Node* b = canvas->CreateChild("B");
    b->AddComponent<engine::Label>("keep");
    upper = b->AddComponent<UI::XLabel>();
    upper->_isUpcase = true;
  });
  EXPECT_EQ(plain->Text()->Text(), "");
  // Capitals apply to text the wrapper writes itself: "keep" stays in small letters although
  // _isUpcase is set, while the SetValue below is raised.
  EXPECT_EQ(upper->Text()->Text(), "keep");  // no key: the scene's text stays
  upper->SetValue("new best");
  EXPECT_EQ(upper->Text()->Text(), "NEW BEST");
  plain->SetValue("Ready");
  EXPECT_EQ(plain->Value(), "Ready");
  EXPECT_GT(plain->PreferredWidth(), 0.0f);
}

TEST_F(TextWidgetsTest, ImageAlphaKeepsTheColourAndMissingSpritesShowTheColour) {
  UI::XImage* image = nullptr;
  Load([&](engine::Scene&, engine::Node* canvas) {
    engine::Node* n = canvas->CreateChild("Avatar");
    n->AddComponent<engine::UiImage>("sprites/start", engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
    image = n->AddComponent<UI::XImage>();
    // The path set on the wrapper wins over the sprite given to the engine image, so
    // "sprites/start" must be gone after loading.
    image->_spritePath = "avatars/none_such";
  });
  EXPECT_EQ(image->Sprite(), "");  // a path with no file shows the plain colour
  image->SetAlpha(0.25f);
  // The three colour channels all differ, so a swapped or reset channel would show here; only the
  // fourth value moves, from 1 to 0.25.
  EXPECT_EQ(image->_image->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_FLOAT_EQ(image->Alpha(), 0.25f);
}

TEST_F(TextWidgetsTest, InputClearsThePlaceholderWhileSelected) {
  engine::InputField* field = nullptr;
  Load([&](engine::Scene&, engine::Node* canvas) {
    engine::Node* n = canvas->CreateChild("Name");
    // The size makes the first tap land on the field and puts the later one, 800 units away, well
    // outside its height of 120.
    n->SetSize({600.0f, 120.0f});
    n->AddComponent<engine::UiImage>("", engine::Color::White());
    field = engine::InputField::Create(n, 40.0f, "Your name");
    n->AddComponent<XInput>();
  });
  Tap({0.0f, 0.0f});
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(field->Placeholder()->Text(), "");
  Tap({0.0f, 800.0f});  // a tap elsewhere ends the edit
  EXPECT_FALSE(field->IsFocused());
  // The text was given only once, at creation, so the wrapper has to remember it while the
  // placeholder is blank.
  EXPECT_EQ(field->Placeholder()->Text(), "Your name");
}

}  // namespace
