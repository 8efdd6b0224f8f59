// Input events from the host, gathered between frames and read during the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One event of the single pointer (mouse or first touch), in screen pixels with y up.
struct PointerSample {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Down;
  Vec2 screen;
};

// Editing keys an input field reacts to.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// The input of the current frame. Hosts queue events as they arrive; BeginFrame makes them the
// frame's events, which the event system dispatches and game code may poll.
class Input {
 public:
  // --- host side ---
  // Queues an event of the one pointer (screen pixels, y up).
  static void QueuePointer(PointerSample::Phase phase, Vec2 screenPixels);
  // Queues the back key (Escape, Android back).
  static void QueueBackKey();
  // Queues typed text (UTF-8) for the focused input field.
  static void QueueText(std::string_view utf8);
  // Queues an editing key for the focused input field.
  static void QueueEditKey(EditKey key);
  // Makes the queued events this frame's events (the previous frame's are dropped) and runs the
  // back-key listeners when the back key came. Hosts call it right before each frame.
  static void BeginFrame();
  // Drops every queued and current event and listener (tests, host shutdown).
  static void Reset();

  // --- game side ---
  // Whether the back key went down since the previous frame.
  static bool GetBackKeyDown();
  // Whether the pointer is held down, and where it is (screen pixels) after this frame's events.
  static bool PointerHeld();
  static Vec2 PointerScreenPosition();
  // This frame's pointer events in order (a quick tap can bring down and up in one frame).
  static const std::vector<PointerSample>& PointerEvents();
  // Text typed and editing keys pressed since the previous frame.
  static const std::string& Text();
  static const std::vector<EditKey>& EditKeys();

  // Back-key listeners: called newest first when the back key comes; the first that returns true
  // takes the key and older ones are not called. Returns an id for removal.
  static int AddBackKeyListener(std::function<bool()> listener);
  static void RemoveBackKeyListener(int id);

  // Whether typed text is wanted (an input field is selected); hosts start and stop the
  // platform's text input (on-screen keyboard) when this changes.
  static void SetTextInputWanted(bool wanted);
  static bool TextInputWanted();
};

}  // namespace engine
