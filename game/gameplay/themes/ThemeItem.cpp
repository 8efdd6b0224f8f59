/*
 * Builds a theme's list item and fills it with that theme's look and the player's state. Create
 * makes the whole node tree once, including both the select and the purchase button, which share
 * one position. SetTheme then asks the theme rules for an item state and shows the button that
 * fits. It must run after Create and can be run again on the same item whenever ownership or
 * selection changes. Button clicks leave the item as events that carry the theme.
 */
#include "game/gameplay/themes/ThemeItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/themes/ThemeGrid.h"
#include "game/gameplay/themes/ThemeListRules.h"
#include "game/gameplay/themes/ThemeWidgets.h"

namespace UI {
namespace {

namespace w = ThemeWidgets;
using P = ThemeWidgets::Palette;

constexpr engine::Vec2 PreviewCentre{-322.0f, 0.0f};
constexpr engine::Vec2 ButtonCentre{200.0f, -68.0f};
constexpr engine::Vec2 ButtonSize{380.0f, 112.0f};

}  // namespace

ThemeItem* ThemeItem::Create(engine::Node* parent, bool saleTemplate) {
  engine::Node* node = parent->CreateChild(saleTemplate ? "ThemeItemSale" : "ThemeItem");
  node->SetSize({Width, Height});
  auto* item = node->AddComponent<ThemeItem>();

  item->_background = node->AddComponent<engine::UiImage>();
  item->_background->SetType(engine::UiImage::Type::Sliced);

  item->_nightBackdrop = w::Plate(node, "NightBackdrop", PreviewCentre, {272, 272}, engine::Color::FromHex("0B0F1EB0"), 34)
                             ->GetNode();
  // 255 units is three steps of an 80-unit cell plus its 5-unit gap, the span the grid lays out
  // around this node's origin.
  engine::Node* gridNode = w::Child(node, "Preview", PreviewCentre, {255, 255});
  item->_grid = gridNode->AddComponent<ThemeGrid>();

  item->_nameLabel = w::Text(node, "Name", {170.0f, 84.0f}, {560, 96}, "", 62.0f, P::Text());
  item->_nameLabel->SetAlignment(engine::TextAnchor::MiddleLeft);

  // The caption label comes back through the last argument, so SetTheme can change its text later.
  item->_selectButton = w::CaptionButton(node, "SelectButton", ButtonCentre, ButtonSize, P::Select(), "Select",
                                         P::Text(), &item->_selectCaption);
  item->_selectPlate = item->_selectButton->GetNode()->GetComponent<engine::UiImage>();

  item->_purchaseButton =
      w::CaptionButton(node, "PurchaseButton", ButtonCentre, ButtonSize, P::Accent(), "", P::AccentText(),
                       &item->_priceLabel);
  // The coin icon sits left of the price; the price moves right to leave it room.
  engine::Node* buy = item->_purchaseButton->GetNode();
  w::Child(buy, "Coin", {-112.0f, 0.0f}, {70, 70})->AddComponent<engine::UiImage>("sprites/shop/coins_small.svg")
      ->SetRaycastTarget(false);
  item->_priceLabel->GetNode()->SetAnchoredPosition({34.0f, 0.0f});
  item->_priceLabel->GetNode()->SetSize({290.0f, ButtonSize.y});

  // Without the sale template _oldPriceLabel stays null, and that null is what HasOldPriceLabel
  // reports and SetTheme checks.
  if (saleTemplate) {
    engine::UiImage* ribbon = w::Plate(node, "SaleRibbon", {354.0f, 112.0f}, {170, 60}, P::Sale(), 30);
    w::Text(ribbon->GetNode(), "Caption", {0, 0}, {170, 60}, "SALE", 36.0f, P::Text());
    item->_oldPriceLabel = w::Text(node, "OldPrice", {200.0f, 16.0f}, {380, 56}, "", 42.0f, P::SoftText(),
                                   engine::FontId::Body);
    // A strike line through the old price.
    w::Plate(item->_oldPriceLabel->GetNode(), "Strike", {0, 0}, {150, 5}, P::Sale(), 2.5f);
  }

  // The theme is read at click time, not captured, so a later SetTheme needs no new listener.
  // Until the first SetTheme a click does nothing.
  item->_selectButton->onClick.AddListener([item] {
    if (item->_theme) item->OnSelectTheme.Invoke(*item->_theme);
  });
  item->_purchaseButton->onClick.AddListener([item] {
    if (item->_theme) item->OnPurchase.Invoke(*item->_theme);
  });
  return item;
}

void ThemeItem::SetTheme(const Data::Theme& theme, bool owned, bool current) {
  // Only the address is kept, so the theme must outlive the item or be replaced by another
  // SetTheme call.
  _theme = &theme;
  const Themes::ThemeItemState state = Themes::ItemState(theme, owned, current, HasOldPriceLabel());
  _nightBackdrop->SetActive(state.NightBackdrop);
  _background->SetSprite(theme.ThemeBackgroundPath);
  _grid->Build(theme);
  _nameLabel->SetText(theme.Name);
  _nameLabel->SetColor(theme.ThemeNameColor);

  _selectButton->GetNode()->SetActive(state.SelectVisible);
  _selectCaption->SetText(state.SelectCaption);
  // The current theme's button is a quiet plate; the rest call for a tap.
  _selectPlate->SetColor(state.SelectVisible && current ? P::Selected() : P::Select());
  // The theme's Id goes into the node names, replacing the names given in Create, so the buttons
  // of different themes can be told apart.
  _selectButton->GetNode()->SetName("Select_" + theme.Id);
  _purchaseButton->GetNode()->SetName("Buy_" + theme.Id);

  _purchaseButton->GetNode()->SetActive(state.PurchaseVisible);
  _priceLabel->SetText(state.PriceText);
  // Plain items have no such label; on a sale item it is hidden again once the state no longer
  // shows an old price.
  if (_oldPriceLabel) {
    _oldPriceLabel->GetNode()->SetActive(state.OldPriceVisible);
    _oldPriceLabel->SetText(state.OldPriceText);
  }
}

}  // namespace UI
