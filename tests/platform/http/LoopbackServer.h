// A tiny HTTP server on 127.0.0.1 for tests, on plain sockets: one thread, one connection at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testutil {

// A request as the server saw it.
struct SeenRequest {
  std::string method;
  std::string path;
  std::string headers;  // the raw header block
  std::string body;
};

// What the server answers; silent means it keeps the connection open and never answers.
struct CannedAnswer {
  int status = 200;
  std::string body;
  bool silent = false;
};

// Serves every request with the answer the handler gives. Stops and joins on destruction.
class LoopbackServer {
 public:
  using Handler = std::function<CannedAnswer(const SeenRequest&)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_.store(true);
    thread_.join();
    ::close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The requests served so far.
  std::vector<SeenRequest> Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  bool WaitReadable(int fd, int ms) const {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }

  void Serve() {
    while (!stop_.load()) {
      if (!WaitReadable(listener_, 50)) continue;
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      Handle(connection);
      ::close(connection);
    }
  }

  void Handle(int connection) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    while (!stop_.load()) {
      if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
      if (!WaitReadable(connection, 50)) continue;
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      data.append(buffer, static_cast<size_t>(n));
      if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
        const size_t at = data.find("Content-Length: ");
        if (at != std::string::npos && at < headerEnd) contentLength = std::stoul(data.substr(at + 16));
      }
    }
    if (headerEnd == std::string::npos) return;
    SeenRequest request;
    const size_t space = data.find(' ');
    request.method = data.substr(0, space);
    request.path = data.substr(space + 1, data.find(' ', space + 1) - space - 1);
    request.headers = data.substr(0, headerEnd);
    request.body = data.substr(headerEnd + 4, contentLength);
    {
      std::lock_guard lock(mutex_);
      seen_.push_back(request);
    }
    const CannedAnswer answer = handler_(request);
    if (answer.silent) {
      while (!stop_.load() && ::recv(connection, buffer, sizeof buffer, MSG_DONTWAIT) != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      return;
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                              " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + answer.body;
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
};

// A delivery queue the test drains itself, standing in for the main thread.
class TestQueue {
 public:
  // The function a client hands its answers to.
  std::function<void(std::function<void()>)> Delivery() {
    return [this](std::function<void()> action) {
      std::lock_guard lock(mutex_);
      actions_.push_back(std::move(action));
    };
  }
  // Runs what was posted, on the calling thread.
  void Drain() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(actions_);
    }
    for (auto& action : now) action();
  }
  // Drains until the condition holds or the time runs out; true when it held.
  bool RunUntil(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      Drain();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Drain();
    return done();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> actions_;
};

}  // namespace testutil
