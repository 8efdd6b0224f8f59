// Sound over SDL_mixer: clips by id, an overlapping one-shot group, regular channels that restart
// their clip, and a music channel. Runs silent (every call a no-op) when no audio device opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// How many channels of each kind the mixer gets.
struct AudioOptions {
  int regularChannels = 4;   // channels the caller addresses by index; a new play cuts the old
  int oneShotChannels = 12;  // pool for overlapping one-shots; when all sound, the oldest is cut
  int frequency = 44100;     // output sample rate asked of the device
};

// The engine's audio. One instance per process (SDL_mixer is global); the host owns it.
class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the audio device (initialising SDL's audio subsystem when needed). When no device opens,
  // logs one line and runs silent; returns whether sound is available.
  bool Init(const AudioOptions& options = {});
  // Closes the device and frees every clip.
  void Shutdown();
  // Whether Init opened a device.
  bool IsOpen() const { return open_; }

  // --- clips ---
  // Loads a WAV or OGG file as the clip of an id (replacing an earlier one). Silent: the id is
  // remembered without sound. False (logged) when the file cannot be read.
  bool LoadClip(const std::string& id, const std::filesystem::path& file);
  // Makes a clip from signed 16-bit PCM (interleaved when channels is 2).
  bool AddClip(const std::string& id, std::span<const int16_t> samples, int sampleRate, int channels = 1);
  // Makes a clip from float PCM in -1..1 (clamped; interleaved when channels is 2).
  bool AddClip(const std::string& id, std::span<const float> samples, int sampleRate, int channels = 1);
  // Whether a clip of the id exists.
  bool HasClip(std::string_view id) const;
  // Length of a clip in seconds (0 when unknown or silent).
  double ClipSeconds(std::string_view id) const;

  // --- sound effects ---
  // Plays a clip once on the one-shot group, overlapping what already sounds. Returns whether it
  // started (false when silent, sound is off, or the id is unknown).
  bool PlayOneShot(std::string_view id, float volume = 1.0f);
  // Plays a clip from the start on a regular channel, cutting what that channel was playing. An
  // index outside 0..RegularChannelCount()-1 logs an error and plays nothing.
  bool PlayOnChannel(int channel, std::string_view id, float volume = 1.0f);
  // Stops a regular channel.
  void StopChannel(int channel);
  // Whether a regular channel sounds.
  bool IsChannelPlaying(int channel) const;
  // The clip id a regular channel holds (empty when none).
  std::string_view ChannelClip(int channel) const;
  // How many one-shots sound now.
  int OneShotsPlaying() const;
  // Stops every sound effect (not the music).
  void StopAllSounds();
  // Number of regular channels.
  int RegularChannelCount() const { return options_.regularChannels; }

  // --- music ---
  // Plays a clip on the music channel, looping by default; the same clip already playing goes
  // on. Returns whether it started (false when silent, music is off, or the id is unknown).
  bool PlayMusic(std::string_view id, bool loop = true);
  // Stops the music.
  void StopMusic();
  // Pauses and resumes the music channel.
  void PauseMusic();
  void ResumeMusic();
  // Whether music sounds (not paused).
  bool IsMusicPlaying() const;
  // The clip id of the music channel (empty when none).
  std::string_view MusicClip() const { return musicId_; }

  // --- switches and volumes ---
  // Whether sound effects may start; turning it off stops nothing that already sounds.
  void SetSoundEnabled(bool enabled) { soundEnabled_ = enabled; }
  bool SoundEnabled() const { return soundEnabled_; }
  // Whether music may start; turning it off stops nothing that already sounds.
  void SetMusicEnabled(bool enabled) { musicEnabled_ = enabled; }
  bool MusicEnabled() const { return musicEnabled_; }
  // Master volume of sound effects, 0..1 (multiplies each play's volume).
  void SetSoundVolume(float volume);
  float SoundVolume() const { return soundVolume_; }
  // Volume of the music channel, 0..1.
  void SetMusicVolume(float volume);
  float MusicVolume() const { return musicVolume_; }

 private:
  // One loaded clip (chunk is nullptr when silent).
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    double seconds = 0.0;
  };

  const Clip* find(std::string_view id) const;
  bool store(const std::string& id, Mix_Chunk* chunk);
  int musicChannel() const { return options_.regularChannels; }
  int firstOneShotChannel() const { return options_.regularChannels + 1; }

  AudioOptions options_;
  bool open_ = false;
  bool startedAudioSubsystem_ = false;
  bool soundEnabled_ = true;
  bool musicEnabled_ = true;
  float soundVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  int outputFrequency_ = 0;
  int outputChannels_ = 0;
  uint16_t outputFormat_ = 0;
  // Hash that lets the clip map be searched with a string_view.
  struct IdHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Clip, IdHash, std::equal_to<>> clips_;
  std::vector<std::string> channelIds_;  // clip id per regular channel
  std::string musicId_;
};

}  // namespace engine
