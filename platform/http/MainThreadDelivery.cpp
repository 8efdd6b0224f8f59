// Kept apart so programs and tests that bring their own delivery do not need the engine's queue.
#include "engine/core/MainThreadQueue.h"
#include "platform/http/HttpClient.h"

namespace platform::http {

Delivery MainThreadDelivery() {
  return [](std::function<void()> action) { engine::MainThreadQueue::Post(std::move(action)); };
}

HttpClient::HttpClient() : HttpClient(MainThreadDelivery()) {}

}  // namespace platform::http
