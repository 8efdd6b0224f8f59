// One theme in the theme list: its card, preview, name and the select or purchase button.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/gameplay/themes/ThemeRecord.h"

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace UI {

class ThemeGrid;

// A list item filled from a theme: an owned theme offers "Select" (or shows "Selected" when it is
// the current one), any other theme its price. The sale template adds a sale ribbon and the price
// before the sale.
class ThemeItem : public engine::Component {
 public:
  // Size of an item in canvas units.
  static constexpr float Width = 960.0f;
  static constexpr float Height = 300.0f;

  // Builds an item node under parent; saleTemplate adds the sale ribbon and the old-price label.
  static ThemeItem* Create(engine::Node* parent, bool saleTemplate);

  // Fills the item for a theme (kept by reference: the catalogue outlives the list).
  void SetTheme(const Data::Theme& theme, bool owned, bool current);
  // The theme shown, or nullptr before SetTheme.
  const Data::Theme* Theme() const { return _theme; }
  // Whether this is the sale template (it has an old-price label).
  bool HasOldPriceLabel() const { return _oldPriceLabel != nullptr; }

  // Raised by the purchase button with the theme.
  engine::UiEvent<const Data::Theme&> OnPurchase;
  // Raised by the select button with the theme.
  engine::UiEvent<const Data::Theme&> OnSelectTheme;

  // --- parts, for the list and for tests ---
  engine::Button* SelectButton() const { return _selectButton; }
  engine::Button* PurchaseButton() const { return _purchaseButton; }
  engine::Label* NameLabel() const { return _nameLabel; }
  engine::Label* SelectCaption() const { return _selectCaption; }
  engine::Label* PriceLabel() const { return _priceLabel; }
  engine::Label* OldPriceLabel() const { return _oldPriceLabel; }
  engine::Node* NightBackdrop() const { return _nightBackdrop; }
  ThemeGrid* Grid() const { return _grid; }

 private:
  const Data::Theme* _theme = nullptr;
  engine::UiImage* _background = nullptr;
  engine::Node* _nightBackdrop = nullptr;
  ThemeGrid* _grid = nullptr;
  engine::Label* _nameLabel = nullptr;
  engine::Button* _selectButton = nullptr;
  engine::UiImage* _selectPlate = nullptr;
  engine::Label* _selectCaption = nullptr;
  engine::Button* _purchaseButton = nullptr;
  engine::Label* _priceLabel = nullptr;
  engine::Label* _oldPriceLabel = nullptr;
};

}  // namespace UI
