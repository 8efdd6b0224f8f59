/*
 * Keeps a row of equally wide pages under one content node and moves that node sideways. A drag
 * moves the content directly, while its release and GoToScreen choose a page, raise the change and
 * set up a glide that LateUpdate steps to its end. Dragging and gliding exclude each other:
 * starting one clears the other's flag.
 */
#include "game/screens/widgets/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace UI {

HorizontalScrollSnap* HorizontalScrollSnap::Create(engine::Node* node) {
  node->AddComponent<engine::RectMask>();
  // A clear image so that swipes on the gaps between a page's elements reach the view.
  node->AddComponent<engine::UiImage>("", engine::Color::Clear());
  engine::Node* content = node->CreateChild("Content");
  auto* view = node->AddComponent<HorizontalScrollSnap>();
  view->SetContent(content);
  return view;
}

void HorizontalScrollSnap::SetContent(engine::Node* content) {
  _content = content;
  // A count of -1 matches no real count, so new content is laid out even when its width and page
  // count equal the old ones.
  _laidOutCount = -1;
  layoutIfNeeded();
}

int HorizontalScrollSnap::PageCount() const {
  return _content != nullptr ? static_cast<int>(_content->ChildCount()) : 0;
}

float HorizontalScrollSnap::pageWidth() const {
  return GetNode()->Size().x;
}

float HorizontalScrollSnap::Offset() const {
  return _content != nullptr ? -_content->Rect().anchoredPosition.x : 0.0f;
}

void HorizontalScrollSnap::setOffset(float offset) {
  if (_content != nullptr) _content->SetAnchoredPosition({-offset, 0.0f});
}

void HorizontalScrollSnap::GoToScreen(int page, bool animated) {
  if (page < 0 || page >= PageCount()) return;
  layoutIfNeeded();
  // Listeners run here, before the content moves, and already read the new page from CurrentPage.
  // Asking for the current page raises nothing but still brings the content back to it.
  changePage(page);
  const float target = static_cast<float>(page) * pageWidth();
  _dragging = false;
  if (!animated || !GetNode()->ActiveInHierarchy()) {
    _gliding = false;
    setOffset(target);
    return;
  }
  _gliding = true;
  _glideFrom = Offset();
  _glideTo = target;
  _glideStart = engine::Time::RealtimeSinceStartup();
}

void HorizontalScrollSnap::SetScrollingEnabled(bool enabled) {
  _scrollingEnabled = enabled;
}

void HorizontalScrollSnap::changePage(int page) {
  if (page == _currentPage) return;
  _currentPage = page;
  OnPageChanged.Invoke(page);
}

void HorizontalScrollSnap::OnInitializePotentialDrag(engine::PointerEventData& /*event*/) {}

void HorizontalScrollSnap::OnBeginDrag(engine::PointerEventData& event) {
  // Scrolling is checked only here, so switching it off mid-drag lets that drag finish.
  if (!_scrollingEnabled || PageCount() == 0) return;
  _dragging = true;
  _gliding = false;
  _dragStartOffset = Offset();
  _dragStartPointer = event.position.x;
}

void HorizontalScrollSnap::OnDrag(engine::PointerEventData& event) {
  if (!_dragging) return;
  const float maxOffset = static_cast<float>(PageCount() - 1) * pageWidth();
  float offset = _dragStartOffset - (event.position.x - _dragStartPointer);
  // Past the first or last page the content follows the finger at half speed.
  if (offset < 0.0f) offset *= 0.5f;
  // With three 600-wide pages the limit is 1200, so a raw offset of 1300 shows as 1250.
  if (offset > maxOffset) offset = maxOffset + (offset - maxOffset) * 0.5f;
  setOffset(offset);
}

void HorizontalScrollSnap::OnEndDrag(engine::PointerEventData& event) {
  if (!_dragging) return;
  _dragging = false;
  const float width = pageWidth();
  const float moved = event.position.x - event.pressPosition.x;  // positive: finger went right
  const double seconds = static_cast<double>(engine::Time::UnscaledNowMicros() - event.pressTimeMicros) / 1e6;
  const bool flick = std::fabs(moved) >= kFlickDistance && seconds <= kFlickSeconds;
  // Counts from the page nearest the content when the drag began, not from the current page: a
  // glide caught at offset 800 with 600-wide pages counts as page 1.
  const int startPage = width > 0.0f ? static_cast<int>(std::lround(_dragStartOffset / width)) : 0;
  int page = startPage;
  // At width 600 a slow swipe needs 120 units, while 50 units turn the page only within 0.25
  // seconds. One release moves one page at most.
  if (std::fabs(moved) >= width * kTurnFraction || flick) page += moved < 0.0f ? 1 : -1;
  page = std::clamp(page, 0, std::max(0, PageCount() - 1));
  // GoToScreen would ignore a page equal to the current one; the content must still settle.
  changePage(page);
  _gliding = true;
  _glideFrom = Offset();
  _glideTo = static_cast<float>(page) * width;
  _glideStart = engine::Time::RealtimeSinceStartup();
}

void HorizontalScrollSnap::LateUpdate() {
  layoutIfNeeded();
  if (!_gliding) return;
  const double elapsed = engine::Time::RealtimeSinceStartup() - _glideStart;
  const float t = std::clamp(static_cast<float>(elapsed / kGlideSeconds), 0.0f, 1.0f);
  setOffset(_glideFrom + (_glideTo - _glideFrom) * engine::Evaluate(engine::Ease::OutCubic, t));
  if (t >= 1.0f) _gliding = false;
}

void HorizontalScrollSnap::layoutIfNeeded() {
  if (_content == nullptr) return;
  const float width = pageWidth();
  const int count = PageCount();
  if (width == _laidOutWidth && count == _laidOutCount) return;
  _laidOutWidth = width;
  _laidOutCount = count;
  // Anchored to the left edge and stretched from bottom to top, so a height of 0 means the
  // parent's full height.
  _content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  _content->SetPivot({0.0f, 0.5f});
  _content->SetSize({width * static_cast<float>(count), 0.0f});
  for (int i = 0; i < count; ++i) {
    engine::Node* page = _content->Child(static_cast<size_t>(i));
    page->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    page->SetPivot({0.0f, 0.5f});
    page->SetSize({width, 0.0f});
    page->SetAnchoredPosition({width * static_cast<float>(i), 0.0f});
  }
  // A resize would leave the old offset between pages, so resting content is put back on its page;
  // a drag or glide keeps control of the offset.
  if (!_dragging && !_gliding) setOffset(static_cast<float>(_currentPage) * width);
}

}  // namespace UI
