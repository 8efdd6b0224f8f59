/*
 * Turns the game's sound ids into engine clips and plays them through the output's channels.
 * Create registers the synthesised sounds and places the player; each play call then checks its
 * switch, finds the clip through a cache and hands it to a channel. Both switches stay on until
 * Init reads the stored ones, so Init has to run before a saved "off" takes effect.
 */
#include "game/app/audio/AudioPlayer.h"

#include <span>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/audio/GameSounds.h"
#include "game/app/audio/SoundSynth.h"

namespace ZZ {
namespace {

// Kept outside the player so that a choice made before Create still reaches the output, through
// the constructor.
bool g_listenerPresent = true;

}  // namespace

AudioPlayer* AudioPlayer::Instance = nullptr;

AudioPlayer::AudioPlayer(std::unique_ptr<AudioOutput> output, std::vector<AudioClipData> clips)
    : _output(std::move(output)), _audioClipData(std::move(clips)) {
  if (_output) _output->SetListenerPresent(g_listenerPresent);
}

AudioPlayer* AudioPlayer::Create(engine::AudioSystem& audio) {
  if (Instance != nullptr) return Instance;
  std::vector<AudioClipData> clips;
  for (const SynthesisedSound& sound : BuildGameSounds()) {
    audio.AddClip(sound.id, std::span<const int16_t>(sound.samples), SoundSynth::kSampleRate, 1);
    // The same id serves as the engine's clip name and the game's id, so the lookup yields the
    // name just registered.
    clips.push_back({sound.id, sound.id});
  }
  engine::Node* node = engine::SceneSystem::Persistent().CreateRoot("AudioPlayer");
  auto* player = node->AddComponent<AudioPlayer>(CreateEngineAudioOutput(audio), std::move(clips));
  if (Instance == nullptr) Instance = player;  // its Awake may come with the next frame
  return Instance;
}

void AudioPlayer::SetListenerPresent(bool present) {
  g_listenerPresent = present;
  if (Instance != nullptr && Instance->_output) Instance->_output->SetListenerPresent(present);
}

void AudioPlayer::Awake() {
  Instance = this;
  // The player may sit on a child node, so the root is the one kept; a root in no scene is left
  // alone.
  engine::Node* root = GetNode();
  while (root->Parent() != nullptr) root = root->Parent();
  if (root->GetScene() != nullptr) root->DontDestroyOnLoad();
}

void AudioPlayer::OnDestroy() {
  // A player that is no longer the instance must not clear the pointer of the one that replaced
  // it.
  if (Instance == this) Instance = nullptr;
}

void AudioPlayer::Init(std::vector<std::string> regularAudioIds) {
  _regularAudioIds = std::move(regularAudioIds);
  // A missing key reads as 1, which makes both switches on by default.
  _isEnableSound = engine::PlayerPrefs::GetInt(kSoundKey, 1) > 0;
  _isEnableMusic = engine::PlayerPrefs::GetInt(kMusicKey, 1) > 0;
}

void AudioPlayer::SetIsEnableSound(bool enabled) {
  _isEnableSound = enabled;
  engine::PlayerPrefs::SetInt(kSoundKey, enabled ? 1 : 0);
}

void AudioPlayer::SetIsEnableMusic(bool enabled) {
  // Only the flag and the key change: music already playing goes on, and switching on starts
  // nothing.
  _isEnableMusic = enabled;
  engine::PlayerPrefs::SetInt(kMusicKey, enabled ? 1 : 0);
}

void AudioPlayer::PlaySound(const std::string& audioId, float volume) {
  if (!_isEnableSound || !_output) return;
  if (auto clip = findAudioClipById(audioId)) _output->PlayOneShot(*clip, volume);
}

void AudioPlayer::PlayRegularSound(const std::string& audioId, float volume, int channelIndex) {
  if (!_isEnableSound || !_output) return;
  // Checked here because the engine output indexes its channels without a bounds check.
  if (channelIndex < 0 || channelIndex >= _output->RegularChannelCount()) {
    engine::Log::Error("Out of index! Invalid audio source index -- Skip sfx: {}", audioId);
    return;
  }
  const auto clip = findAudioClipById(audioId);
  if (!clip) return;
  AudioChannel& channel = _output->RegularChannel(channelIndex);
  if (channel.Clip() != *clip) channel.SetClip(*clip);
  channel.SetVolume(volume);
  channel.Play();
}

void AudioPlayer::PlayBackgroundMusic(const std::string& audioId) {
  // Remembered before the checks, so CurrentMusicId tells what was asked for even when nothing
  // plays.
  _currentMusicId = audioId;
  if (!_isEnableMusic || !_output) return;
  const auto clip = findAudioClipById(audioId);
  if (!clip) return;
  AudioChannel& music = _output->MusicChannel();
  if (music.Clip() != *clip) music.SetClip(*clip);
  music.Play();
}

void AudioPlayer::StopBackgroundMusic() {
  _currentMusicId.clear();
  if (_output) _output->MusicChannel().Stop();
}

void AudioPlayer::PauseMusicBg() {
  if (_output) _output->MusicChannel().Pause();
}

void AudioPlayer::ResumeMusicBg() {
  throw std::logic_error("not implemented");
}

std::optional<AudioClip> AudioPlayer::findAudioClipById(const std::string& audioId) {
  if (audioId.empty()) return std::nullopt;
  // A miss is cached too, so an unknown id scans the table once; this holds because the table
  // never changes after construction.
  if (auto cached = _audioClipCaches.find(audioId); cached != _audioClipCaches.end()) return cached->second;
  std::optional<AudioClip> found;
  for (const AudioClipData& data : _audioClipData) {
    if (data.AudioId == audioId) {
      found = data.AudioClip;
      break;
    }
  }
  _audioClipCaches.emplace(audioId, found);
  return found;
}

}  // namespace ZZ
