#include "engine/audio/AudioSystem.h"
#include "game/app/audio/AudioOutput.h"

namespace ZZ {
namespace {

// A regular channel of the engine: the sound and volume wait for Play, which restarts the channel.
class EngineRegularChannel : public AudioChannel {
 public:
  EngineRegularChannel(engine::AudioSystem& audio, int index) : audio_(audio), index_(index) {}
  const AudioClip& Clip() const override { return clip_; }
  void SetClip(const AudioClip& clip) override {
    audio_.StopChannel(index_);
    clip_ = clip;
  }
  void SetVolume(float volume) override { volume_ = volume; }
  void Play() override { audio_.PlayOnChannel(index_, clip_, volume_); }
  void Stop() override { audio_.StopChannel(index_); }
  // Regular channels carry sub-second effects; pausing one has no use, so it stops instead.
  void Pause() override { audio_.StopChannel(index_); }

 private:
  engine::AudioSystem& audio_;
  int index_;
  AudioClip clip_;
  float volume_ = 1.0f;
};

// The engine's music channel (looping).
class EngineMusicChannel : public AudioChannel {
 public:
  explicit EngineMusicChannel(engine::AudioSystem& audio) : audio_(audio) {}
  const AudioClip& Clip() const override { return clip_; }
  void SetClip(const AudioClip& clip) override {
    audio_.StopMusic();
    clip_ = clip;
  }
  void SetVolume(float volume) override { audio_.SetMusicVolume(volume); }
  void Play() override { audio_.PlayMusic(clip_, true); }
  void Stop() override { audio_.StopMusic(); }
  void Pause() override { audio_.PauseMusic(); }

 private:
  engine::AudioSystem& audio_;
  AudioClip clip_;
};

class EngineAudioOutput : public AudioOutput {
 public:
  explicit EngineAudioOutput(engine::AudioSystem& audio) : audio_(audio), music_(audio) {
    for (int i = 0; i < audio.RegularChannelCount(); ++i) regular_.emplace_back(audio, i);
  }
  void PlayOneShot(const AudioClip& clip, float volume) override { audio_.PlayOneShot(clip, volume); }
  AudioChannel& RegularChannel(int index) override { return regular_[static_cast<size_t>(index)]; }
  int RegularChannelCount() const override { return static_cast<int>(regular_.size()); }
  AudioChannel& MusicChannel() override { return music_; }
  void SetListenerPresent(bool present) override {
    // Without a listener nothing is heard; the volumes come back when it returns.
    audio_.SetSoundVolume(present ? 1.0f : 0.0f);
    audio_.SetMusicVolume(present ? 1.0f : 0.0f);
  }

 private:
  engine::AudioSystem& audio_;
  std::vector<EngineRegularChannel> regular_;
  EngineMusicChannel music_;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateEngineAudioOutput(engine::AudioSystem& audio) {
  return std::make_unique<EngineAudioOutput>(audio);
}

}  // namespace ZZ
