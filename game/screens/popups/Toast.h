// A short message at the bottom of the screen that fades away by itself, like a phone's toast.
#pragma once

#include <string>
#include <string_view>

namespace UI {

// The toast overlay: one pill above every screen (it blocks no touch). A new message replaces the
// one showing. The overlay object is made on first use and kept across scene changes.
class Toast {
 public:
  // Seconds a message stays fully visible (between its fade in and fade out).
  static constexpr float kHoldSeconds = 2.0f;

  // Shows a message.
  static void Show(std::string_view message);
  // The last message shown ("" before any) and how many were shown in this run.
  static const std::string& LastMessage();
  static int ShownCount();
  // Whether a message is on screen now.
  static bool IsVisible();
  // Forgets the counters (tests); the overlay itself goes with the engine's scenes.
  static void ResetForTests();
};

}  // namespace UI
