// The audio system over SDL_mixer on the dummy driver, and its silent fallback.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/render/LogCapture.h"

namespace engine {
namespace {

using testing::LogCapture;

// Shared by Tone and the AddClip calls, so a clip's length in seconds is its samples per channel
// divided by this.
constexpr int kRate = 22050;

// A quiet sine of the given length, long enough to still sound while a test looks at it.
std::vector<int16_t> Tone(double seconds, double hz = 440.0) {
  // The count is cut to a whole number: 5.0 seconds make 110250 samples, 0.5 seconds make 11025.
  std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    // A peak of 3000 stays far below the int16_t limit of 32767, so the cast cannot overflow.
    samples[i] = static_cast<int16_t>(3000.0 * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / kRate));
  }
  return samples;
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object; the callers pass
  // string literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value has to be copied before setenv, which may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // old_ stays empty when the variable was not set, and then the variable is removed again.
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string old_;
};

// Counts finished channels. It is a global because Mix_ChannelFinished takes a plain function
// pointer, so the callback cannot capture a fixture member.
int g_channelsDone = 0;

// Opens a fresh system with two clips for each test. Members are destroyed in reverse order, so
// audio_ goes first, while the dummy driver is still set in the environment.
class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioOptions options;
    // Valid regular channels are therefore 0 and 1, and a fourth simultaneous one-shot finds no
    // free channel.
    options.regularChannels = 2;
    options.oneShotChannels = 3;
    ASSERT_TRUE(audio_.Init(options)) << "SDL_AUDIODRIVER=dummy should always open";
    ASSERT_TRUE(audio_.AddClip("long", std::span<const int16_t>(longTone_), kRate));
    ASSERT_TRUE(audio_.AddClip("other", std::span<const int16_t>(otherTone_), kRate));
    // Zeroed before the callback is hooked up, so a test counts only the channels that end during
    // its own body.
    g_channelsDone = 0;
    Mix_ChannelFinished([](int) { ++g_channelsDone; });
  }
  // Runs before audio_ is destroyed, so channels ended by its destruction no longer reach the
  // counter.
  void TearDown() override { Mix_ChannelFinished(nullptr); }

  ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  // Five seconds outlast a test body, so a channel that ends was cut by a call and did not simply
  // run out.
  std::vector<int16_t> longTone_ = Tone(5.0);
  std::vector<int16_t> otherTone_ = Tone(5.0, 660.0);
  AudioSystem audio_;
};

TEST_F(AudioSystemTest, ClipsFromPcmKeepTheirLength) {
  EXPECT_TRUE(audio_.HasClip("long"));
  EXPECT_NEAR(audio_.ClipSeconds("long"), 5.0, 0.01);
  const std::vector<float> floats(kRate / 2, 0.25f);  // half a second
  EXPECT_TRUE(audio_.AddClip("float", std::span<const float>(floats), kRate));
  EXPECT_NEAR(audio_.ClipSeconds("float"), 0.5, 0.01);
  // The samples of both channels count towards the size: 44100 values / 2 channels / 22050 = 1
  // second.
  const std::vector<int16_t> stereo(kRate * 2, 0);  // one second of two channels
  EXPECT_TRUE(audio_.AddClip("stereo", std::span<const int16_t>(stereo), kRate, 2));
  EXPECT_NEAR(audio_.ClipSeconds("stereo"), 1.0, 0.01);
  EXPECT_FALSE(audio_.HasClip("nothing"));
}

TEST_F(AudioSystemTest, BadPcmIsRefusedWithAnError) {
  LogCapture log;
  const std::vector<int16_t> some(100, 0);
  EXPECT_FALSE(audio_.AddClip("empty", std::span<const int16_t>(), kRate));
  EXPECT_FALSE(audio_.AddClip("rate", std::span<const int16_t>(some), 0));
  EXPECT_FALSE(audio_.AddClip("channels", std::span<const int16_t>(some), kRate, 3));
  EXPECT_FALSE(audio_.LoadClip("file", "/no/such/sound.wav"));
  // Four refused calls give exactly one error line each.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_FALSE(audio_.HasClip("empty"));
}

TEST_F(AudioSystemTest, RegularChannelRestartsInsteadOfLayering) {
  ASSERT_TRUE(audio_.PlayOnChannel(0, "long"));
  ASSERT_TRUE(audio_.IsChannelPlaying(0));
  EXPECT_TRUE(audio_.PlayOnChannel(0, "long"));  // the same clip again: cut and started over
  // Cutting the old sound fires the finished callback, so the counter tells a restart from a
  // second layer: 1 after the repeat, 2 after the change of clip.
  EXPECT_EQ(g_channelsDone, 1);
  EXPECT_TRUE(audio_.PlayOnChannel(0, "other"));  // another clip takes the channel
  EXPECT_EQ(g_channelsDone, 2);
  EXPECT_EQ(audio_.ChannelClip(0), "other");
  EXPECT_TRUE(audio_.IsChannelPlaying(0));
  EXPECT_FALSE(audio_.IsChannelPlaying(1));
  EXPECT_EQ(audio_.OneShotsPlaying(), 0);
  audio_.StopChannel(0);
  EXPECT_FALSE(audio_.IsChannelPlaying(0));
}

