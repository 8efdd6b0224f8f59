/*
 * Runs the HTTP client over real sockets against a local server that gives canned answers from its
 * own thread. Send returns at once; the client later posts the response to a test queue, and the
 * callback runs only when the test drains that queue on its own thread. The queue is declared
 * before the client in each test, so it outlives the client that posts to it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/http/HttpClient.h"
#include "platform/http/LoopbackServer.h"

using platform::http::HttpClient;
using platform::http::Request;
using platform::http::Response;
using testutil::CannedAnswer;
using testutil::LoopbackServer;

namespace {

TEST(HttpClient, PostsHeadersAndBodyAndAnswersOnTheDeliveryThread) {
  // Answering 201 shows that success is not limited to 200, and echoing the body proves that it
  // arrived whole.
  LoopbackServer server([](const testutil::SeenRequest& r) { return CannedAnswer{201, "echo:" + r.body}; });
  testutil::TestQueue queue;
  HttpClient client(queue.Delivery());
  std::optional<Response> response;
  std::thread::id answeredOn;
  client.Send({"POST",
               server.Url("/api/v2/users"),
               {{"Content-Type", "application/json"}, {"AUTHORIZATION", "Basic eDp5"}},
               R"({"m_platform":2})",
               5},
              [&](const Response& r) {
                response = r;
                answeredOn = std::this_thread::get_id();
              });
  // Nothing has drained the queue yet, so the callback cannot have run and the request still
  // counts as pending.
  EXPECT_EQ(client.Pending(), 1u);
  ASSERT_TRUE(queue.RunUntil([&] { return response.has_value(); }));
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(response->Ok());
  EXPECT_EQ(response->status, 201);
  EXPECT_EQ(response->body, R"(echo:{"m_platform":2})");
  EXPECT_EQ(client.Pending(), 0u);
  const auto seen = server.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/api/v2/users");
  EXPECT_NE(seen[0].headers.find("Content-Type: application/json"), std::string::npos);
  // The server keeps the raw header text and find is case-sensitive, so the name must be sent
  // exactly as the caller spelled it.
  EXPECT_NE(seen[0].headers.find("AUTHORIZATION: Basic eDp5"), std::string::npos);
}

TEST(HttpClient, ErrorStatusIsAnAnswerButNotOk) {
  LoopbackServer server([](const testutil::SeenRequest&) { return CannedAnswer{429, "slow down"}; });
  testutil::TestQueue queue;
  HttpClient client(queue.Delivery());
  std::optional<Response> response;
  client.Send({"GET", server.Url("/remote_config"), {}, "", 5}, [&](const Response& r) { response = r; });
  ASSERT_TRUE(queue.RunUntil([&] { return response.has_value(); }));
  // transportOk says that an answer came back, while Ok also judges the status: 429 gives true for
  // the first and false for the second.
  EXPECT_TRUE(response->transportOk);
  EXPECT_FALSE(response->Ok());
  EXPECT_EQ(response->status, 429);
  EXPECT_EQ(server.Seen().at(0).method, "GET");
}

TEST(HttpClient, SilentServerTimesOutWithoutBlockingOtherRequests) {
  LoopbackServer silent([](const testutil::SeenRequest&) { return CannedAnswer{200, "", true}; });
  LoopbackServer quick([](const testutil::SeenRequest&) { return CannedAnswer{200, "ok"}; });
  testutil::TestQueue queue;
  HttpClient client(queue.Delivery());
  std::optional<Response> slow;
  std::optional<Response> fast;
  const auto start = std::chrono::steady_clock::now();
  // The request that hangs goes first, so a client that handled one request at a time would have
  // to finish it before the quick one.
  client.Send({"GET", silent.Url("/hang"), {}, "", 0.3}, [&](const Response& r) { slow = r; });
  client.Send({"GET", quick.Url("/"), {}, "", 5}, [&](const Response& r) { fast = r; });
  ASSERT_TRUE(queue.RunUntil([&] { return fast.has_value(); }));
  EXPECT_FALSE(slow.has_value());
  EXPECT_EQ(fast->body, "ok");
  ASSERT_TRUE(queue.RunUntil([&] { return slow.has_value(); }));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(slow->transportOk);
  EXPECT_TRUE(slow->timedOut);
  EXPECT_FALSE(slow->error.empty());
  // The lower bound sits a little under the 0.3 s limit to allow for timer rounding; the upper one
  // shows that the request's own limit ended it.
  EXPECT_GE(took, std::chrono::milliseconds(250));
  EXPECT_LT(took, std::chrono::seconds(3));
}

TEST(HttpClient, RefusedConnectionAndForeignSchemesFail) {
  int closedPort = 0;
  {
    // The server lives just long enough to be given a port. Once it is destroyed nothing listens
    // there, so connecting is refused instead of timing out.
    LoopbackServer gone([](const testutil::SeenRequest&) { return CannedAnswer{}; });
    closedPort = std::stoi(gone.Url("").substr(17));
  }
  testutil::TestQueue queue;
  HttpClient client(queue.Delivery());
  std::vector<Response> responses;
  client.Send({"GET", "http://127.0.0.1:" + std::to_string(closedPort) + "/", {}, "", 2},
              [&](const Response& r) { responses.push_back(r); });
  client.Send({"GET", "file:///etc/hostname", {}, "", 2}, [&](const Response& r) { responses.push_back(r); });
  ASSERT_TRUE(queue.RunUntil([&] { return responses.size() == 2; }));
  // Both failures must look alike, so the order in which they arrive does not matter.
  for (const Response& r : responses) {
    EXPECT_FALSE(r.transportOk);
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
  }
}

TEST(HttpClient, DestroyingTheClientCancelsWithoutCallingBack) {
  LoopbackServer silent([](const testutil::SeenRequest&) { return CannedAnswer{200, "", true}; });
  testutil::TestQueue queue;
  bool called = false;
  {
    HttpClient client(queue.Delivery());
    // The 30 s limit is far longer than the test, so only destroying the client can end this
    // request.
    client.Send({"GET", silent.Url("/hang"), {}, "", 30}, [&](const Response&) { called = true; });
    // Gives the request time to get under way, so that the cancel meets a running transfer.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Anything the client posted before or during its destruction would run here and set called.
  queue.Drain();
  EXPECT_FALSE(called);
}

}  // namespace
