// A paging scroll view: pages side by side, one filling the view at a time, swiped or moved to.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Node;
}

namespace UI {

// Sits on a clipping viewport whose "Content" child holds the pages (its children, in order).
// Each page is laid out as wide as the viewport; page p shows when the content's x position is
// -p x page width. A swipe of more than a fifth of a page, or a quick flick, turns one page; a
// shorter one springs back. Moves glide with an ease-out on real time, so the pages turn while
// the game is paused. OnPageChanged is raised once per change of the current page, by a swipe
// or by GoToScreen. With scrolling off, swipes are ignored but GoToScreen still moves.
class HorizontalScrollSnap : public engine::Component,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  // Seconds of a glide to a page.
  static constexpr float kGlideSeconds = 0.3f;
  // Part of a page a swipe must cover to turn it.
  static constexpr float kTurnFraction = 0.2f;
  // A flick: at least this many canvas units within kFlickSeconds.
  static constexpr float kFlickDistance = 40.0f;
  static constexpr float kFlickSeconds = 0.25f;

  // Raised with the new page whenever the current page changes.
  engine::UiEvent<int> OnPageChanged;

  // Builds "Content" under the node (which gets a clip mask and a clear hit area) and the view.
  static HorizontalScrollSnap* Create(engine::Node* node);

  engine::Node* Content() const { return _content; }
  void SetContent(engine::Node* content);
  // Number of pages (the content's children).
  int PageCount() const;
  // The page shown, or being moved to.
  int CurrentPage() const { return _currentPage; }
  // Moves to a page (ignored when out of range): gliding, or at once.
  void GoToScreen(int page, bool animated = true);
  // Whether swipes turn pages.
  bool ScrollingEnabled() const { return _scrollingEnabled; }
  void SetScrollingEnabled(bool enabled);
  // The content's offset from page 0 in canvas units (page x width when settled on a page).
  float Offset() const;
  // Whether a glide is running.
  bool IsGliding() const { return _gliding; }

  void OnInitializePotentialDrag(engine::PointerEventData& event) override;
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void LateUpdate() override;

 private:
  float pageWidth() const;
  void setOffset(float offset);
  // Lays the pages out again when the view's width or the page count changed.
  void layoutIfNeeded();
  void changePage(int page);

  engine::Node* _content = nullptr;
  int _currentPage = 0;
  bool _scrollingEnabled = true;
  bool _dragging = false;
  float _dragStartOffset = 0.0f;
  float _dragStartPointer = 0.0f;
  bool _gliding = false;
  float _glideFrom = 0.0f;
  float _glideTo = 0.0f;
  double _glideStart = 0.0;
  float _laidOutWidth = -1.0f;
  int _laidOutCount = -1;
};

}  // namespace UI
