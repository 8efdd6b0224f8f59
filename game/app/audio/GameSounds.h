// The game's sound effects, synthesised at start-up: ids and their PCM samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZZ {

// One synthesised effect: its id and 16-bit mono samples at 44.1 kHz.
struct SynthesisedSound {
  std::string id;
  std::vector<int16_t> samples;
};

// Builds every effect the game plays ("sfx_button_click", "sfx_drop_block", "sfx_clear_line",
// "sfx_wrong_block", "sfx_collect_diamond", "sfx_best_score", "sfx_game_over",
// "sfx_game_over_high_score"). Deterministic: the same samples on every run.
std::vector<SynthesisedSound> BuildGameSounds();

}  // namespace ZZ
