/*
 * Plays clips held in memory through SDL_mixer. Channels come in three runs: regular ones
 * addressed by index, one for music, and a group from which one-shots take a free or the oldest
 * channel. Clips are stored by id as decoded chunks, and the play methods look them up there.
 * Without a device, ids are still registered but with no chunk, so lookups work while play calls
 * return false. Init comes before loading, since it drops the clips already held.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Mixer group tag of the one-shot channels.
constexpr int kOneShotGroup = 1;

int ToMixVolume(float volume) {
  // MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0..1 are clamped.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  // Lowest byte first whatever the host's byte order, as WAV requires: 0x1234 in two bytes is
  // written 34 12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A WAV file in memory of 16-bit PCM, so that SDL_mixer converts it to the device format.
std::vector<uint8_t> MakeWav(std::span<const int16_t> samples, int sampleRate, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> wav;
  // The header written below takes 44 bytes.
  wav.reserve(44 + dataBytes);
  const char* riff = "RIFF";
  wav.insert(wav.end(), riff, riff + 4);
  // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data
  // header, then the samples.
  PutLe(wav, 36 + dataBytes, 4);
  const char* format = "WAVEfmt ";
  wav.insert(wav.end(), format, format + 8);
  PutLe(wav, 16, 4);  // format chunk size
  PutLe(wav, 1, 2);   // PCM
  PutLe(wav, static_cast<uint32_t>(channels), 2);
  PutLe(wav, static_cast<uint32_t>(sampleRate), 4);
  // 44100 Hz in stereo gives 176400.
  PutLe(wav, static_cast<uint32_t>(sampleRate * channels * 2), 4);  // bytes per second
  PutLe(wav, static_cast<uint32_t>(channels * 2), 2);               // bytes per frame
  PutLe(wav, 16, 2);                                                // bits per sample
  const char* data = "data";
  wav.insert(wav.end(), data, data + 4);
  PutLe(wav, dataBytes, 4);
  for (const int16_t s : samples) PutLe(wav, static_cast<uint16_t>(s), 2);
  return wav;
}

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
  // Shutdown tests its own flags, so it does no harm after an explicit Shutdown or a failed Init.
  Shutdown();
}

bool AudioSystem::Init(const AudioOptions& options) {
  // A repeated Init starts from a closed state: the old device and the loaded clips go first.
  Shutdown();
  options_ = options;
  options_.regularChannels = std::max(options_.regularChannels, 0);
  // At least one one-shot channel is kept, while the regular ones may be none.
  options_.oneShotChannels = std::max(options_.oneShotChannels, 1);
  channelIds_.assign(static_cast<size_t>(options_.regularChannels), std::string());

  // Only a subsystem started here is quit later; audio that the host program had already started
  // stays up.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning("No audio device ({}); running without sound", SDL_GetError());
      return false;
    }
    startedAudioSubsystem_ = true;
  }
  if (Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("No audio device ({}); running without sound", Mix_GetError());
    if (startedAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudioSubsystem_ = false;
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // OGG clips need the decoder; WAV works without it
  int channels = 0;
  // The device may differ from the request. Chunks are converted to its real format, and store
  // needs that format to work out lengths.
  Mix_QuerySpec(&outputFrequency_, &outputFormat_, &channels);
  outputChannels_ = channels;
  // With 8 regular and 16 one-shot channels the total is 25: 0..7 regular, 8 music, 9..24
  // one-shots.
  const int total = options_.regularChannels + 1 + options_.oneShotChannels;
  Mix_AllocateChannels(total);
  // Regular channels and the music channel are only ever played by index.
  Mix_ReserveChannels(options_.regularChannels + 1);
  // The range is inclusive, hence total - 1.
  Mix_GroupChannels(firstOneShotChannel(), total - 1, kOneShotGroup);
  open_ = true;
  // Brings a volume chosen before Init, or kept from an earlier one, to the new channel.
  SetMusicVolume(musicVolume_);
  return true;
}

void AudioSystem::Shutdown() {
  // Playback stops first, then the chunks go, and the device closes last.
  if (open_) Mix_HaltChannel(-1);
  for (auto& [id, clip] : clips_) {
    if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
  }
  clips_.clear();
  musicId_.clear();
  for (std::string& id : channelIds_) id.clear();
  if (open_) {
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
  }
  if (startedAudioSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudioSubsystem_ = false;
  }
}

const AudioSystem::Clip* AudioSystem::find(std::string_view id) const {
  auto found = clips_.find(id);
  // The pointer holds only until store replaces the clip or Shutdown clears the map.
  return found != clips_.end() ? &found->second : nullptr;
}

// Takes over the chunk, which may be null without a device. A clip already under this id is
// replaced.
bool AudioSystem::store(const std::string& id, Mix_Chunk* chunk) {
  auto found = clips_.find(id);
  if (found != clips_.end()) {
    // Freeing a chunk halts the channels that play it.
    if (found->second.chunk != nullptr) Mix_FreeChunk(found->second.chunk);
    clips_.erase(found);
  }
  Clip clip;
  clip.chunk = chunk;
  if (chunk != nullptr && outputFrequency_ > 0 && outputChannels_ > 0) {
    const int bytesPerSample = SDL_AUDIO_BITSIZE(outputFormat_) / 8;
    // Bytes over bytes per second: 176400 bytes at 44100 Hz, 2 channels and 2 bytes per sample
    // last 1 second.
    clip.seconds = static_cast<double>(chunk->alen) /
                   (static_cast<double>(outputFrequency_) * outputChannels_ * std::max(bytesPerSample, 1));
  }
  clips_.emplace(id, clip);
  return true;
}

bool AudioSystem::LoadClip(const std::string& id, const std::filesystem::path& file) {
  std::error_code ec;
  // The overload with an error code makes a missing or unreadable path end in false instead of an
  // exception.
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error("Sound {} not found: {}", id, file.string());
    return false;
  }
  // The file is not decoded here, so the id becomes known but no length is worked out.
  if (!open_) return store(id, nullptr);
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (chunk == nullptr) {
    Log::Error("Cannot load sound {} from {}: {}", id, file.string(), Mix_GetError());
    return false;
  }
  return store(id, chunk);
}

bool AudioSystem::AddClip(const std::string& id, std::span<const int16_t> samples, int sampleRate,
                          int channels) {
  // These checks also keep the divisor of the length below from being zero.
  if (samples.empty() || sampleRate <= 0 || (channels != 1 && channels != 2)) {
    Log::Error("Sound {}: no samples, or a bad rate ({}) or channel count ({})", id, sampleRate, channels);
    return false;
  }
  if (!open_) {
    store(id, nullptr);
    // Samples are counted over both channels: 88200 stereo samples at 44100 Hz last 1 second.
    clips_.find(id)->second.seconds = static_cast<double>(samples.size()) / channels / sampleRate;
    return true;
  }
  const std::vector<uint8_t> wav = MakeWav(samples, sampleRate, channels);
  // The 1 makes the mixer close the stream. The chunk holds its own converted data, so wav may go
  // when the function returns.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (chunk == nullptr) {
    Log::Error("Cannot make sound {}: {}", id, Mix_GetError());
    return false;
  }
  return store(id, chunk);
}

bool AudioSystem::AddClip(const std::string& id, std::span<const float> samples, int sampleRate,
                          int channels) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    // Clamping clips loud samples instead of letting the cast wrap: 1.0 gives 32767 and -1.0 gives
    // -32767.
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return AddClip(id, std::span<const int16_t>(pcm), sampleRate, channels);
}

bool AudioSystem::HasClip(std::string_view id) const {
  return find(id) != nullptr;
}

double AudioSystem::ClipSeconds(std::string_view id) const {
  const Clip* clip = find(id);
  return clip != nullptr ? clip->seconds : 0.0;
}

bool AudioSystem::PlayOneShot(std::string_view id, float volume) {
  if (!open_ || !soundEnabled_) return false;
  const Clip* clip = find(id);
  if (clip == nullptr || clip->chunk == nullptr) return false;
  int channel = Mix_GroupAvailable(kOneShotGroup);
  // With the group full, the one-shot that started first is cut to make room.
  if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
  if (channel < 0) return false;
  // The volume is set before the play so that no sample sounds at a previous volume.
  Mix_Volume(channel, ToMixVolume(volume * soundVolume_));
  return Mix_PlayChannel(channel, clip->chunk, 0) >= 0;
}

bool AudioSystem::PlayOnChannel(int channel, std::string_view id, float volume) {
  if (channel < 0 || channel >= options_.regularChannels) {
    Log::Error("Audio channel {} is out of range (0..{}); {} skipped", channel, options_.regularChannels - 1,
               id);
    return false;
  }
  if (!open_ || !soundEnabled_) return false;
  const Clip* clip = find(id);
  if (clip == nullptr || clip->chunk == nullptr) return false;
  // The id stays after the sound ends or is stopped, so ChannelClip names the last clip sent to
  // the channel, not proof that it still sounds.
  channelIds_[static_cast<size_t>(channel)].assign(id);
  Mix_Volume(channel, ToMixVolume(volume * soundVolume_));
  // Playing on a busy channel cuts its sound and starts this one from the beginning.
  return Mix_PlayChannel(channel, clip->chunk, 0) >= 0;
}

void AudioSystem::StopChannel(int channel) {
  if (!open_ || channel < 0 || channel >= options_.regularChannels) return;
  Mix_HaltChannel(channel);
}

bool AudioSystem::IsChannelPlaying(int channel) const {
  if (!open_ || channel < 0 || channel >= options_.regularChannels) return false;
  return Mix_Playing(channel) != 0;
}

std::string_view AudioSystem::ChannelClip(int channel) const {
  if (channel < 0 || channel >= options_.regularChannels) return {};
  // The view points into channelIds_, so it must not be kept past the next PlayOnChannel, Init or
  // Shutdown.
  return channelIds_[static_cast<size_t>(channel)];
}

int AudioSystem::OneShotsPlaying() const {
  if (!open_) return 0;
  int playing = 0;
  for (int c = firstOneShotChannel(); c < firstOneShotChannel() + options_.oneShotChannels; ++c) {
    playing += Mix_Playing(c) != 0 ? 1 : 0;
  }
  return playing;
}

void AudioSystem::StopAllSounds() {
  if (!open_) return;
  // Halted one by one, because Mix_HaltChannel(-1) would stop the music too.
  for (int c = 0; c < options_.regularChannels; ++c) Mix_HaltChannel(c);
  Mix_HaltGroup(kOneShotGroup);
}

bool AudioSystem::PlayMusic(std::string_view id, bool loop) {
  if (!open_ || !musicEnabled_) return false;
  const Clip* clip = find(id);
  if (clip == nullptr || clip->chunk == nullptr) return false;
  const int channel = musicChannel();
  // Asking for the track under way does not restart it and ignores the new loop flag. Mix_Playing
  // also reports a paused channel as playing, so a paused track is resumed here.
  if (musicId_ == id && Mix_Playing(channel) != 0) {
    if (Mix_Paused(channel) != 0) Mix_Resume(channel);
    return true;
  }
  musicId_.assign(id);
  Mix_Volume(channel, ToMixVolume(musicVolume_));
  // -1 repeats without end; 0 plays once.
  return Mix_PlayChannel(channel, clip->chunk, loop ? -1 : 0) >= 0;
}

void AudioSystem::StopMusic() {
  musicId_.clear();
  if (open_) Mix_HaltChannel(musicChannel());
}

void AudioSystem::PauseMusic() {
  // musicId_ is kept, so either ResumeMusic or PlayMusic with the same id goes on from this point.
  if (open_) Mix_Pause(musicChannel());
}

void AudioSystem::ResumeMusic() {
  if (open_) Mix_Resume(musicChannel());
}

bool AudioSystem::IsMusicPlaying() const {
  return open_ && Mix_Playing(musicChannel()) != 0 && Mix_Paused(musicChannel()) == 0;
}

void AudioSystem::SetSoundVolume(float volume) {
  // Applied when a sound starts, so sounds already playing keep their volume.
  soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // Music changes at once, unlike sounds; without a device the stored value waits for Init.
  if (open_) Mix_Volume(musicChannel(), ToMixVolume(musicVolume_));
}

}  // namespace engine
