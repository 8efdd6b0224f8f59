/*
 * Turns a list of themes into item nodes and keeps them in step with what the player owns.
 * FillData rebuilds everything, while Refresh updates the items in place unless one needs the
 * other template. Items raise their own events, which the list passes on, so listeners attached to
 * the list survive a rebuild.
 */
#include "game/gameplay/themes/ThemeItemList.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/themes/ThemeItem.h"
#include "game/gameplay/themes/ThemeListRules.h"
#include "game/gameplay/themes/ThemeWidgets.h"

namespace UI {
namespace {

bool owns(const ThemeOwnership& ownership, const std::string& id) {
  // Calling an empty std::function throws, so it is tested first and counts as owning nothing.
  return ownership.IsOwned && ownership.IsOwned(id);
}

}  // namespace

void ThemeItemList::Clear() {
  for (ThemeItem* item : _items) {
    // Listeners hold a pointer to this list, so they are removed before the node is destroyed.
    item->OnPurchase.RemoveAllListeners();
    item->OnSelectTheme.RemoveAllListeners();
    item->GetNode()->Destroy();
  }
  _items.clear();
  _themeList.clear();
  if (_comingSoon) _comingSoon->Destroy();
  _comingSoon = nullptr;
}

void ThemeItemList::FillData(const std::vector<const Data::Theme*>& themeList, const ThemeOwnership& ownership) {
  Clear();
  _themeList = themeList;
  for (const Data::Theme* theme : themeList) {
    // Null entries are skipped, so there can be fewer items than entries in _themeList.
    if (theme == nullptr) continue;
    const bool owned = owns(ownership, theme->Id);
    ThemeItem* item = ThemeItem::Create(GetNode(), Themes::UsesSaleTemplate(*theme, owned));
    item->SetTheme(*theme, owned, theme->Id == ownership.CurrentThemeId);
    item->OnPurchase.AddListener([this](const Data::Theme& t) { OnPurchase.Invoke(t); });
    item->OnSelectTheme.AddListener([this](const Data::Theme& t) { OnSelectTheme.Invoke(t); });
    _items.push_back(item);
  }
  // Created after the items so that it comes last among the children.
  _comingSoon = createComingSoon();
}

void ThemeItemList::Refresh(const ThemeOwnership& ownership) {
  for (ThemeItem* item : _items) {
    // A sale theme just bought leaves the sale template: the list is made again.
    if (item->HasOldPriceLabel() != Themes::UsesSaleTemplate(*item->Theme(), owns(ownership, item->Theme()->Id))) {
      // A copy is needed because FillData takes its list by reference and clears _themeList before
      // reading it.
      const std::vector<const Data::Theme*> themes = _themeList;
      FillData(themes, ownership);
      // FillData has replaced _items, so the loop must not go on; the new items already carry the
      // current state.
      return;
    }
  }
  // Reached only when every item's template still fits, so no item is rebuilt here.
  for (ThemeItem* item : _items) {
    const Data::Theme* theme = item->Theme();
    item->SetTheme(*theme, owns(ownership, theme->Id), theme->Id == ownership.CurrentThemeId);
  }
}

engine::Node* ThemeItemList::createComingSoon() {
  namespace w = ThemeWidgets;
  engine::Node* node = GetNode()->CreateChild("ComingSoon");
  node->SetSize({ThemeItem::Width, ThemeItem::Height});
  node->AddComponent<engine::UiImage>("", engine::Color::FromHex("FFFFFF14"))->SetCornerRadius(44.0f);
  // A preview of empty cells stands where a theme shows its own.
  for (int i = 0; i < 9; ++i) {
    // The helper gives a cell's top-left corner; adding 40 to x and taking 40 from y moves to its
    // centre, and -322 shifts it to the preview area. Cell 0 goes from (-127.5, 127.5) to (-409.5,
    // 87.5).
    const engine::Vec2 p = Themes::PreviewCellPosition(i / 3, i % 3, {0.5f, 0.5f}, 3, 3, {80, 80});
    engine::UiImage* cell = w::Plate(node, "Cell" + std::to_string(i), {p.x - 322.0f + 40.0f, p.y - 40.0f},
                                     {80, 80}, engine::Color::FromHex("FFFFFF1F"), 16);
    cell->SetRaycastTarget(false);
  }
  w::Text(node, "Title", {170.0f, 40.0f}, {560, 90}, "Coming soon", 64.0f, w::Palette::Text())
      ->SetAlignment(engine::TextAnchor::MiddleLeft);
  w::Text(node, "Message", {170.0f, -50.0f}, {560, 90}, "New themes are on their way.", 40.0f,
          w::Palette::SoftText(), engine::FontId::Body)
      ->SetAlignment(engine::TextAnchor::MiddleLeft);
  return node;
}

}  // namespace UI
