// A tiny additive synthesiser: tones and noise bursts with envelopes, mixed into 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <vector>

namespace ZZ {

// The shape of one oscillator period.
enum class Waveform { Sine, Triangle, Square };

// One tone: a pitch glide from startHz to endHz with an attack and an exponential decay.
struct ToneVoice {
  float startSeconds = 0.0f;     // when the tone begins inside the sound
  float durationSeconds = 0.1f;  // how long it sounds (the tail is faded out at the end)
  float startHz = 440.0f;        // pitch at the start
  float endHz = 440.0f;          // pitch at the end (exponential glide)
  float amplitude = 0.5f;        // peak level, 0..1
  float attackSeconds = 0.005f;  // linear rise to the peak (keeps the start click-free)
  float decayPerSecond = 8.0f;   // exponential decay rate after the attack
  Waveform waveform = Waveform::Sine;
  float vibratoHz = 0.0f;     // pitch wobble rate (0: none)
  float vibratoDepth = 0.0f;  // pitch wobble as a fraction of the pitch
};

// One burst of noise, low-passed so that it thumps or hisses rather than crackles.
struct NoiseVoice {
  float startSeconds = 0.0f;
  float durationSeconds = 0.05f;
  float amplitude = 0.3f;
  float decayPerSecond = 40.0f;
  float lowPassHz = 2000.0f;  // one-pole low-pass cut-off
};

// A sound built from voices; Render mixes them and scales the peak to `peak`.
class SoundSynth {
 public:
  // Sample rate of every rendered sound.
  static constexpr int kSampleRate = 44100;

  explicit SoundSynth(float lengthSeconds);
  // Adds a tone to the mix.
  SoundSynth& Add(const ToneVoice& tone);
  // Adds a noise burst (seeded, so the same recipe always renders the same samples).
  SoundSynth& Add(const NoiseVoice& noise);
  // The mixed sound as signed 16-bit mono samples at kSampleRate, peak-normalised to `peak`
  // (0..1) with a 4 ms fade at the end so that a cut never clicks.
  std::vector<int16_t> Render(float peak = 0.8f) const;

 private:
  std::vector<float> mix_;
  uint32_t noiseSeed_ = 0x9E3779B9u;
};

}  // namespace ZZ
