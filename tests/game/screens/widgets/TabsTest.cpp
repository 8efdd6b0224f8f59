// TabView selection, and the tab bar over the paging view: taps, swipes, page positions.
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/widgets/HorizontalScrollSnap.h"
#include "game/screens/widgets/MenuTabGroupController.h"
#include "game/screens/widgets/MenuTabItemController.h"
#include "game/screens/widgets/TabView.h"
#include "game/screens/widgets/WidgetStyle.h"
#include "game/screens/widgets/XButton.h"
#include "tests/game/screens/widgets/WidgetFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks tab selection in a lone TabView and in a tab bar joined to a paging view, where taps and
// swipes must lead to the same selection. Each Build loads a scene, wires the widgets through
// their public fields and logs raised selections in a vector, so the tests can check how many
// events came and in what order as well as the final state. Selections change at once, while
// colours and page offsets move over several frames, so those are read after extra frames have
// run.
const engine::Color kHigh = engine::Color::FromHex("F2A93B");
const engine::Color kNormal = engine::Color::FromHex("5A6285");

class TabViewTest : public widgettest::WidgetFixture {
 protected:
  void Build() {
    Load([this](engine::Scene&, engine::Node* canvas) {
      engine::Node* row = canvas->CreateChild("Tabs");
      tabs = row->AddComponent<UI::TabView>();
      tabs->_highlightColor = kHigh;
      tabs->_normalColor = kNormal;
      for (int i = 0; i < 3; ++i) {
        UI::XButton* b = UI::WidgetStyle::MakeButton(row, "Tab" + std::to_string(i), "T", {300.0f, 120.0f});
        // The centres are at x = -350, 0 and 350, which leaves gaps of 50 between buttons 300
        // wide. TabAt repeats this formula, so the two must change together or taps will miss.
        b->GetNode()->SetAnchoredPosition({-350.0f + 350.0f * static_cast<float>(i), 0.0f});
        tabs->Buttons.push_back(b);
      }
      // Added before Init is called, so an event raised by Init would be caught in the log.
      tabs->OnSelect.AddListener([this](int i) { selected.push_back(i); });
    });
  }
  static engine::Vec2 TabAt(int i) { return {-350.0f + 350.0f * static_cast<float>(i), 0.0f}; }
  engine::Color ColorOf(int i) const { return tabs->Buttons[static_cast<size_t>(i)]->_optImage->GetColor(); }
  UI::TabView* tabs = nullptr;
  std::vector<int> selected;
};

TEST_F(TabViewTest, InitColoursWithoutRaisingAndTapsRaiseOnlyForAnotherTab) {
  Build();
  // The colours are checked with no frame in between, so Init must set them directly. A change by
  // tap blends instead, which is why 20 frames run before the later colour checks.
  tabs->Init(1);
  EXPECT_EQ(ColorOf(1), kHigh);
  EXPECT_EQ(ColorOf(0), kNormal);
  EXPECT_THAT(selected, IsEmpty());

  // Tab 1 is already the current one, so tapping it must raise nothing.
  Tap(TabAt(1));
  EXPECT_THAT(selected, IsEmpty());
  Tap(TabAt(2));
  Tap(TabAt(0));
  EXPECT_THAT(selected, ElementsAre(2, 0));
  EXPECT_EQ(tabs->CurrentIndex(), 0);
  Frames(20);  // the colour blend
  EXPECT_EQ(ColorOf(0), kHigh);
  EXPECT_EQ(ColorOf(1), kNormal);
  EXPECT_EQ(ColorOf(2), kNormal);
}

