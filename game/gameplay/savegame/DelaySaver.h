// The delayed saver as an engine object that survives scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/gameplay/savegame/DelaySaveQueue.h"

// Steps a DelaySaveQueue once per frame and flushes it when the application pauses or quits.
// The queue is shared with its user, so either may go first at shutdown without a dangling pointer.
class DelaySaver : public engine::Component {
 public:
  // Makes the persistent object of that name with a saver on the unscaled frame clock (so a game
  // that stops time still saves) and returns the saver.
  static DelaySaver* Create(const std::string& name, std::function<void()> save);

  // A saver driving the given queue.
  explicit DelaySaver(std::shared_ptr<DelaySaveQueue> queue) : _queue(std::move(queue)) {}

  // Requests a delayed save (carried out on the next frame).
  void DelaySave() { _queue->DelaySave(); }
  // Requests that a pending delayed save be stopped.
  void CancelCurrentDelaySaveIfAny() { _queue->CancelCurrentDelaySaveIfAny(); }
  // The queue this saver drives.
  const std::shared_ptr<DelaySaveQueue>& Queue() const { return _queue; }

  void Update() override { _queue->Step(); }
  void OnApplicationPause(bool paused) override {
    if (paused) _queue->Flush();
  }
  void OnApplicationQuit() override { _queue->Flush(); }

 private:
  std::shared_ptr<DelaySaveQueue> _queue;
};
