/*
 * Holds the recipes of the game's effects. Each function opens a SoundSynth of a fixed length,
 * adds tone and noise voices to it and renders the mix to its own peak. Since Render rescales the
 * whole mix, a voice's amplitude sets its balance against the others, not its final loudness.
 * Voices are timed to end within the sound's length, because the synthesiser drops whatever runs
 * past it. BuildGameSounds pairs the results with the ids they are played by.
 */
#include "game/app/audio/GameSounds.h"

#include <cmath>

#include "game/app/audio/SoundSynth.h"

namespace ZZ {
namespace {

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Note(int midi) {
  // Twelve steps double the pitch: note 84 is 15 above 69, so 440 * 2^(15/12) gives about 1046.5
  // Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// A short wooden tick: two high partials that die within a few milliseconds, plus a breath of noise.
std::vector<int16_t> ButtonClick() {
  // The longest voice ends at 0.06 s, so the last 10 ms are silent and Render's end fade has
  // nothing to cut.
  SoundSynth s(0.07f);
  s.Add(ToneVoice{.durationSeconds = 0.06f,
                  .startHz = 1750,
                  .endHz = 1500,
                  .amplitude = 0.6f,
                  .attackSeconds = 0.001f,
                  .decayPerSecond = 70});
  // Starts at a third of the main partial's level and decays faster (110 against 70), so the tick
  // darkens as it dies.
  s.Add(ToneVoice{.durationSeconds = 0.04f,
                  .startHz = 3400,
                  .endHz = 3000,
                  .amplitude = 0.2f,
                  .attackSeconds = 0.001f,
                  .decayPerSecond = 110});
  s.Add(NoiseVoice{.durationSeconds = 0.015f, .amplitude = 0.25f, .decayPerSecond = 250, .lowPassHz = 5000});
  return s.Render(0.7f);
}

// A soft, rounded drop: a low thump gliding down, with a muffled knock of noise on top.
std::vector<int16_t> DropBlock() {
  SoundSynth s(0.18f);
  // Falls a little over an octave. The glide is exponential, so halfway through the pitch is
  // sqrt(260 * 120), about 177 Hz, not the mean of 190.
  s.Add(ToneVoice{.durationSeconds = 0.17f,
                  .startHz = 260,
                  .endHz = 120,
                  .amplitude = 0.8f,
                  .attackSeconds = 0.002f,
                  .decayPerSecond = 26});
  // Begins an octave above the thump (520 = 2 * 260) and is over in less than half its time, so it
  // colours only the impact.
  s.Add(ToneVoice{.durationSeconds = 0.08f,
                  .startHz = 520,
                  .endHz = 300,
                  .amplitude = 0.2f,
                  .attackSeconds = 0.002f,
                  .decayPerSecond = 45,
                  .waveform = Waveform::Triangle});
  s.Add(NoiseVoice{.durationSeconds = 0.05f, .amplitude = 0.35f, .decayPerSecond = 80, .lowPassHz = 900});
  return s.Render(0.8f);
}

// A bright sweep up a major arpeggio (C6 E6 G6 C7) with a shimmering octave on the last note.
std::vector<int16_t> ClearLine() {
  SoundSynth s(0.55f);
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    const float start = 0.055f * static_cast<float>(i);
    // The notes start at 0, 0.055, 0.11 and 0.165 s and each runs to the end of the sound, so the
    // arpeggio piles up into a ringing chord.
    const float length = 0.55f - start;
    s.Add(ToneVoice{.startSeconds = start,
                    .durationSeconds = length,
                    .startHz = Note(notes[i]),
                    .endHz = Note(notes[i]),
                    .amplitude = 0.45f,
                    .attackSeconds = 0.004f,
                    .decayPerSecond = 9,
                    .waveform = Waveform::Triangle});
  }
  // Note 108 is an octave above 96 and enters with it: 0.165 = 3 * 0.055, and 0.385 is what
  // remains of 0.55. A change to the step or the length has to be carried over here. The vibrato
  // moves its 4186 Hz by about 17 Hz either way.
  s.Add(ToneVoice{.startSeconds = 0.165f,
                  .durationSeconds = 0.385f,
                  .startHz = Note(108),
                  .endHz = Note(108),
                  .amplitude = 0.12f,
                  .attackSeconds = 0.01f,
                  .decayPerSecond = 7,
                  .vibratoHz = 9,
                  .vibratoDepth = 0.004f});
  s.Add(NoiseVoice{.durationSeconds = 0.12f, .amplitude = 0.08f, .decayPerSecond = 20, .lowPassHz = 9000});
  return s.Render(0.8f);
}

// A dull double "bonk" sliding down: low, muffled, clearly a refusal.
std::vector<int16_t> WrongBlock() {
  SoundSynth s(0.3f);
  for (int i = 0; i < 2; ++i) {
    // The strokes glide from 170 to 120 Hz and, 0.11 s later, from 145 to 100 Hz. The first lasts
    // 0.16 s and so overlaps the second, but by then it has decayed to about 15% and the two are
    // still heard apart.
    const float start = 0.11f * static_cast<float>(i);
    s.Add(ToneVoice{.startSeconds = start,
                    .durationSeconds = 0.16f,
                    .startHz = 170.0f - 25.0f * i,
                    .endHz = 120.0f - 20.0f * i,
                    .amplitude = 0.6f,
                    .attackSeconds = 0.004f,
                    .decayPerSecond = 18,
                    .waveform = Waveform::Square});
    s.Add(NoiseVoice{.startSeconds = start,
                     .durationSeconds = 0.03f,
                     .amplitude = 0.2f,
                     .decayPerSecond = 90,
                     .lowPassHz = 600});
  }
  return s.Render(0.7f);
}

// A coin chime: two bell strokes (B5 then E6), each with a slightly inharmonic partial.
std::vector<int16_t> CollectDiamond() {
  SoundSynth s(0.5f);
  const int notes[] = {83, 88};
  for (int i = 0; i < 2; ++i) {
    const float start = 0.07f * static_cast<float>(i);
    // For the first stroke, note 83, this is about 988 Hz, which puts the partial below at about
    // 2726 Hz.
    const float hz = Note(notes[i]);
    s.Add(ToneVoice{.startSeconds = start,
                    .durationSeconds = 0.5f - start,
                    .startHz = hz,
                    .endHz = hz,
                    .amplitude = 0.5f,
                    .attackSeconds = 0.002f,
                    .decayPerSecond = 9});
    // 2.76 is not a whole multiple, so the partial stands out as metallic instead of blending in.
    // It decays faster than the main tone (22 against 9), leaving a purer ring after the strike.
    s.Add(ToneVoice{.startSeconds = start,
                    .durationSeconds = 0.25f,
                    .startHz = hz * 2.76f,
                    .endHz = hz * 2.76f,
                    .amplitude = 0.18f,
                    .attackSeconds = 0.002f,
                    .decayPerSecond = 22});
  }
  return s.Render(0.8f);
}

// A short fanfare: G4 C5 E5 quick steps into a held C major chord with a gentle vibrato.
std::vector<int16_t> BestScore() {
  SoundSynth s(1.3f);
  const int steps[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) {
    // Steps start 0.11 s apart but last 0.16 s, so each runs 50 ms into what follows; the last one
    // ends at 0.38 s, after the chord has entered at 0.33 s.
    s.Add(ToneVoice{.startSeconds = 0.11f * static_cast<float>(i),
                    .durationSeconds = 0.16f,
                    .startHz = Note(steps[i]),
                    .endHz = Note(steps[i]),
                    .amplitude = 0.5f,
                    .attackSeconds = 0.006f,
                    .decayPerSecond = 6,
                    .waveform = Waveform::Triangle});
  }
  const int chord[] = {72, 76, 79, 84};
  for (int midi : chord) {
    // Four voices at 0.3 can add up to more than 1; the float mix holds that, and Render scales it
    // down. Their 0.97 s from 0.33 s fills the 1.3 s exactly.
    s.Add(ToneVoice{.startSeconds = 0.33f,
                    .durationSeconds = 0.97f,
                    .startHz = Note(midi),
                    .endHz = Note(midi),
                    .amplitude = 0.3f,
                    .attackSeconds = 0.02f,
                    .decayPerSecond = 2.6f,
                    .waveform = Waveform::Triangle,
                    .vibratoHz = 5.5f,
                    .vibratoDepth = 0.006f});
  }
  // A faint tone an octave above the chord's top note (96 = 84 + 12), gone before the chord ends.
  s.Add(ToneVoice{.startSeconds = 0.33f,
                  .durationSeconds = 0.6f,
                  .startHz = Note(96),
                  .endHz = Note(96),
                  .amplitude = 0.08f,
                  .attackSeconds = 0.01f,
                  .decayPerSecond = 5});
  return s.Render(0.85f);
}

// Game over: a calm descent (G4 E4 C4) on soft triangles, the last note held a little.
std::vector<int16_t> GameOver() {
  SoundSynth s(0.62f);
  const int notes[] = {67, 64, 60};
  for (int i = 0; i < 3; ++i) {
    const float start = 0.14f * static_cast<float>(i);
    // The last note starts at 0.28 s and takes the remaining 0.34 s, decays at half the rate of
    // the others and sags by 1.5%, from about 261.6 to 257.7 Hz.
    s.Add(ToneVoice{.startSeconds = start,
                    .durationSeconds = i == 2 ? 0.62f - start : 0.2f,
                    .startHz = Note(notes[i]),
                    .endHz = Note(notes[i]) * (i == 2 ? 0.985f : 1.0f),
                    .amplitude = 0.55f,
                    .attackSeconds = 0.008f,
                    .decayPerSecond = i == 2 ? 4.5f : 9,
                    .waveform = Waveform::Triangle});
  }
  return s.Render(0.75f);
}

// Game over with a new best: the same calm close turned upward (C5 E5 G5 C6 with a sparkle).
std::vector<int16_t> GameOverHighScore() {
  SoundSynth s(0.9f);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const float start = 0.12f * static_cast<float>(i);
    // Only the last note is held (0.54 s from 0.36 s) and wobbles; a vibratoHz of 0 turns the
    // wobble off for the others, whatever their depth.
    s.Add(ToneVoice{.startSeconds = start,
                    .durationSeconds = i == 3 ? 0.9f - start : 0.18f,
                    .startHz = Note(notes[i]),
                    .endHz = Note(notes[i]),
                    .amplitude = 0.5f,
                    .attackSeconds = 0.006f,
                    .decayPerSecond = i == 3 ? 3.5f : 8,
                    .waveform = Waveform::Triangle,
                    .vibratoHz = i == 3 ? 5.0f : 0,
                    .vibratoDepth = 0.005f});
  }
  // Enters together with the last note (0.36 = 3 * 0.12), sixteen semitones above it.
  s.Add(ToneVoice{.startSeconds = 0.36f,
                  .durationSeconds = 0.5f,
                  .startHz = Note(100),
                  .endHz = Note(100),
                  .amplitude = 0.1f,
                  .attackSeconds = 0.005f,
                  .decayPerSecond = 8});
  return s.Render(0.8f);
}

}  // namespace

// The player finds sounds by comparing these ids, so a renamed one goes silent for callers that
// use the old id. The order has no effect on the lookup.
std::vector<SynthesisedSound> BuildGameSounds() {
  return {
      {"sfx_button_click", ButtonClick()},
      {"sfx_drop_block", DropBlock()},
      {"sfx_clear_line", ClearLine()},
      {"sfx_wrong_block", WrongBlock()},
      {"sfx_collect_diamond", CollectDiamond()},
      {"sfx_best_score", BestScore()},
      {"sfx_game_over", GameOver()},
      {"sfx_game_over_high_score", GameOverHighScore()},
  };
}

}  // namespace ZZ
