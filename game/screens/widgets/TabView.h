// A row of buttons of which one is selected: the selected one in the highlight colour.
#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace UI {

class XButton;

// Tabs made of XButtons. Tapping another tab selects it (highlight colour, the others the normal
// colour, blended in briefly) and raises OnSelect with its index; tapping the selected tab does nothing.
class TabView : public engine::Component {
 public:
  // Seconds of the colour blend when the player changes tabs.
  static constexpr float kFadeSeconds = 0.15f;

  std::vector<XButton*> Buttons;                           // the tabs, in order (set in the scene)
  engine::Color _highlightColor = engine::Color::White();  // the selected tab's colour
  engine::Color _normalColor{1.0f, 1.0f, 1.0f, 0.5f};      // every other tab's colour

  // Raised with the index of a tab the player selected.
  engine::UiEvent<int> OnSelect;

  // Selects a tab without raising OnSelect (the screen's starting tab).
  void Init(int index);
  // The selected tab (-1 before any).
  int CurrentIndex() const { return _currentIdx; }

  // Gives every button its handler.
  void Start() override;

 private:
  // Remembers the tab and colours every button; Init colours at once, a tap blends.
  void select(int index);
  void colour(int index, bool animated);
  void click(int index);

  int _currentIdx = -1;
  std::vector<engine::Tween> _fades;  // the colour blend of each button
};

}  // namespace UI
