// The theme list filled from the shipped catalogue: templates, owned and selected states, the
// coming-soon item, and the events the items raise.
#include "game/gameplay/themes/ThemeItemList.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/gameplay/themes/ThemeCatalog.h"
#include "game/gameplay/themes/ThemeItem.h"
#include "game/gameplay/themes/ThemeView.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/app/catalog/CatalogTestSupport.h"

namespace {

class ThemeItemListTest : public uitest::UiFixture {
 protected:
  UI::ThemeOwnership ownership() const {
    return {[this](const std::string& id) { return owned.count(id) > 0; }, current};
  }
  // A scene with the themes tab over the shipped catalogue, created.
  UI::ThemeView* openView() {
    UI::ThemeView* view = nullptr;
    Load([&](engine::Scene&, engine::Node* canvas) {
      view = UI::ThemeView::Create(canvas, {1080, 1700});
      view->SetSources([] { return Themes::AllThemes(catalogtest::ShippedCatalogue()); },
                       [this] { return ownership(); });
      view->OnCreateView();
    });
    return view;
  }
  // The item of a theme; a missing one ends the test.
  const UI::ThemeItem* itemOf(const UI::ThemeItemList& list, const std::string& id) const {
    for (const UI::ThemeItem* item : list.Items()) {
      if (item != nullptr && item->Theme()->Id == id) return item;
    }
    throw std::runtime_error("no item for " + id);
  }
  catalogtest::ShippedAssetsScope assets;
  std::set<std::string> owned = {"theme_010", "theme_001"};
  std::string current = "theme_010";
};

TEST_F(ThemeItemListTest, FillsOneItemPerThemeInOrderThenComingSoon) {
  UI::ThemeView* view = openView();
  const UI::ThemeItemList& list = *view->List();
  ASSERT_EQ(list.Items().size(), 12u);
  EXPECT_EQ(list.Items().front()->Theme()->Id, "theme_011");  // the list keeps the catalogue's order
  ASSERT_NE(list.ComingSoon(), nullptr);
  EXPECT_EQ(list.ComingSoon()->SiblingIndex(), 12);

  const UI::ThemeItem* currentItem = itemOf(list, "theme_010");
  EXPECT_TRUE(currentItem->SelectButton()->GetNode()->ActiveSelf());
  EXPECT_FALSE(currentItem->PurchaseButton()->GetNode()->ActiveSelf());
  EXPECT_EQ(currentItem->SelectCaption()->Text(), "Selected");
  EXPECT_EQ(itemOf(list, "theme_001")->SelectCaption()->Text(), "Select");

  // Christmas is on sale and not owned: the sale template with the price before the sale.
  const UI::ThemeItem* xmas = itemOf(list, "theme_011");
  ASSERT_TRUE(xmas->HasOldPriceLabel());
  EXPECT_FALSE(xmas->SelectButton()->GetNode()->ActiveSelf());
  EXPECT_EQ(xmas->PriceLabel()->Text(), "2,400");
  EXPECT_EQ(xmas->OldPriceLabel()->Text(), "4,000");
  EXPECT_FALSE(itemOf(list, "theme_012")->HasOldPriceLabel());

  // Hidden, the tab removes its items; created again, it fills them again.
  view->OnHiddenView();
  EXPECT_TRUE(view->List()->Items().empty());
  EXPECT_EQ(view->List()->ComingSoon(), nullptr);
}

TEST_F(ThemeItemListTest, ButtonsRaiseTheirThemeAndRefreshFollowsThePlayer) {
  UI::ThemeView* view = openView();
  std::string purchased, selected;
  view->OnPurchase.AddListener([&](const Data::Theme& t) { purchased = t.Id; });
  view->OnSelectTheme.AddListener([&](const Data::Theme& t) { selected = t.Id; });
  Frames(2);

  Tap(itemOf(*view->List(), "theme_012")->PurchaseButton()->GetNode()->WorldPosition());
  EXPECT_EQ(purchased, "theme_012");
  Tap(itemOf(*view->List(), "theme_001")->SelectButton()->GetNode()->WorldPosition());
  EXPECT_EQ(selected, "theme_001");

  // The player bought the Christmas theme on sale and made it current.
  owned.insert("theme_011");
  current = "theme_011";
  view->RefreshItems();
  const UI::ThemeItem* xmas = itemOf(*view->List(), "theme_011");
  EXPECT_FALSE(xmas->HasOldPriceLabel());  // an owned theme is a plain item
  EXPECT_EQ(xmas->SelectCaption()->Text(), "Selected");
  EXPECT_EQ(itemOf(*view->List(), "theme_010")->SelectCaption()->Text(), "Select");
  EXPECT_EQ(view->List()->Items().size(), 12u);
}

}  // namespace
