// A tab bar over a paging view: tapping a tab turns to its page, turning a page marks its tab.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace UI {

class HorizontalScrollSnap;
class MenuTabItemController;
class XButton;

// Ties tab buttons (each carrying a MenuTabItemController) to the pages of a paging view. The
// page is what counts: a tap moves the view, and the view's page change marks the tab and raises
// OnTabSelected. Without a paging view a tap marks the tab and raises OnTabSelected itself.
class MenuTabGroupController : public engine::Component {
 public:
  // --- parts set in the scene ---
  HorizontalScrollSnap* _horizontalScrollSnap = nullptr;  // the paging view (optional)
  std::vector<XButton*> ListTabButtons;                   // the tabs, in page order

  // Raised with the page (tab) index the view turned to.
  engine::UiEvent<int> OnTabSelected;

  // Collects the tab items, gives the buttons their handlers, listens to page changes and enables
  // scrolling. Only the first call does anything.
  void Init();
  // Moves the view to a tab's page and marks that tab active.
  void SetCurrentTabActive(int index);
  // The tab marked active (-1 before any).
  int CurrentTabActive() const { return _currentTabIndex; }
  // Allows or forbids tab taps and swipes.
  void EnableScroll(bool enable);
  // Colours every tab title.
  void SetTextColor(engine::Color color);
  // Hides the notification badge of a tab (the flag is not used; an index out of range is ignored).
  void setNotificationTab(int index, bool flag);

  void OnDestroy() override;

 private:
  void onTabClicked(int index);
  void pageChanged(int page);
  void markActive(int index);

  std::vector<MenuTabItemController*> _listMenuItem;
  int _currentTabIndex = -1;
  bool _enableScrolling = true;
  bool _hasInit = false;
  int _pageListener = 0;
};

}  // namespace UI
