// The one toast path: whoever raises a toast (our screens, the native helpers, the share sheet)
// feeds the device queue, and the overlay draws it.
#include "game/screens/popups/Toast.h"

#include "tests/game/screens/popups/ScreenTestSupport.h"

#include "game/app/native/NativeHelper.h"
#include "game/screens/popups/DeviceCalls.h"
#include "platform/device/Share.h"
#include "platform/device/Toast.h"

namespace {

class ToastOverlayTest : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }
};

TEST_F(ToastOverlayTest, EveryWayOfRaisingAToastEndsInTheOverlay) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::string expected;
  };
  const Case cases[] = {
      {"native helper", [] { Util::NativeHelper::ShowToast("Saved!"); }, "Saved!"},
      {"share sheet", [] { Util::NativeHelper::ShareGameWithText("Try Mosaro"); },
       std::string(platform::device::Share::kCopiedText)},
      {"our screens", [] { UI::Device::ShowToast("Press back again to exit."); }, "Press back again to exit."},
  };
  int shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.raise();
    Frame();
    EXPECT_EQ(UI::Toast::LastMessage(), c.expected);
    EXPECT_EQ(UI::Toast::ShownCount(), ++shown);
    EXPECT_EQ(platform::device::ToastService::PendingCount(), 0u);
    Frames(20);
    EXPECT_TRUE(UI::Toast::IsVisible());
  }
  // A toast holds for its two seconds and then fades away.
  Frames(200);
  EXPECT_FALSE(UI::Toast::IsVisible());
}

}  // namespace
