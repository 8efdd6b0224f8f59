/*
 * Keeps a row of tabs and a paging view on the same index. Init must run first, since it collects
 * the items and connects both directions. After that a tap asks the view for a page, and the
 * view's change event comes back through pageChanged, which marks the tab and raises
 * OnTabSelected.
 */
#include "game/screens/widgets/MenuTabGroupController.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/screens/widgets/HorizontalScrollSnap.h"
#include "game/screens/widgets/MenuTabItemController.h"
#include "game/screens/widgets/XButton.h"

namespace UI {

void MenuTabGroupController::Init() {
  if (_hasInit) return;
  _hasInit = true;
  _listMenuItem.clear();
  for (size_t j = 0; j < ListTabButtons.size(); ++j) {
    XButton* button = ListTabButtons[j];
    // A null is stored for a missing button or item so that list positions still match page
    // indices.
    _listMenuItem.push_back(button != nullptr ? button->GetNode()->GetComponent<MenuTabItemController>()
                                              : nullptr);
    if (button == nullptr) continue;
    const int index = static_cast<int>(j);
    button->OnClicked([this, index](XButton*) { onTabClicked(index); });
  }
  if (_horizontalScrollSnap != nullptr) {
    _pageListener = _horizontalScrollSnap->OnPageChanged.AddListener([this](int page) { pageChanged(page); });
  }
  // Scrolling is switched on here, so a caller that wants it off must say so after Init.
  EnableScroll(true);
}

void MenuTabGroupController::SetCurrentTabActive(int index) {
  if (_horizontalScrollSnap != nullptr) _horizontalScrollSnap->GoToScreen(index);
  // GoToScreen raises no change when the page is already current, so the tab is marked here as
  // well.
  markActive(index);
}

void MenuTabGroupController::EnableScroll(bool enable) {
  _enableScrolling = enable;
  if (_horizontalScrollSnap != nullptr) _horizontalScrollSnap->SetScrollingEnabled(enable);
}

void MenuTabGroupController::SetTextColor(engine::Color color) {
  for (MenuTabItemController* item : _listMenuItem) {
    if (item != nullptr && item->_tabTitle != nullptr) item->_tabTitle->SetColor(color);
  }
}

void MenuTabGroupController::setNotificationTab(int index, bool /*flag*/) {
  if (index < 0 || index >= static_cast<int>(_listMenuItem.size())) return;
  MenuTabItemController* item = _listMenuItem[static_cast<size_t>(index)];
  if (item == nullptr || item->_notification == nullptr) {
    engine::Log::Error("Tab {} has no notification object", index);
    return;
  }
  item->_notification->SetActive(false);
}

void MenuTabGroupController::OnDestroy() {
  // The listener captures this object, so it must be removed before the object goes away; 0 stands
  // for no listener.
  if (_horizontalScrollSnap != nullptr && _pageListener != 0) {
    _horizontalScrollSnap->OnPageChanged.RemoveListener(_pageListener);
  }
  _pageListener = 0;
}

void MenuTabGroupController::onTabClicked(int index) {
  if (!_enableScrolling) return;
  if (_horizontalScrollSnap == nullptr) {
    // No page to wait for: the tap itself is the selection.
    const bool changed = index != _currentTabIndex;
    markActive(index);
    if (changed) OnTabSelected.Invoke(index);
    return;
  }
  // The change event fires inside this call. Tapping the current page's tab changes no page, so
  // OnTabSelected stays silent.
  _horizontalScrollSnap->GoToScreen(index);
  markActive(index);
}

void MenuTabGroupController::pageChanged(int page) {
  markActive(page);
  OnTabSelected.Invoke(page);
}

void MenuTabGroupController::markActive(int index) {
  _currentTabIndex = index;
  for (size_t k = 0; k < _listMenuItem.size(); ++k) {
    if (_listMenuItem[k] != nullptr) _listMenuItem[k]->ShowActive(static_cast<int>(k) == index);
  }
}

}  // namespace UI
