/*
 * Collects host events in a queued batch while game code reads a separate frame batch, so a
 * frame's events stay the same until the next one starts. BeginFrame swaps the two, replays the
 * pointer samples into the held flag and position, then offers a back key to the listeners. The
 * read functions return references into the frame batch, so its contents change at the next
 * BeginFrame or Reset.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Events that arrived since the last BeginFrame.
struct Pending {
  std::vector<PointerSample> pointer;
  std::string text;
  std::vector<EditKey> keys;
  bool back = false;
};

// The held flag and position carry over between frames; only the two batches are replaced each
// frame.
struct InputState {
  Pending queued;
  Pending frame;
  bool held = false;
  Vec2 position;
  std::vector<std::pair<int, std::function<bool()>>> backListeners;
  int nextListenerId = 1;
  bool textWanted = false;
};

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

void Input::QueuePointer(PointerSample::Phase phase, Vec2 screenPixels) {
  State().queued.pointer.push_back({phase, screenPixels});
}
void Input::QueueBackKey() {
  State().queued.back = true;
}
void Input::QueueText(std::string_view utf8) {
  State().queued.text.append(utf8);
}
void Input::QueueEditKey(EditKey key) {
  State().queued.keys.push_back(key);
}

void Input::BeginFrame() {
  InputState& s = State();
  // Swap keeps both buffers' capacity, so steady frames allocate nothing.
  std::swap(s.frame, s.queued);
  s.queued.pointer.clear();
  s.queued.text.clear();
  s.queued.keys.clear();
  s.queued.back = false;
  // A down and an up in one frame leave held false, though both samples stay in PointerEvents.
  for (const PointerSample& p : s.frame.pointer) {
    s.position = p.screen;
    if (p.phase == PointerSample::Phase::Down) s.held = true;
    if (p.phase == PointerSample::Phase::Up) s.held = false;
  }
  if (!s.frame.back) return;
  // A listener may add or remove listeners; walk a copy of the ids.
  std::vector<int> ids;
  // Ids are appended in rising order, so walking backwards gives newest first.
  for (auto it = s.backListeners.rbegin(); it != s.backListeners.rend(); ++it) ids.push_back(it->first);
  for (int id : ids) {
    // Looking each id up again skips a listener that an earlier one removed; one added during the
    // walk waits for the next back key.
    auto found =
        std::find_if(s.backListeners.begin(), s.backListeners.end(), [id](auto& l) { return l.first == id; });
    if (found == s.backListeners.end()) continue;
    // The copy keeps the function alive if the listener removes itself while running.
    auto listener = found->second;
    try {
      if (listener()) break;
    } catch (const std::exception& e) {
      Log::Error("Back-key listener failed: {}", e.what());
    }
  }
}

void Input::Reset() {
  InputState& s = State();
  s = InputState{};
}

bool Input::GetBackKeyDown() {
  return State().frame.back;
}
bool Input::PointerHeld() {
  return State().held;
}
Vec2 Input::PointerScreenPosition() {
  return State().position;
}
const std::vector<PointerSample>& Input::PointerEvents() {
  return State().frame.pointer;
}
const std::string& Input::Text() {
  return State().frame.text;
}
const std::vector<EditKey>& Input::EditKeys() {
  return State().frame.keys;
}

int Input::AddBackKeyListener(std::function<bool()> listener) {
  InputState& s = State();
  s.backListeners.emplace_back(s.nextListenerId, std::move(listener));
  return s.nextListenerId++;
}

void Input::RemoveBackKeyListener(int id) {
  auto& l = State().backListeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

void Input::SetTextInputWanted(bool wanted) {
  State().textWanted = wanted;
}
bool Input::TextInputWanted() {
  return State().textWanted;
}

}  // namespace engine