// Three pages of 1080 units in a view filling the canvas width, with a tab bar at the bottom.
class MenuTabGroupTest : public widgettest::WidgetFixture {
 protected:
  static constexpr float kWidth = 1080.0f;
  // Without paging, view stays null in a fresh fixture and the group is given that null, so a test
  // that passes false must not use view.
  void Build(bool withPaging = true) {
    Load([this, withPaging](engine::Scene&, engine::Node* canvas) {
      if (withPaging) {
        engine::Node* viewNode = canvas->CreateChild("Pages");
        viewNode->SetSize({kWidth, 1200.0f});
        viewNode->SetAnchoredPosition({0.0f, 200.0f});
        view = UI::HorizontalScrollSnap::Create(viewNode);
        for (int i = 0; i < 3; ++i) {
          engine::Node* page = view->Content()->CreateChild("Page" + std::to_string(i));
          page->AddComponent<engine::UiImage>("",
                                              engine::Color{0.1f * static_cast<float>(i), 0.2f, 0.3f, 1.0f});
        }
      }
      engine::Node* bar = canvas->CreateChild("Bar");
      bar->SetAnchoredPosition({0.0f, -800.0f});
      group = bar->AddComponent<MenuTabGroupController>();
      group->_horizontalScrollSnap = view;
      for (int i = 0; i < 3; ++i) {
        UI::XButton* b = UI::WidgetStyle::MakeButton(bar, "Tab" + std::to_string(i), "", {300.0f, 150.0f});
        b->GetNode()->SetAnchoredPosition({-350.0f + 350.0f * static_cast<float>(i), 0.0f});
        auto* item = b->GetNode()->AddComponent<UI::MenuTabItemController>();
        engine::Node* center = b->GetNode()->CreateChild("Center");
        center->SetSize({120.0f, 90.0f});
        item->_centerImg = center->AddComponent<engine::UiImage>("", engine::Color::White());
        // Keeps the picture from taking the pointer hit, so a tap in the middle of a tab reaches
        // the button.
        item->_centerImg->SetRaycastTarget(false);
        item->_tabTitle = b->_optText;
        item->_activeTextColor = kHigh;
        item->_deactiveTextColor = kNormal;
        engine::Node* badge = b->GetNode()->CreateChild("Badge");
        item->_notification = badge;
        group->ListTabButtons.push_back(b);
        items.push_back(item);
      }
    });
    // Init runs after the load has filled ListTabButtons. The listener is added only after it, so
    // a selection raised by Init itself would not appear in the log.
    group->Init();
    group->OnTabSelected.AddListener([this](int i) { selected.push_back(i); });
  }
  using MenuTabGroupController = UI::MenuTabGroupController;
  static engine::Vec2 TabAt(int i) { return {-350.0f + 350.0f * static_cast<float>(i), -800.0f}; }
  // Swipes across the pages by dx canvas units over the given number of frames.
  void Swipe(float dx, int frames) {
    // The moves are equal steps and the last one already lands on dx, so the release adds no
    // distance. For example, -80 over 3 frames passes about -26.7, -53.3 and -80.
    Press({0.0f, 200.0f});
    for (int i = 1; i <= frames; ++i) Move({dx * static_cast<float>(i) / static_cast<float>(frames), 200.0f});
    Release({dx, 200.0f});
  }
  // Half a second, long enough for a glide or a spring back to come to rest before offsets are
  // compared.
  void Settle() { Frames(30); }
  std::vector<bool> ActiveTabs() const {
    std::vector<bool> out;
    // Build appends the items from left to right, so each place in the result is a tab index.
    for (auto* item : items) out.push_back(item->IsActive());
    return out;
  }

  UI::HorizontalScrollSnap* view = nullptr;
  MenuTabGroupController* group = nullptr;
  std::vector<UI::MenuTabItemController*> items;
  std::vector<int> selected;
};

