// The audio channels the audio player drives: one for overlapping one-shots, a few that restart
// their sound, one for music.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioSystem;
}

namespace ZZ {

// One engine sound, named by the id it was registered under in the engine's audio system.
using AudioClip = std::string;

// A channel that holds one sound at a time.
class AudioChannel {
 public:
  virtual ~AudioChannel() = default;
  // The sound it holds (empty when none).
  virtual const AudioClip& Clip() const = 0;
  // Gives it a sound (stops what was playing).
  virtual void SetClip(const AudioClip& clip) = 0;
  // Sets its volume, 0..1.
  virtual void SetVolume(float volume) = 0;
  // Plays its sound from the start, cutting a sound still playing.
  virtual void Play() = 0;
  // Stops it.
  virtual void Stop() = 0;
  // Pauses it where it is.
  virtual void Pause() = 0;
};

// Where the audio player's sounds go.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays a sound once, overlapping earlier one-shots.
  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
  // The regular channel at an index (index < RegularChannelCount()).
  virtual AudioChannel& RegularChannel(int index) = 0;
  // How many regular channels there are.
  virtual int RegularChannelCount() const = 0;
  // The music channel.
  virtual AudioChannel& MusicChannel() = 0;
  // Silences (or restores) everything: without a listener nothing is heard.
  virtual void SetListenerPresent(bool present) = 0;
};

// The output over the engine's audio system (silent when the machine has no audio device); its
// regular channels are the system's. The system must outlive the output.
std::unique_ptr<AudioOutput> CreateEngineAudioOutput(engine::AudioSystem& audio);

}  // namespace ZZ
