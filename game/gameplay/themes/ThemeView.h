// The themes tab of the shop: a scrolling theme list.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/gameplay/themes/ThemeItemList.h"
#include "game/gameplay/themes/ThemeRecord.h"

namespace engine {
class ScrollRect;
}

namespace UI {

// The shop's first tab. Created, it fills its list with every theme of the catalogue and forwards
// the items' purchase and select events to whoever listens (the shop); hidden, it stops forwarding
// and removes the items. The tab calls (IsCreated, OnCreateView, OnFocus, OnLoseFocus,
// OnHiddenView) are the ones every shop tab answers.
class ThemeView : public engine::Component {
 public:
  // The themes to list, in display order.
  using ThemesSource = std::function<std::vector<const Data::Theme*>()>;
  // The player's owned themes and current theme, read each time the items are filled.
  using OwnershipSource = std::function<ThemeOwnership()>;

  // Builds the tab (a scroll view of the list) filling a node of the given size under parent.
  static ThemeView* Create(engine::Node* parent, engine::Vec2 size);
  // Where the themes and the player's ownership come from.
  void SetSources(ThemesSource themes, OwnershipSource ownership);

  // Whether OnCreateView has run (and OnHiddenView has not since).
  bool IsCreated() const { return _created; }
  // Fills the list and starts forwarding the items' events.
  void OnCreateView();
  // The tab came to the front: owned and selected states are read again.
  void OnFocus();
  // Another tab came to the front.
  void OnLoseFocus() {}
  // The tab went away: stops forwarding and removes the items.
  void OnHiddenView();
  // Scrolls the list to the top.
  void ResetToPosition();
  // Reads owned and selected states again (after a purchase or a selection).
  void RefreshItems();

  // Forwarded to the shop while the tab is created.
  engine::UiEvent<const Data::Theme&> OnPurchase;
  engine::UiEvent<const Data::Theme&> OnSelectTheme;

  ThemeItemList* List() const { return _list; }
  engine::ScrollRect* Scroll() const { return _scroll; }

 private:
  ThemeOwnership ownership() const { return _ownership ? _ownership() : ThemeOwnership{}; }

  ThemesSource _themes;
  OwnershipSource _ownership;
  ThemeItemList* _list = nullptr;
  engine::ScrollRect* _scroll = nullptr;
  int _purchaseListener = 0;
  int _selectListener = 0;
  bool _created = false;
};

}  // namespace UI