TEST_F(MenuTabGroupTest, PagesAreLaidOutSideBySide) {
  Build();
  EXPECT_EQ(view->PageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    engine::Node* page = view->Content()->Child(static_cast<size_t>(i));
    // The left edges are -540, 540 and 1620. Build gives the pages no size, so the width checked
    // next has to come from the view.
    EXPECT_FLOAT_EQ(page->WorldRect().x, -kWidth / 2 + kWidth * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(page->Size().x, kWidth);
  }
}

TEST_F(MenuTabGroupTest, TappingATabGlidesToItsPageAndSelectsItOnce) {
  Build();
  Tap(TabAt(2));
  EXPECT_THAT(selected, ElementsAre(2));
  EXPECT_THAT(ActiveTabs(), ElementsAre(false, false, true));
  // The selection and the active tab change on the tap itself, while the page is still on its way
  // to offset 2160.
  EXPECT_TRUE(view->IsGliding());
  EXPECT_LT(view->Offset(), 2 * kWidth);
  Settle();
  EXPECT_FLOAT_EQ(view->Offset(), 2 * kWidth);
  EXPECT_EQ(items[2]->_tabTitle->GetColor(), kHigh);
  EXPECT_EQ(items[0]->_tabTitle->GetColor(), kNormal);

  Tap(TabAt(2));  // the page it is on: nothing new
  EXPECT_THAT(selected, ElementsAre(2));
}

TEST_F(MenuTabGroupTest, SwipesTurnOnePageOrSpringBack) {
  struct Case {
    const char* name;
    float dx;
    int frames;
    int page;
  };
  // The slow swipe covers 100 units and the flick only 80, but the flick moves about 27 units a
  // frame against 2.5. Its page turn therefore comes from speed, not distance.
  const Case cases[] = {
      {"long swipe left", -400.0f, 20, 1},
      {"short slow swipe", -100.0f, 40, 0},
      {"quick flick left", -80.0f, 3, 1},
      {"swipe right past the first page", 500.0f, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selected.clear();
    // Build appends to this list, so without the clear it would still hold pointers to the items
    // of the previous scene.
    items.clear();
    Build();
    Swipe(c.dx, c.frames);
    Settle();
    EXPECT_EQ(view->CurrentPage(), c.page);
    EXPECT_FLOAT_EQ(view->Offset(), static_cast<float>(c.page) * kWidth);
    // The view starts on page 0, so ending there is no change of tab and must raise no event.
    EXPECT_EQ(selected, c.page == 0 ? std::vector<int>{} : std::vector<int>{c.page});
  }
}

TEST_F(MenuTabGroupTest, DisabledScrollingIgnoresTapsAndSwipesButNotCode) {
  Build();
  group->EnableScroll(false);
  Tap(TabAt(1));
  Swipe(-500.0f, 20);
  Settle();
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(view->Offset(), 0.0f);
  EXPECT_THAT(selected, IsEmpty());

  // EnableScroll(false) blocks the two kinds of user input only; a selection made from code still
  // moves the page.
  group->SetCurrentTabActive(2);
  Settle();
  EXPECT_FLOAT_EQ(view->Offset(), 2 * kWidth);
  EXPECT_EQ(group->CurrentTabActive(), 2);
}

TEST_F(MenuTabGroupTest, WithoutPagingATapSelectsItsTab) {
  Build(false);
  Tap(TabAt(1));
  // The second tap hits the tab that is already active, so only one event is logged.
  Tap(TabAt(1));
  EXPECT_THAT(selected, ElementsAre(1));
  EXPECT_THAT(ActiveTabs(), ElementsAre(false, true, false));
}

TEST_F(MenuTabGroupTest, NotificationBadgeHiddenForValidIndexOnly) {
  Build();
  // The badges start active as created, and the call with true leaves the one on tab 1 inactive.
  // Indexes 7 and -1 lie outside 0 to 2 and must be ignored.
  group->setNotificationTab(1, true);
  group->setNotificationTab(7, false);
  group->setNotificationTab(-1, false);
  EXPECT_TRUE(items[0]->_notification->ActiveSelf());
  EXPECT_FALSE(items[1]->_notification->ActiveSelf());
}

TEST_F(MenuTabGroupTest, CentreImageWidenedOneFrameAfterEnabling) {
  Build();
  engine::Node* center = items[0]->_centerImg->GetNode();
  // The image is already widened once Build returns. It is set back to 120 below, so that a second
  // widening can be seen.
  EXPECT_FLOAT_EQ(center->Size().x, UI::MenuTabItemController::kCenterWidth);
  center->SetSize({120.0f, 90.0f});
  items[0]->GetNode()->SetActive(false);
  items[0]->GetNode()->SetActive(true);
  // Enabling the item does not widen the image at once; the width changes on the next frame, and
  // the height of 90 is kept.
  EXPECT_FLOAT_EQ(center->Size().x, 120.0f);
  Frame();
  EXPECT_FLOAT_EQ(center->Size().x, UI::MenuTabItemController::kCenterWidth);
  EXPECT_FLOAT_EQ(center->Size().y, 90.0f);
}

}  // namespace
