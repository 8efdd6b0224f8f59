/*
 * Checks a popup that holds one panel for each kind of question. The opener passes the kind, the
 * message and an optional shown callback in a data object, and the kind's numeric value picks the
 * panel along with its buttons and label. No and Close shut the popup themselves, while Yes only
 * runs the action the opener installed.
 */
#include "game/screens/popups/YesNoPopup.h"

#include "ScreenTestSupport.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace {

using Scenes::Popups::YesNoPopup;
using Scenes::Popups::YesNoPopupData;
using Scenes::Popups::YesNoPopupType;
using StringList = std::vector<std::string>;

class YesNoPopupTest : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }
  // Opens the popup and returns it once it is on top and no transition is running. By then a given
  // onShown has had its chance to install actions.
  YesNoPopup* open(YesNoPopupType type, std::string message = "", ZZ::CallbackDelegate onShown = nullptr) {
    auto data = std::make_shared<YesNoPopupData>(std::move(onShown), nullptr);
    data->PopupType = type;
    data->Message = std::move(message);
    return OpenView<YesNoPopup>(YesNoPopup::kSceneName, data);
  }
};

TEST_F(YesNoPopupTest, EachTypeShowsOnlyItsPanelWithItsMessage) {
  const struct {
    YesNoPopupType type;
    std::string message;
  } cases[] = {
      {YesNoPopupType::Restart, ""},
      {YesNoPopupType::RequestNotification, "  "},
      {YesNoPopupType::BuyThemeConfirmation, "Do you want to buy  this theme\nfor 1,500 coins?"},
  };
  for (const auto& c : cases) {
    YesNoPopup* popup = open(c.type, c.message);
    ASSERT_NE(popup, nullptr);
    // The enum value doubles as the index into the panels, labels and buttons, so reordering the
    // enum without the lists would show the wrong question.
    const size_t index = static_cast<size_t>(c.type);
    for (size_t i = 0; i < popup->YesNoPannels.size(); ++i) {
      EXPECT_EQ(popup->YesNoPannels[i]->ActiveSelf(), i == index) << "type " << index << " panel " << i;
    }
    const std::string& shown = popup->LbMessages[index]->Text();
    // A message of spaces only counts as blank, like an empty one, and must not wipe the panel's
    // text.
    if (c.message.find_first_not_of(' ') != std::string::npos) {
      EXPECT_EQ(shown, c.message);
    } else {
      EXPECT_FALSE(shown.empty()) << "a blank message keeps the panel's own question";
    }
    Click(popup->NoButtons[index]);
    Settle();
    EXPECT_EQ(StackNames(), (StringList{"Home"}));
  }
}

TEST_F(YesNoPopupTest, YesRunsOnlyWhatTheOpenerInstalledAndNeverClosesByItself) {
  YesNoPopup* popup = open(YesNoPopupType::BuyThemeConfirmation);
  Click(popup->YesButtons[2]);
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home", "YesNo"}));
  Click(popup->CloseButtons[2]);
  Settle();

  int yes = 0;
  // The callback receives the popup as its base controller type, and the cast holds because only
  // YesNoPopup is opened here. OnYes does the closing itself, which is why the stack is back to
  // Home afterwards.
  popup = open(YesNoPopupType::Restart, "", [&yes](ZZ::Controller* c) {
    static_cast<YesNoPopup*>(c)->OnYes = [&yes] {
      ++yes;
      ZZ::SceneManager::Close(true, false);
    };
  });
  Click(popup->YesButtons[0]);
  Settle();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(StackNames(), (StringList{"Home"}));

  // The next opener installs nothing: the earlier action does not answer its question.
  popup = open(YesNoPopupType::BuyThemeConfirmation);
  Click(popup->YesButtons[2]);
  Settle();
  // A count of 2 would mean that OnYes from the Restart question had survived into this one.
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(StackNames(), (StringList{"Home", "YesNo"}));
}

}  // namespace
