// The game's one sound component: effects by id, on overlapping one-shots or restarting channels,
// background music, and the "sound" and "music" switches in local storage.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/app/audio/AudioOutput.h"

namespace engine {
class AudioSystem;
}

namespace ZZ {

// A sound and the id the game plays it by.
struct AudioClipData {
  ZZ::AudioClip AudioClip;  // the engine sound
  std::string AudioId;      // the game's id, e.g. "sfx_button_click"
};

// The audio player. Create() makes the object (kept across scene changes) with the game's
// synthesised sounds; it becomes AudioPlayer::Instance when created.
class AudioPlayer : public engine::Component {
 public:
  // Local-storage keys of the two switches (1 on, 0 off; on by default).
  static constexpr const char* kSoundKey = "is_enable_sound";
  static constexpr const char* kMusicKey = "is_enable_music";

  // The one audio player, or none before it is created.
  static AudioPlayer* Instance;

  // A player over an output with its sound table.
  AudioPlayer(std::unique_ptr<AudioOutput> output, std::vector<AudioClipData> clips);
  // Builds the game's player: synthesises the sounds into the engine's audio system (the host's,
  // which must outlive the player) and places the player on an object kept across scene changes.
  // Returns the instance (the existing one when called again).
  static AudioPlayer* Create(engine::AudioSystem& audio);
  // Makes the listener present or absent (absent: nothing is heard) for the instance and any
  // player created later.
  static void SetListenerPresent(bool present);

  // Becomes Instance and keeps its object across scene changes.
  void Awake() override;
  // Stops being Instance.
  void OnDestroy() override;

  // Keeps the list of regular sound ids and reads both switches from local storage.
  void Init(std::vector<std::string> regularAudioIds);
  // Whether effects play; setting stores the key (saved with the next save of local storage).
  bool IsEnableSound() const { return _isEnableSound; }
  void SetIsEnableSound(bool enabled);
  // Whether music plays; setting stores the key. It also decides whether video adverts are muted.
  bool IsEnableMusic() const { return _isEnableMusic; }
  void SetIsEnableMusic(bool enabled);

  // Plays an effect once on the one-shot channel (overlapping), when sound is on.
  void PlaySound(const std::string& audioId, float volume = 1.0f);
  // Plays an effect from the start on a regular channel (cutting what it played), when sound is on.
  void PlayRegularSound(const std::string& audioId, float volume, int channelIndex);
  // Remembers the music id and plays it when music is on.
  void PlayBackgroundMusic(const std::string& audioId);
  // Forgets the music id and stops the music.
  void StopBackgroundMusic();
  // Pauses the music.
  void PauseMusicBg();
  // Not implemented: throws std::logic_error.
  void ResumeMusicBg();

  // The remembered music id (empty when none).
  const std::string& CurrentMusicId() const { return _currentMusicId; }
  // The regular ids given to Init.
  const std::vector<std::string>& RegularAudioIds() const { return _regularAudioIds; }

 private:
  std::optional<ZZ::AudioClip> findAudioClipById(const std::string& audioId);

  std::unique_ptr<AudioOutput> _output;  // the one-shot, regular and music channels
  std::vector<AudioClipData> _audioClipData;
  bool _isEnableSound = true;
  bool _isEnableMusic = true;
  std::string _currentMusicId;
  std::map<std::string, std::optional<ZZ::AudioClip>, std::less<>> _audioClipCaches;
  std::vector<std::string> _regularAudioIds;
};

}  // namespace ZZ
