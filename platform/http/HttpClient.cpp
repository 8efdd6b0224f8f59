/*
 * Runs HTTP requests on one worker thread per client through curl's multi interface. Send puts a
 * transfer in a locked queue and wakes the worker, which prepares it, drives it beside the others
 * and gives the finished one to the delivery function, whose action runs the callback. While the
 * worker runs, other threads use the multi handle only to wake it. The destructor joins the worker
 * before freeing that handle, and transfers unfinished by then get no callback.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace platform::http {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  // Returning any other count than the one received would make curl abort the transfer.
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// One transfer owned by the worker thread.
struct Transfer {
  Request request;
  Callback callback;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  Response response;
  // curl keeps pointers to this buffer and to the response body, so a Transfer must stay at one
  // address while it runs; moving its unique_ptr is fine.
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first, since it still refers to the header list.
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headers != nullptr) curl_slist_free_all(headers);
  }
};

}  // namespace

struct HttpClient::Worker {
  Delivery deliver;
  CURLM* multi = nullptr;
  std::thread thread;
  mutable std::mutex mutex;
  std::deque<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
  std::atomic<bool> stopping{false};
  // Shared with delivered actions, which may run after the client is gone.
  std::shared_ptr<std::atomic<size_t>> pending = std::make_shared<std::atomic<size_t>>(0);

  // Prepares a transfer; false (with the response filled) when it cannot be sent at all.
  bool Prepare(Transfer& t) {
    t.easy = curl_easy_init();
    if (t.easy == nullptr) {
      t.response.error = "cannot create a transfer";
      return false;
    }
    // curl reads 0 as no limit, so the least is 1 ms: 0.0004 s is 0.4 ms, cut to 0 and raised to
    // 1.
    const long timeoutMs = std::max(1L, static_cast<long>(t.request.timeoutSeconds * 1000.0));
    curl_easy_setopt(t.easy, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t.response.body);
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
    // Lets Run get from a finished curl handle back to its Transfer.
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    if (t.request.method == "POST") {
      curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
    } else if (t.request.method != "GET") {
      curl_easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
    }
    if (t.request.method != "GET" || !t.request.body.empty()) {
      // The explicit size lets a body contain zero bytes. curl does not copy the data, so the
      // request must outlive the transfer.
      curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
      curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.request.body.data());
    }
    // Without this, curl waits for a "100 Continue" before sending larger bodies.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : t.request.headers) {
      t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    return true;
  }

  void Finish(std::unique_ptr<Transfer> t) {
    // Shared ownership keeps the action below copyable, which a captured unique_ptr would prevent.
    std::shared_ptr<Transfer> done(std::move(t));
    deliver([done, counter = pending] {
      // Counted down first, so a callback that asks for Pending() no longer finds its own request
      // in it.
      counter->fetch_sub(1);
      if (done->callback) done->callback(done->response);
    });
  }

  void Complete(Transfer* raw, CURLcode code) {
    Response& r = raw->response;
    // This is about the transfer, not the HTTP result: a 404 answer also arrives as CURLE_OK, with
    // status 404.
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(raw->easy, CURLINFO_RESPONSE_CODE, &status);
      r.transportOk = true;
      r.status = static_cast<int>(status);
    } else {
      r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
      r.error = raw->errorText[0] != '\0' ? raw->errorText : curl_easy_strerror(code);
      // Drops what arrived before the failure, so a failed response does not carry half a body.
      r.body.clear();
    }
  }

  void Run() {
    std::vector<std::unique_ptr<Transfer>> active;
    while (!stopping.load()) {
      {
        std::lock_guard lock(mutex);
        while (!incoming.empty()) {
          std::unique_ptr<Transfer> t = std::move(incoming.front());
          incoming.pop_front();
          if (Prepare(*t) && curl_multi_add_handle(multi, t->easy) == CURLM_OK) {
            active.push_back(std::move(t));
          } else {
            if (t->response.error.empty()) t->response.error = "cannot start the transfer";
            Finish(std::move(t));
          }
        }
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        // Read before the handle is removed, because removal makes the message invalid.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, message->easy_handle);
        Complete(raw, code);
        const auto it =
            std::find_if(active.begin(), active.end(), [raw](const auto& p) { return p.get() == raw; });
        if (it != active.end()) {
          std::unique_ptr<Transfer> t = std::move(*it);
          active.erase(it);
          Finish(std::move(t));
        }
      }
      // Waits for socket activity, a wakeup or one second. curl remembers a wakeup sent before the
      // wait begins, so a Send at that moment is not delayed.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
  }
};

HttpClient::HttpClient(Delivery deliver) : _worker(std::make_unique<Worker>()) {
  InitCurlOnce();
  _worker->deliver = std::move(deliver);
  _worker->multi = curl_multi_init();
  // Started last, because Run uses the delivery function and the multi handle at once.
  _worker->thread = std::thread([w = _worker.get()] { w->Run(); });
}

HttpClient::~HttpClient() {
  _worker->stopping.store(true);
  curl_multi_wakeup(_worker->multi);
  _worker->thread.join();
  curl_multi_cleanup(_worker->multi);
}

void HttpClient::Send(Request request, Callback callback) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->callback = std::move(callback);
  // Counted before the worker can see the transfer; a quick finish could otherwise take the
  // unsigned counter below zero.
  _worker->pending->fetch_add(1);
  {
    std::lock_guard lock(_worker->mutex);
    _worker->incoming.push_back(std::move(t));
  }
  curl_multi_wakeup(_worker->multi);
}

size_t HttpClient::Pending() const {
  return _worker->pending->load();
}

}  // namespace platform::http
