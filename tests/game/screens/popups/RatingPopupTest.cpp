/*
 * Drives the rating popup through taps and frames. A tap on a star fixes the rating: fewer than
 * five stars close the popup at once, while five show a second panel, wait, open the store page
 * and then close. Extra taps and the back key during either path must not close a second view,
 * which the "Pause" view beneath the popup would reveal.
 */
#include "game/screens/popups/RatingPopup.h"

#include "ScreenTestSupport.h"

#include "engine/scene/Node.h"

namespace {

using Scenes::Popups::RatingPopup;
using StringList = std::vector<std::string>;

class RatingPopupTest : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
    // A second view under the rating, so that a second close would show by taking it away too.
    OpenView<ZZ::Controller>("Pause");
    rating = OpenView<RatingPopup>(RatingPopup::kSceneName);
    ASSERT_NE(rating, nullptr);
  }
  RatingPopup* rating = nullptr;
};

// Three close requests arrive before any frame runs, so the popup itself has to remember that it
// is already closing.
TEST_F(RatingPopupTest, CloseTappedTwiceClosesOnce) {
  Click(rating->CloseBtn);
  Click(rating->CloseBtn);
  rating->OnKeyBack();
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home", "Pause"}));
}

// The index is one less than the rating, so StarButtons[2] gives 3. The later tap on
// StarButtons[4] must neither raise it to 5 nor start the store path.
TEST_F(RatingPopupTest, FewerStarsCloseOnceAtOnceAndOpenNoStorePage) {
  Click(rating->StarButtons[2]);
  Click(rating->StarButtons[2]);
  Click(rating->StarButtons[4]);
  Click(rating->CloseBtn);
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home", "Pause"}));
  EXPECT_EQ(rating->RateValue(), 3);
  EXPECT_TRUE(UI::Device::OpenedUrls().empty());
}

TEST_F(RatingPopupTest, FiveStarsOpenTheStorePageAfterOneAndAHalfSeconds) {
  Click(rating->StarButtons[4]);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(rating->ListActiveStars[i]->ActiveSelf());
  Click(rating->StarButtons[1]);  // a late tap changes nothing
  Click(rating->CloseBtn);
  // At 60 frames a second, 84 frames are 1.4 s and the 12 after them make 1.6 s, so the two checks
  // sit on either side of the 1.5 s delay.
  Frames(84);  // 1.4 s
  EXPECT_TRUE(UI::Device::OpenedUrls().empty());
  EXPECT_TRUE(rating->RateOnStore->ActiveSelf());
  EXPECT_FALSE(rating->Rating->ActiveSelf());
  Frames(12);  // past 1.5 s
  ASSERT_EQ(UI::Device::OpenedUrls().size(), 1u);
  EXPECT_EQ(UI::Device::OpenedUrls()[0], "market://details?id=" + engine::Application::Identifier());
  Frames(20);  // the thank-you panel fades, then the popup closes
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home", "Pause"}));
}

// The first visit lights stars before closing, so the second opening has to clear them and bring
// back the first panel.
TEST_F(RatingPopupTest, OpeningAgainShowsEmptyStarsOnTheRatingPanel) {
  Click(rating->StarButtons[1]);
  Settle();
  rating = OpenView<RatingPopup>(RatingPopup::kSceneName);
  ASSERT_NE(rating, nullptr);
  for (engine::Node* star : rating->ListActiveStars) EXPECT_FALSE(star->ActiveSelf());
  EXPECT_TRUE(rating->Rating->ActiveSelf());
  EXPECT_FALSE(rating->RateOnStore->ActiveSelf());
  Click(rating->CloseBtn);
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home", "Pause"}));
}

}  // namespace
