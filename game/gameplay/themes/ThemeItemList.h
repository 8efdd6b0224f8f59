// The list of theme items, one per theme, then the coming-soon item.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/gameplay/themes/ThemeRecord.h"

namespace engine {
class Node;
}

namespace UI {

class ThemeItem;

// What the list needs to know of the player: which themes they own and which one is current.
struct ThemeOwnership {
  std::function<bool(const std::string& themeId)> IsOwned;  // empty: nothing is owned
  std::string CurrentThemeId;
};

// Lives on the list's content node (a grid layout of one column). FillData makes one item per
// theme (the sale template for a theme on sale that the player does not own) and the coming-soon
// item last, and forwards the items' purchase and select events.
class ThemeItemList : public engine::Component {
 public:
  // Removes the previous items, then fills the list in the given order.
  void FillData(const std::vector<const Data::Theme*>& themeList, const ThemeOwnership& ownership);
  // Updates owned and selected states (after a purchase or a selection); fills the list again when
  // an item's template no longer fits (a sale theme just bought).
  void Refresh(const ThemeOwnership& ownership);
  // Removes every item and the coming-soon item, unsubscribing them.
  void Clear();

  // The items in list order (the coming-soon item is not one of them).
  const std::vector<ThemeItem*>& Items() const { return _items; }
  // The coming-soon item, or nullptr when the list is empty.
  engine::Node* ComingSoon() const { return _comingSoon; }

  // Forwarded from the items.
  engine::UiEvent<const Data::Theme&> OnPurchase;
  engine::UiEvent<const Data::Theme&> OnSelectTheme;

 private:
  engine::Node* createComingSoon();

  std::vector<const Data::Theme*> _themeList;
  std::vector<ThemeItem*> _items;
  engine::Node* _comingSoon = nullptr;
};

}  // namespace UI
