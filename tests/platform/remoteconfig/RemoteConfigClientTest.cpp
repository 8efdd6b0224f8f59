/*
 * Takes the remote config client through its cycle of fetching, activating and reading, with local
 * files, file addresses and a loopback HTTP server as sources. A fetch only sets the new values
 * aside; activation makes them readable, ahead of the defaults. Both sets are kept in a state
 * file, from which the next client on the same folder starts. Completions arrive through a queue,
 * so the fixture's helpers drain it until the call is done.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "platform/http/LoopbackServer.h"
#include "platform/remoteconfig/RemoteConfigClient.h"

namespace fs = std::filesystem;
using namespace platform::remoteconfig;
using testutil::CannedAnswer;
using testutil::LoopbackServer;

namespace {

// Holds the folder, clock and queue shared by the clients of one test. Settings and the queue's
// delivery function keep pointers to these members, so a client must not outlive the fixture.
class RemoteConfigClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("mosaro_rc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A state file left by an interrupted run would give a new client values before its first
    // fetch.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  RemoteConfigSettings Settings(std::string source) {
    RemoteConfigSettings s;
    s.source = std::move(source);
    // Shorter than the five seconds RunUntil waits by default, so a request that times out still
    // completes within Fetch.
    s.timeoutSeconds = 2;
    s.stateFile = dir / "remote_config_state.json";
    // A source without a scheme is looked up in this folder: "remote.json" means dir /
    // "remote.json".
    s.dataFolder = dir;
    // The clock is read at each call, so a test can move time forward after the client has been
    // built.
    s.unixClock = [this] { return clock; };
    return s;
  }

  // Fetches and waits for the completion; returns whether the task completed.
  bool Fetch(RemoteConfigClient& client, int64_t expiration = 0) {
    std::optional<bool> completed;
    client.FetchAsync(expiration, [&](bool c) { completed = c; });
    EXPECT_FALSE(completed.has_value()) << "completions never run inside the call";
    EXPECT_TRUE(queue.RunUntil([&] { return completed.has_value(); }));
    // True says only that the completion ran. A failed fetch returns true as well, so tests read
    // the outcome from Info().
    return completed.value_or(false);
  }

  // Ignores both the reported result and a wait that runs out; callers notice a failed activation
  // by the values they read next.
  void Activate(RemoteConfigClient& client) {
    bool done = false;
    client.ActivateAsync([&](bool) { done = true; });
    queue.RunUntil([&] { return done; });
  }

  fs::path dir;
  // Unix time in seconds, moved only by the tests, so cache ages are exact.
  int64_t clock = 1'700'000'000;
  testutil::TestQueue queue;
};

TEST_F(RemoteConfigClientTest, LocalFileFetchTakesEffectOnActivate) {
  // One value of each JSON kind, apart from an array. The key "xpromo_url" also has a default,
  // which shows which layer wins before and after activation.
  engine::files::WriteAtomic(dir / "remote.json",
                             R"({"show_inter_after_x_games": 4, "enable_tournament": true, "xpromo_url": "x",
                                 "tournament_config": {"id": 3}, "gone": null})");
  RemoteConfigClient client(Settings("remote.json"), queue.Delivery());
  client.SetDefaultsAsync({{"use_adaptive_banner", "true"}, {"xpromo_url", "default"}}, [] {});
  EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Pending);
  ASSERT_TRUE(Fetch(client));
  EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(client.Info().fetchTime, clock);
  EXPECT_EQ(client.GetValue("xpromo_url").StringValue(), "default");  // not active yet
  Activate(client);
  EXPECT_EQ(client.GetValue("xpromo_url").StringValue(), "x");
  EXPECT_EQ(client.GetValue("xpromo_url").Source(), ValueSource::Remote);
  EXPECT_EQ(client.GetValue("show_inter_after_x_games").LongValue(), 4);
  EXPECT_TRUE(client.GetValue("enable_tournament").BooleanValue());
  // A nested object is read back as compact JSON text, without the space the file had after the
  // colon.
  EXPECT_EQ(client.GetValue("tournament_config").StringValue(), R"({"id":3})");
  EXPECT_EQ(client.GetValue("use_adaptive_banner").Source(), ValueSource::Default);
  // A key found neither in the active values nor in the defaults still gives a value, marked
  // Static, rather than an error.
  EXPECT_EQ(client.GetValue("unknown").Source(), ValueSource::Static);
  // The keys of both layers come sorted and without repeats: "xpromo_url" appears once, "gone" is
  // dropped because its value is null, and asking for "unknown" did not add it.
  EXPECT_EQ(client.Keys(),
            (std::vector<std::string>{"enable_tournament", "show_inter_after_x_games", "tournament_config",
                                      "use_adaptive_banner", "xpromo_url"}));
}

TEST_F(RemoteConfigClientTest, MissingOrBadLocalSourcesFail) {
  // This is valid JSON but not an object, so it has no keys to read and must count as a failure.
  engine::files::WriteAtomic(dir / "bad.json", "[1, 2]");
  for (const std::string source :
       {"missing.json", "file:///nonexistent/remote.json", "bad.json", "../outside.json"}) {
    RemoteConfigClient client(Settings(source), queue.Delivery());
    ASSERT_TRUE(Fetch(client)) << source;
    EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Failure) << source;
    EXPECT_EQ(client.Info().lastFetchFailureReason, FetchFailureReason::Error) << source;
  }
}

TEST_F(RemoteConfigClientTest, FileAddressIsRead) {
  engine::files::WriteAtomic(dir / "abs.json", R"({"k": "v"})");
  RemoteConfigClient client(Settings("file://" + (dir / "abs.json").string()), queue.Delivery());
  ASSERT_TRUE(Fetch(client));
  Activate(client);
  EXPECT_EQ(client.GetValue("k").StringValue(), "v");
}

TEST_F(RemoteConfigClientTest, HttpAnswersMapToStatusAndReason) {
  // Invalid is the reason that goes with a success. Only 429 counts as throttled; a server error,
  // an unreadable body and a time-out all end as Error.
  const struct {
    CannedAnswer answer;
    LastFetchStatus status;
    FetchFailureReason reason;
  } cases[] = {
      {{200, R"({"k": 1})"}, LastFetchStatus::Success, FetchFailureReason::Invalid},
      {{429, "later"}, LastFetchStatus::Failure, FetchFailureReason::Throttled},
      {{500, "oops"}, LastFetchStatus::Failure, FetchFailureReason::Error},
      {{200, "not json"}, LastFetchStatus::Failure, FetchFailureReason::Error},
      {{200, "", true}, LastFetchStatus::Failure, FetchFailureReason::Error},  // no answer: time-out
  };
  // The cases share one state file, so the first one leaves a fetch on record. Fetch's default
  // expiration of 0 makes each later client ask its server all the same.
  for (const auto& c : cases) {
    LoopbackServer server([&](const testutil::SeenRequest&) { return c.answer; });
    auto settings = Settings(server.Url("/remote_config"));
    // Only the silent case waits this long; the others are answered at once.
    settings.timeoutSeconds = 0.3;
    RemoteConfigClient client(settings, queue.Delivery());
    ASSERT_TRUE(Fetch(client)) << c.answer.body;
    EXPECT_EQ(client.Info().lastFetchStatus, c.status) << c.answer.status << " " << c.answer.body;
    EXPECT_EQ(client.Info().lastFetchFailureReason, c.reason) << c.answer.status << " " << c.answer.body;
  }
}

TEST_F(RemoteConfigClientTest, OfflineFailsAtOnceWithoutAsking) {
  // The server would give a valid answer, so the failure below can come only from the offline
  // setting.
  LoopbackServer server([](const testutil::SeenRequest&) { return CannedAnswer{200, "{}"}; });
  auto settings = Settings(server.Url("/remote_config"));
  settings.offline = true;
  RemoteConfigClient client(settings, queue.Delivery());
  ASSERT_TRUE(Fetch(client));
  EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_TRUE(server.Seen().empty());
}

TEST_F(RemoteConfigClientTest, YoungCacheIsNotFetchedAgain) {
  int served = 0;
  LoopbackServer server([&](const testutil::SeenRequest&) {
    // Each answer carries its own number, so the value read at the end tells which fetch it came
    // from.
    return CannedAnswer{200, "{\"n\": " + std::to_string(++served) + "}"};
  });
  RemoteConfigClient client(Settings(server.Url("/remote_config")), queue.Delivery());
  ASSERT_TRUE(Fetch(client, 3600));
  // The cache is now 3599 s old, under the 3600 allowed, so the fetch succeeds without a request.
  // One more second makes the age equal to the limit, and that already counts as expired.
  clock += 3599;
  ASSERT_TRUE(Fetch(client, 3600));
  EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(server.Seen().size(), 1u);
  clock += 1;
  ASSERT_TRUE(Fetch(client, 3600));
  EXPECT_EQ(server.Seen().size(), 2u);
  Activate(client);
  EXPECT_EQ(client.GetValue("n").LongValue(), 2);
}

TEST_F(RemoteConfigClientTest, NextRunStartsFromWhatWasFetched) {
  engine::files::WriteAtomic(dir / "remote.json", R"({"a": "1", "b": "2"})");
  {
    RemoteConfigClient client(Settings("remote.json"), queue.Delivery());
    ASSERT_TRUE(Fetch(client));
    Activate(client);
    // Changing the file between the two fetches makes the sets differ: active stays a=1, b=2,
    // while the fetched set holds only a=3.
    engine::files::WriteAtomic(dir / "remote.json", R"({"a": "3"})");
    ASSERT_TRUE(Fetch(client));  // fetched, not activated
  }
  // Runs whatever the destroyed client had still posted, before the next one starts using the same
  // queue.
  queue.Drain();
  // The source does not exist, so every value read below must come from the state file.
  RemoteConfigClient next(Settings("missing.json"), queue.Delivery());
  EXPECT_EQ(next.GetValue("a").StringValue(), "1");
  EXPECT_EQ(next.GetValue("b").StringValue(), "2");
  Activate(next);  // the values fetched in the earlier run
  EXPECT_EQ(next.GetValue("a").StringValue(), "3");
  // Activation replaces the whole active set instead of merging: "b" was not in the second fetch,
  // so it is gone.
  EXPECT_EQ(next.GetValue("b").Source(), ValueSource::Static);
}

TEST_F(RemoteConfigClientTest, UnreadableStateIsKeptAside) {
  // The text parses, but the time is a string instead of a number. One bad field rejects the whole
  // state, so "a" is not loaded either.
  engine::files::WriteAtomic(dir / "remote_config_state.json",
                             R"({"active": {"a": "1"}, "fetch_time": "x"})");
  RemoteConfigClient client(Settings("missing.json"), queue.Delivery());
  EXPECT_TRUE(client.Keys().empty());
  EXPECT_TRUE(fs::exists(dir / "remote_config_state.json.corrupt"));
}

TEST(RemoteValueTest, TypedReadings) {
  EXPECT_TRUE(RemoteValue("1", ValueSource::Remote).BooleanValue());
  EXPECT_FALSE(RemoteValue("FALSE", ValueSource::Remote).BooleanValue());
  // The text is converted when it is read, and text that does not fit throws instead of giving
  // false or 0. Letter case is ignored for booleans, yet "yes" is not among the accepted words.
  EXPECT_THROW(RemoteValue("yes", ValueSource::Remote).BooleanValue(), std::invalid_argument);
  EXPECT_THROW(RemoteValue("", ValueSource::Static).LongValue(), std::invalid_argument);
  EXPECT_EQ(RemoteValue("-5", ValueSource::Remote).LongValue(), -5);
}

}  // namespace
