// A UI scene stepped frame by frame on the headless clock (also the real-time source), with a
// recording audio player as the game's audio player.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/audio/AudioPlayer.h"
#include "tests/engine/ui/UiFixture.h"

namespace widgettest {

// The sounds played, as "id" per one-shot.
inline std::vector<std::string>& Sounds() {
  static std::vector<std::string> sounds;
  return sounds;
}

// An output that records one-shots by the clip name, which equals the sound id here.
class RecordingOutput : public ZZ::AudioOutput {
 public:
  class Channel : public ZZ::AudioChannel {
   public:
    const ZZ::AudioClip& Clip() const override { return clip_; }
    void SetClip(const ZZ::AudioClip& clip) override { clip_ = clip; }
    void SetVolume(float) override {}
    void Play() override {}
    void Stop() override {}
    void Pause() override {}

   private:
    ZZ::AudioClip clip_;
  };
  void PlayOneShot(const ZZ::AudioClip& clip, float volume) override {
    Sounds().push_back(volume == 1.0f ? clip : clip + "@" + std::to_string(volume));
  }
  ZZ::AudioChannel& RegularChannel(int) override { return channel_; }
  int RegularChannelCount() const override { return 1; }
  ZZ::AudioChannel& MusicChannel() override { return channel_; }
  void SetListenerPresent(bool) override {}

 private:
  Channel channel_;
};

class WidgetFixture : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Tweens::KillEverything();
    engine::HeadlessClock::InstallAsRealtimeSource(&clock);
    engine::Time::SetTimeScale(1.0f);
    engine::PlayerPrefs::DeleteAll();
    Sounds().clear();
    std::vector<ZZ::AudioClipData> clips;
    for (const char* id : {"sfx_button_click", "sfx_coin", "sfx_drop_block"}) clips.push_back({id, id});
    audio_ = std::make_unique<ZZ::AudioPlayer>(std::make_unique<RecordingOutput>(), std::move(clips));
    audio_->Init({});
    ZZ::AudioPlayer::Instance = audio_.get();
  }
  void TearDown() override {
    ZZ::AudioPlayer::Instance = nullptr;
    engine::Time::SetTimeScale(1.0f);
    UiFixture::TearDown();
    engine::Tweens::KillEverything();
    engine::HeadlessClock::InstallAsRealtimeSource(nullptr);
  }

  std::unique_ptr<ZZ::AudioPlayer> audio_;
};

}  // namespace widgettest