TEST_F(AudioSystemTest, OneShotsOverlapAndTheOldestGivesWayWhenAllSound) {
  EXPECT_TRUE(audio_.PlayOneShot("long"));
  EXPECT_TRUE(audio_.PlayOneShot("long", 0.4f));
  EXPECT_EQ(audio_.OneShotsPlaying(), 2);
  EXPECT_TRUE(audio_.PlayOneShot("other"));
  EXPECT_TRUE(audio_.PlayOneShot("other"));  // three channels: the first one-shot is cut
  EXPECT_EQ(audio_.OneShotsPlaying(), 3);
  // Exactly one channel ended: the fourth one-shot replaced a single earlier one, which also keeps
  // the count above at 3.
  EXPECT_EQ(g_channelsDone, 1);
  EXPECT_FALSE(audio_.IsChannelPlaying(0));  // one-shots never take a regular channel
  EXPECT_FALSE(audio_.IsMusicPlaying());
  EXPECT_FALSE(audio_.PlayOneShot("unknown"));
}

TEST_F(AudioSystemTest, ChannelOutOfRangeIsAnErrorLineAndPlaysNothing) {
  LogCapture log;
  // With two regular channels, 2 is the first index past the end.
  EXPECT_FALSE(audio_.PlayOnChannel(2, "long"));
  EXPECT_FALSE(audio_.PlayOnChannel(-1, "long"));
  EXPECT_EQ(log.Count(LogLevel::Error, "out of range"), 2);
  EXPECT_EQ(audio_.OneShotsPlaying(), 0);
  EXPECT_FALSE(audio_.IsChannelPlaying(0));
  EXPECT_FALSE(audio_.IsChannelPlaying(1));
  // Asking for the clip of a channel that does not exist gives an empty string.
  EXPECT_EQ(audio_.ChannelClip(7), "");
}

TEST_F(AudioSystemTest, MusicLoopsPausesAndStops) {
  ASSERT_TRUE(audio_.PlayMusic("long"));
  EXPECT_TRUE(audio_.IsMusicPlaying());
  EXPECT_EQ(audio_.MusicClip(), "long");
  EXPECT_TRUE(audio_.PlayMusic("long"));  // already playing: goes on, no restart
  // A restart would have to cut what was playing; no channel has finished.
  EXPECT_EQ(g_channelsDone, 0);
  audio_.PauseMusic();
  // Paused music counts as not playing, though ResumeMusic can still bring it back.
  EXPECT_FALSE(audio_.IsMusicPlaying());
  audio_.ResumeMusic();
  EXPECT_TRUE(audio_.IsMusicPlaying());
  EXPECT_TRUE(audio_.PlayMusic("other"));
  EXPECT_EQ(audio_.MusicClip(), "other");
  audio_.StopMusic();
  EXPECT_FALSE(audio_.IsMusicPlaying());
  // Stopping also clears the clip id.
  EXPECT_EQ(audio_.MusicClip(), "");
}

TEST_F(AudioSystemTest, SwitchesGateNewSoundsOnly) {
  ASSERT_TRUE(audio_.PlayMusic("long"));
  audio_.SetSoundEnabled(false);
  EXPECT_FALSE(audio_.PlayOneShot("other"));
  EXPECT_FALSE(audio_.PlayOnChannel(0, "other"));
  EXPECT_EQ(audio_.OneShotsPlaying(), 0);
  EXPECT_TRUE(audio_.IsMusicPlaying());  // sound off leaves the music alone
  audio_.SetMusicEnabled(false);
  EXPECT_TRUE(audio_.IsMusicPlaying());  // turning a switch off stops nothing
  audio_.StopMusic();
  // The switch is looked at when music is started, so the same clip that could play on above is
  // now refused.
  EXPECT_FALSE(audio_.PlayMusic("long"));
  audio_.SetSoundEnabled(true);
  EXPECT_TRUE(audio_.PlayOneShot("other"));
}

// Without a device, clips can still be added and measured, while play calls return false and the
// remaining calls do nothing and log nothing.
TEST(AudioSilentTest, NoDeviceMeansOneLineAndEveryCallANoOp) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_audio_driver");
  LogCapture log;
  AudioSystem audio;
  EXPECT_FALSE(audio.Init());
  EXPECT_FALSE(audio.IsOpen());
  // The failed Init accounts for this single line; the same check further down shows that no later
  // call added another.
  EXPECT_EQ(log.Lines().size(), 1u);

  const std::vector<int16_t> tone = Tone(0.5);
  EXPECT_TRUE(audio.AddClip("tone", std::span<const int16_t>(tone), kRate));
  EXPECT_TRUE(audio.HasClip("tone"));  // ids stay known, so callers behave the same
  EXPECT_NEAR(audio.ClipSeconds("tone"), 0.5, 0.01);
  EXPECT_FALSE(audio.PlayOneShot("tone"));
  EXPECT_FALSE(audio.PlayOnChannel(0, "tone"));
  EXPECT_FALSE(audio.PlayMusic("tone"));
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_FALSE(audio.IsChannelPlaying(0));
  EXPECT_EQ(audio.OneShotsPlaying(), 0);
  audio.PauseMusic();
  audio.ResumeMusic();
  audio.StopMusic();
  audio.StopChannel(0);
  audio.StopAllSounds();
  audio.SetMusicVolume(0.5f);
  EXPECT_EQ(log.Lines().size(), 1u);
  // Shutdown is also allowed on a system that never opened, and play calls after it still just
  // return false.
  audio.Shutdown();
  EXPECT_FALSE(audio.PlayOneShot("tone"));
}

TEST(AudioSilentTest, InitAgainAfterAFailureOpens) {
  {
    // The inner scope ends the failed system first and then restores the variable, so the good
    // driver is set from a restored environment.
    ScopedEnv bad("SDL_AUDIODRIVER", "no_such_audio_driver");
    LogCapture log;
    AudioSystem audio;
    EXPECT_FALSE(audio.Init());
  }
  ScopedEnv good("SDL_AUDIODRIVER", "dummy");
  AudioSystem audio;
  EXPECT_TRUE(audio.Init());
}

}  // namespace
}  // namespace engine
