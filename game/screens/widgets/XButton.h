// The game's button: click handlers, a click sound, an enabled flag and a pressed look.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/screens/widgets/RecordedHandlers.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace UI {

// Wraps an engine button. A tap (a pointer click on its object) calls the handlers added with
// OnClicked and then plays the click sound; a disabled button, or one without handlers, stays
// silent. Pressing squeezes it a little and releasing springs it back, so every tap is felt even
// before the handlers answer. The parts are set by the scene; the image and the engine button
// default to the ones on the same object.
class XButton : public engine::Component,
                public engine::IPointerClickHandler,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
 public:
  // What a click handler receives: the button that was tapped.
  using Handler = std::function<void(XButton*)>;
  // The sound played when no own sound is set.
  static constexpr const char* kDefaultClickSound = "sfx_button_click";
  // Scale of a held button, and the seconds of the squeeze and of the spring back.
  static constexpr float kPressedScale = 0.94f;
  static constexpr float kPressSeconds = 0.07f;
  static constexpr float kReleaseSeconds = 0.22f;

  // --- parts set in the scene (all optional) ---
  engine::UiImage* _optImage = nullptr;  // the button's face (colour, sprite)
  std::string _optAudioId;               // own click sound; empty plays kDefaultClickSound
  engine::Button* _optButton = nullptr;  // the engine button (interactable state, pressed sprite)
  engine::Label* _optText = nullptr;     // the caption
  engine::UiImage* _optIcon = nullptr;   // an icon image

  // Adds a click handler (recorded, so RemoveAllListeners takes it away); returns its id.
  int OnClicked(Handler handler);
  // Removes one click handler by id.
  void RemoveOnClicked(int id);
  // Removes every handler added through OnClicked.
  void RemoveAllListeners();
  // Number of click handlers attached.
  size_t HandlerCount() const { return _realOnClicked.Count(); }

  // Whether taps do anything; also the engine button's interactable state, and a dimmed caption
  // and icon while off.
  bool Enable() const { return _isEnable; }
  void SetEnable(bool enable);
  // The face's colour and sprite.
  void SetColor(engine::Color color);
  void SetSprite(const std::string& sprite);
  // The stored caption, also shown in the caption label.
  const std::string& Text() const { return _text; }
  void SetText(const std::string& text);
  // The icon image (none when the scene gave none).
  engine::UiImage* Icon() const { return _optIcon; }
  // Makes the engine button swap to the given sprite while pressed (other state sprites cleared).
  void SetSpriteForTouched(const std::string& sprite);
  // Switches a sprite-swapping engine button back to colour tinting.
  void ResetTransitionIfAny();

  void Awake() override;
  void OnDisable() override;
  void OnPointerClick(engine::PointerEventData& event) override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

 protected:
  // Whether the button takes input now: enabled and not blocked by a canvas group above.
  bool acceptsInput() const;

 private:
  // Plays the squeeze or the spring back.
  void animatePress(bool pressed);
  // Dims or restores caption and icon with the engine button's disabled tint.
  void applyEnabledLook();

  RecordedHandlers<XButton*> _realOnClicked;  // the handlers, called in the order added
  bool _isEnable = true;
  std::string _text;
  engine::Tween _pressTween;            // the squeeze or spring running now
  engine::Vec2 _restScale{1.0f, 1.0f};  // scale to spring back to
  bool _squeezed = false;               // held down and squeezed
};

}  // namespace UI
