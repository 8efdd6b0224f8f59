// Test support: a profile on a temporary file with a hand-moved saver clock, a bus recorder, a
// backend recorder and a small theme catalogue.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/app/profile/ProfileService.h"
#include "game/app/storage/StorageTestSupport.h"

namespace mosaro_test {

// Records every backend call as text ("SetNeedSyncCoin(1)").
class CloudRecorder : public Profile::IProfileCloud {
 public:
  void SetNeedSyncCoin(bool need) override { calls.push_back(fmt::format("SetNeedSyncCoin({})", need)); }
  void SetNeedSyncRotate(bool need) override { calls.push_back(fmt::format("SetNeedSyncRotate({})", need)); }
  void SetTotalIAP(int32_t total) override { calls.push_back(fmt::format("SetTotalIAP({})", total)); }
  void PostAllTimeBestScore(int32_t score) override {
    calls.push_back(fmt::format("PostAllTimeBestScore({})", score));
  }
  void UpdateTheme(std::string_view id) override { calls.push_back(fmt::format("UpdateTheme({})", id)); }
  void ConsumeCoin(int32_t coins) override { calls.push_back(fmt::format("ConsumeCoin({})", coins)); }
  void AddTheme(std::string_view id) override { calls.push_back(fmt::format("AddTheme({})", id)); }
  std::vector<std::string> calls;
};

// Records the topics delivered, in order.
class TopicRecorder : public ZMBus::Subscriber {
 public:
  void OnEvent(const ZMBus::Event& event) override { topics.push_back(event.Topic); }
  std::vector<ZMBus::Topic> topics;
};

// A temporary data folder with a profile file, a bus, a saver queue on a clock the test moves.
class ProfileTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    for (auto topic :
         {ZMBus::Topic::COIN_CHANGE, ZMBus::Topic::CHANGE_THEME, ZMBus::Topic::CHANGE_THEME_COLOR}) {
      bus.Subscribe(topic, &topics);
    }
    catalogue = {{"theme_001", {"theme_001", 0, 0}},
                 {"theme_003", {"theme_003", 300, 0}},
                 {"theme_005", {"theme_005", 500, 2}},
                 {"theme_010", {"theme_010", 0, 0}}};
    Open();
  }
  void TearDown() override {
    profile.reset();
    TempFolderTest::TearDown();
  }

  // (Re)opens the profile on the same file, as the next run of the game would.
  void Open() {
    profile.reset();
    saver = std::make_shared<DelaySaveQueue>([this] { return now; });
    profile = std::make_unique<Profile::ProfileService>(ProfileFile(), &bus, saver);
    profile->SetCloud(&cloud);
    profile->SetThemeLookup([this](std::string_view id) -> std::optional<Profile::ThemeFacts> {
      const auto it = catalogue.find(std::string(id));
      if (it == catalogue.end()) return std::nullopt;
      return it->second;
    });
  }
  // Runs frames of 1/60 s for the given seconds, stepping the saver.
  void RunFor(double seconds) {
    const int64_t end = now + static_cast<int64_t>(seconds * 1e6);
    while (now < end) {
      now += 1'000'000 / 60;
      saver->Step();
    }
  }
  std::filesystem::path ProfileFile() const { return dir / "3421869983870292"; }

  int64_t now = 0;
  ZMBus::MessageBus bus;
  TopicRecorder topics;
  CloudRecorder cloud;
  std::map<std::string, Profile::ThemeFacts> catalogue;
  std::shared_ptr<DelaySaveQueue> saver;
  std::unique_ptr<Profile::ProfileService> profile;
};

}  // namespace mosaro_test
