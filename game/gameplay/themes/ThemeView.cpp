/*
 * Shows the themes in a one-column scrolling list and passes the items' events on. Create builds
 * the nodes, SetSources supplies the data, OnCreateView fills the list and OnHiddenView empties
 * it, after which it can be filled again.
 */
#include "game/gameplay/themes/ThemeView.h"

#include "engine/scene/Node.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "game/gameplay/themes/ThemeItem.h"

namespace UI {

ThemeView* ThemeView::Create(engine::Node* parent, engine::Vec2 size) {
  engine::Node* node = parent->CreateChild("ThemeView");
  node->SetSize(size);
  auto* view = node->AddComponent<ThemeView>();
  view->_scroll = engine::ScrollRect::Create(node);
  view->_scroll->SetMovement(engine::ScrollRect::Movement::Elastic);
  engine::Node* content = view->_scroll->Content();
  auto* grid = content->AddComponent<engine::GridLayout>();
  grid->SetCellSize({ThemeItem::Width, ThemeItem::Height});
  grid->SetSpacing({0.0f, 36.0f});
  grid->SetConstraintColumnCount(1);
  grid->SetCenterHorizontally(true);
  grid->SetPadding({0.0f, 60.0f, 0.0f, 30.0f});
  grid->SetFitHeightToContent(true);
  view->_list = content->AddComponent<ThemeItemList>();
  return view;
}

void ThemeView::SetSources(ThemesSource themes, OwnershipSource ownership) {
  _themes = std::move(themes);
  _ownership = std::move(ownership);
}

// The guard matters for the listeners: adding them twice would forward one tap as two purchases.
// Without a themes source the list is filled with nothing.
void ThemeView::OnCreateView() {
  if (_created) return;
  _created = true;
  _list->FillData(_themes ? _themes() : std::vector<const Data::Theme*>{}, ownership());
  // The returned id is kept because OnHiddenView needs it to remove this listener.
  _purchaseListener = _list->OnPurchase.AddListener([this](const Data::Theme& t) { OnPurchase.Invoke(t); });
  _selectListener = _list->OnSelectTheme.AddListener([this](const Data::Theme& t) { OnSelectTheme.Invoke(t); });
  ResetToPosition();
}

void ThemeView::OnFocus() {
  if (_created) RefreshItems();
}

void ThemeView::OnHiddenView() {
  if (!_created) return;
  // Resetting the flag lets the next OnCreateView fill the list and attach its listeners again.
  _created = false;
  _list->OnPurchase.RemoveListener(_purchaseListener);
  _list->OnSelectTheme.RemoveListener(_selectListener);
  _list->Clear();
}

void ThemeView::ResetToPosition() { _scroll->SetVerticalNormalizedPosition(1.0f); }

// Only ownership is read again; the set of themes stays as OnCreateView filled it.
void ThemeView::RefreshItems() { _list->Refresh(ownership()); }

}  // namespace UI
