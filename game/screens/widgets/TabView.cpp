/*
 * Keeps one index as the selection and recolours the whole row from it. Init and taps both end in
 * colour(), but only a tap animates and raises OnSelect.
 */
#include "game/screens/widgets/TabView.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/screens/widgets/ColorBlend.h"
#include "game/screens/widgets/XButton.h"

namespace UI {

void TabView::Init(int index) {
  select(index);
}

void TabView::Start() {
  for (size_t i = 0; i < Buttons.size(); ++i) {
    if (Buttons[i] == nullptr) continue;
    // Each handler captures its own copy of the index, which matches the button's place in Buttons
    // even when null entries are skipped.
    const int index = static_cast<int>(i);
    Buttons[i]->OnClicked([this, index](XButton*) { click(index); });
  }
}

void TabView::select(int index) {
  colour(index, false);
}

void TabView::colour(int index, bool animated) {
  _currentIdx = index;
  _fades.resize(Buttons.size());
  for (size_t i = 0; i < Buttons.size(); ++i) {
    XButton* button = Buttons[i];
    if (button == nullptr) continue;
    const engine::Color to = static_cast<int>(i) == index ? _highlightColor : _normalColor;
    _fades[i].Kill();
    _fades[i] = BlendColor(button->_optImage, to, animated ? kFadeSeconds : 0.0f);
  }
}

void TabView::click(int index) {
  if (index == _currentIdx) return;
  // The index is updated before the event, so a listener that calls CurrentIndex() already gets
  // the new tab.
  colour(index, true);
  OnSelect.Invoke(index);
}

}  // namespace UI
