// A short message at the bottom of the screen that fades away by itself, like a phone's toast.
#pragma once

#include <string>
#include <string_view>

namespace UI {

// The toast overlay: one pill above every screen (it blocks no touch) that draws the device's toast
// queue (platform::device::ToastService, fed by Util::NativeHelper::ShowToast from anywhere). Each
// frame it takes at most one waiting toast; a new one replaces the one showing. The overlay object
// is kept across scene changes.
class Toast {
 public:
  // Makes the overlay (once; again after the engine's scenes were torn down).
  static void Install();
  // The last message drawn ("" before any) and how many were drawn in this run.
  static const std::string& LastMessage();
  static int ShownCount();
  // Whether a message is on screen now.
  static bool IsVisible();
  // Forgets the counters and the waiting toasts (tests); the overlay itself goes with the engine's scenes.
  static void ResetForTests();
};

}  // namespace UI
