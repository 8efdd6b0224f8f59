// The game's on / off toggle: an engine toggle showing one of two sprites, with change handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/screens/widgets/RecordedHandlers.h"

namespace engine {
class Toggle;
class UiImage;
}  // namespace engine

namespace UI {

// Follows an engine toggle: every change it reports shows the matching sprite in the icon, calls
// the handlers with the new value and plays the click sound. The icon pops briefly whenever the
// shown value flips. The engine toggle defaults to the one on the same object.
class XToggle : public engine::Component {
 public:
  // What a change handler receives: the new value.
  using Handler = std::function<void(bool)>;
  // Seconds of the icon's pop when the value flips.
  static constexpr float kPopSeconds = 0.2f;

  // --- parts set in the scene ---
  engine::UiImage* _optImage = nullptr;  // background (Color applies here), optional
  engine::Toggle* _toggle = nullptr;     // the engine toggle
  engine::UiImage* _icon = nullptr;      // shows _spriteOn or _spriteOff
  std::string _spriteOn;                 // sprite while on
  std::string _spriteOff;                // sprite while off
  bool _enablePixelPerfect = false;      // resize the icon to the sprite's own size

  // Adds a change handler (recorded for RemoveAllListeners); returns its id.
  int OnChange(Handler handler);
  // Removes one change handler by id.
  void RemoveOnChange(int id);
  // Removes every handler added through OnChange.
  void RemoveAllListeners();

  // The value. Setting another value switches the engine toggle (which reports the change with
  // its sound and handlers) and then runs the change once more without sound; the same value
  // does nothing.
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value);
  // The background's colour.
  void SetColor(engine::Color color);
  // Replaces both sprites and shows the one of the current value.
  void UpdateSprites(const std::string& on, const std::string& off);

  void Awake() override;
  void OnDestroy() override;

  // Stores the value, shows its sprite, calls the handlers and, when asked, plays the click sound.
  void onChange(bool value, bool playSound);

 private:
  void showSprite();
  void pop();

  RecordedHandlers<bool> _realOnChanged;  // the handlers, called in the order added
  bool _isOn = false;
  int _toggleListener = 0;  // our listener on the engine toggle
};

}  // namespace UI
