// Short messages shown over the game for a moment. The ui draws the queue; headless runs read the
// history to see what would have shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::device {

// One toast: its text and how long it shows.
struct Toast {
  std::string text;
  float durationSeconds = 2.0f;
};

// The process-wide toast queue. Safe to post from any thread.
class ToastService {
 public:
  // Queues a toast (and logs it, so headless runs show it too).
  static void Show(std::string_view text, float durationSeconds = 2.0f);
  // Takes the oldest toast not yet drawn, if any (the ui calls this when it can show one).
  static std::optional<Toast> TakeNext();
  // Toasts waiting to be drawn.
  static size_t PendingCount();
  // The last toasts shown, oldest first (at most kHistory).
  static std::vector<Toast> History();
  // Forgets the queue and the history (tests).
  static void Clear();

  static constexpr size_t kHistory = 32;
};

}  // namespace platform::device
