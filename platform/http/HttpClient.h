// A small HTTP client: requests run on one worker thread, answers come back through a delivery
// function (the main-thread queue in the game), so callers never block and never see other threads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::http {

// One request. Only http and https addresses are sent.
struct Request {
  std::string method = "GET";                                // "GET", "POST" or another verb
  std::string url;                                           // full address
  std::vector<std::pair<std::string, std::string>> headers;  // name, value
  std::string body;                                          // sent as is (POST and the like)
  double timeoutSeconds = 60;                                // the whole transfer, connect included
};

// What came back.
struct Response {
  bool transportOk = false;  // an HTTP answer arrived (any status)
  bool timedOut = false;     // no complete answer within the time-out
  int status = 0;            // HTTP status (0 without an answer)
  std::string body;          // answer body
  std::string error;         // transport error text ("" when transportOk)

  // A 2xx answer.
  bool Ok() const { return transportOk && status >= 200 && status < 300; }
};

// Called once per request with its response, through the client's delivery function.
using Callback = std::function<void(const Response&)>;
// Runs an action later on the thread that owns the callbacks.
using Delivery = std::function<void(std::function<void()>)>;

// Delivery onto the engine's main-thread queue (engine::MainThreadQueue::Post).
Delivery MainThreadDelivery();

// Sends requests concurrently on a worker thread. Destroying the client cancels what is still in
// flight; the callbacks of cancelled requests never run.
class HttpClient {
 public:
  // A client whose answers are handed to `deliver`.
  explicit HttpClient(Delivery deliver);
  // A client that answers on the main thread.
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a request; the callback gets exactly one response (unless the client is destroyed first).
  void Send(Request request, Callback callback);
  // Requests queued or in flight whose answer has not been handed over yet.
  size_t Pending() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> _worker;
};

}  // namespace platform::http
