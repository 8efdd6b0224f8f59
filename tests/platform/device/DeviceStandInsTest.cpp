// The device stand-ins: advertising id, links, toasts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/storage/Files.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/Toast.h"
#include "platform/device/UrlOpener.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::device;

// Gives each test a folder named after itself, so no test finds an id that another one stored.
class AdvertisingIdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mosaro_adid_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short skips TearDown, and its leftover record would be read as an
    // existing id.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(AdvertisingIdTest, StableAcrossRunsWithItsLimitFlag) {
  const AdvertisingInfo first = AdvertisingId::Read(dir_);
  // 36 characters are 32 hex digits and 4 hyphens. The version digit opens the third group, at
  // index 8 + 1 + 4 + 1 = 14.
  EXPECT_EQ(first.id.size(), 36u);
  EXPECT_EQ(first.id[14], '4');  // a version-4 id
  EXPECT_FALSE(first.limitAdTracking);
  // Equal ids mean the first Read stored what it made up, as the two calls share nothing but the
  // folder.
  EXPECT_EQ(AdvertisingId::Read(dir_).id, first.id);
  ASSERT_TRUE(AdvertisingId::SetLimitAdTracking(dir_, true));
  const AdvertisingInfo again = AdvertisingId::Read(dir_);
  EXPECT_EQ(again.id, first.id);
  EXPECT_TRUE(again.limitAdTracking);
}

TEST_F(AdvertisingIdTest, AnUnreadableRecordIsKeptAsideAndReplaced) {
  ASSERT_TRUE(engine::files::WriteAtomic(dir_ / AdvertisingId::kFileName, "garbage"));
  const AdvertisingInfo info = AdvertisingId::Read(dir_);
  EXPECT_EQ(info.id.size(), 36u);
  EXPECT_TRUE(fs::exists(dir_ / (std::string(AdvertisingId::kFileName) + ".corrupt")));
}

TEST_F(AdvertisingIdTest, AsyncAnswerArrivesOnTheMainThreadQueue) {
  const auto mainThread = std::this_thread::get_id();
  bool called = false;
  // The callback only runs inside Drain, so the loop below has to keep draining on this thread for
  // the thread check to hold.
  AdvertisingId::RequestAsync(dir_, [&](AdvertisingInfo info) {
    called = true;
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    EXPECT_FALSE(info.id.empty());
  });
  // Waits at most about a second, 200 rounds of 5 ms, and stops as soon as the answer is in.
  for (int i = 0; i < 200 && !called; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::MainThreadQueue::Drain();
  }
  EXPECT_TRUE(called);
}

TEST(UrlOpenerTest, OnlyWebAndStoreLinksAreOpened) {
  std::vector<std::string> opened;
  // Replaces the real opener with a recorder, so nothing is launched and refused links can be told
  // from opened ones.
  UrlOpener::SetOpener([&](const char* url) {
    opened.emplace_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is matched without regard to case, and an allowed scheme is not enough: a space, a
  // line break or a missing address still gets the link refused.
  const Case cases[] = {{"https://example.com/page", true},
                        {"HTTP://example.com", true},
                        {"market://details?id=com.selkan.mosaro", true},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"https://exa mple.com", false},
                        {"https://example.com\n; rm -rf /", false},
                        {"https:", false},
                        {"example.com", false},
                        {"", false}};
  for (const auto& c : cases) EXPECT_EQ(UrlOpener::Open(c.url), c.allowed) << c.url;
  // Three rows are allowed, so a refused link must not reach the opener at all.
  EXPECT_EQ(opened.size(), 3u);
  // The recorder holds a reference to the local list, so it must be replaced before the test
  // returns.
  UrlOpener::SetOpener(nullptr);
}

TEST(ToastServiceTest, QueueInOrderAndAHistory) {
  // Toasts live in static state, so anything queued earlier in the process would upset the counts.
  ToastService::Clear();
  ToastService::Show("Press back again to exit.");
  ToastService::Show("Copied to clipboard", 3.0f);
  EXPECT_EQ(ToastService::PendingCount(), 2u);
  EXPECT_EQ(ToastService::TakeNext()->text, "Press back again to exit.");
  EXPECT_FLOAT_EQ(ToastService::TakeNext()->durationSeconds, 3.0f);
  EXPECT_FALSE(ToastService::TakeNext().has_value());
  // Taking a toast removes it from the queue but not from the history.
  EXPECT_EQ(ToastService::History().size(), 2u);
}

}  // namespace
