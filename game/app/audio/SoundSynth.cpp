/*
 * Mixes voices into a float buffer whose length is fixed at construction, then converts it to PCM.
 * Each Add sums one voice into the buffer and drops what runs past its end. The mix may exceed 1,
 * since Render alone sets the final level, and Render leaves the mix unchanged.
 */
#include "game/app/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZZ {
namespace {

// One period of a waveform at phase 0..1.
float Oscillate(Waveform waveform, double phase) {
  switch (waveform) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Waveform::Triangle:
      // Runs from -1 at phase 0 up to 1 at 0.5 and back. It starts at -1, so a voice relies on its
      // attack for a smooth start.
      return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Waveform::Square:
      // Softened square: a sine pushed through tanh keeps the harsh upper partials out.
      return static_cast<float>(std::tanh(3.0 * std::sin(2.0 * std::numbers::pi * phase)) / std::tanh(3.0));
  }
  return 0.0f;
}

// Level of an attack-then-exponential-decay envelope at t seconds into a voice of given length,
// faded linearly to zero over the last 10 ms so that voices never end on a step.
float Envelope(float t, float attack, float decayPerSecond, float duration) {
  // Decay counts from the end of the attack, so both branches meet at 1; a zero attack skips the
  // division.
  float level = attack > 0.0f && t < attack ? t / attack : std::exp(-decayPerSecond * (t - attack));
  constexpr float kTail = 0.01f;
  if (duration - t < kTail) level *= std::max(0.0f, (duration - t) / kTail);
  return level;
}

}  // namespace

SoundSynth::SoundSynth(float lengthSeconds)
    : mix_(static_cast<size_t>(std::max(0.0f, lengthSeconds) * kSampleRate), 0.0f) {}

SoundSynth& SoundSynth::Add(const ToneVoice& tone) {
  const auto first = static_cast<size_t>(tone.startSeconds * kSampleRate);
  const auto count = static_cast<size_t>(tone.durationSeconds * kSampleRate);
  double phase = 0.0;
  // The logarithm of the pitch ratio makes equal times give equal intervals: 400 to 100 Hz passes
  // 200 halfway. A pitch of zero or less turns the glide off.
  const double glide = tone.startHz > 0.0f && tone.endHz > 0.0f ? std::log(tone.endHz / tone.startHz) : 0.0;
  for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    double hz = tone.startHz * std::exp(glide * progress);
    if (tone.vibratoHz > 0.0f)
      hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
    // Phase is summed sample by sample because the pitch moves; computing it from time and current
    // pitch would make it jump.
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    mix_[first + i] += tone.amplitude *
                       Envelope(t, tone.attackSeconds, tone.decayPerSecond, tone.durationSeconds) *
                       Oscillate(tone.waveform, phase);
  }
  return *this;
}

SoundSynth& SoundSynth::Add(const NoiseVoice& noise) {
  const auto first = static_cast<size_t>(noise.startSeconds * kSampleRate);
  const auto count = static_cast<size_t>(noise.durationSeconds * kSampleRate);
  // One-pole low-pass coefficient for the cut-off.
  const float k = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * noise.lowPassHz / kSampleRate);
  float filtered = 0.0f;
  for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    // The seed carries over to the next burst, so the order of noise voices affects the samples.
    noiseSeed_ = noiseSeed_ * 1664525u + 1013904223u;  // LCG: deterministic and cheap
    // The top 24 bits fit a float exactly and map to -1 up to just below 1.
    const float white = static_cast<float>(noiseSeed_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    filtered += k * (white - filtered);
    const float t = static_cast<float>(i) / kSampleRate;
    mix_[first + i] +=
        noise.amplitude * Envelope(t, 0.001f, noise.decayPerSecond, noise.durationSeconds) * filtered;
  }
  return *this;
}

std::vector<int16_t> SoundSynth::Render(float peak) const {
  float loudest = 0.0f;
  for (float s : mix_) loudest = std::max(loudest, std::fabs(s));
  // With a loudest sample of 1.6 and a peak of 0.8 the gain is 0.5; a silent mix gets 0 instead of
  // a division by zero.
  const float gain = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) / loudest : 0.0f;
  const size_t fade = std::min(mix_.size(), static_cast<size_t>(0.004f * kSampleRate));
  std::vector<int16_t> pcm(mix_.size());
  for (size_t i = 0; i < mix_.size(); ++i) {
    float s = mix_[i] * gain;
    const size_t fromEnd = mix_.size() - 1 - i;
    // The fade spans 176 samples, or the whole sound if shorter, and brings the last sample to
    // exactly 0.
    if (fromEnd < fade) s *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  }
  return pcm;
}

}  // namespace ZZ
