// autoplay: plays N games with the gameplay rules and a greedy player and checks, after every
// placement, that cells, cleared cells, score and trays stay consistent. Exits 1 on the first
// violation, 2 on bad arguments.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/gameplay/bot/AutoGame.h"

namespace {

struct Options {
  int games = 100;
  uint64_t seed = 1;
  bool hasLBlock = false;
};

// Succeeds only when strtoull consumed at least one character and stopped at the terminator, so
// "12" passes while "" and "12x" fail. The out value is overwritten even on failure, so use it
// only after a true result.
bool parseNumber(const char* text, uint64_t& out) {
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    uint64_t value = 0;
    // A flag without a usable number, or --games 0, fails its condition and drops to the final
    // else, which rejects the whole command line.
    if (arg == "--games" && i + 1 < argc && parseNumber(argv[i + 1], value) && value > 0) {
      options.games = static_cast<int>(value);
      ++i;
    } else if (arg == "--seed" && i + 1 < argc && parseNumber(argv[i + 1], value)) {
      options.seed = value;
      ++i;
    } else if (arg == "--l-blocks") {
      options.hasLBlock = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: autoplay [--games N] [--seed S] [--l-blocks]\n");
    return 2;
  }
  // Wider than the per-game int results, since these add up over the whole run.
  long long placements = 0;
  long long scoreSum = 0;
  int best = 0;
  int continues = 0;
  const auto start = std::chrono::steady_clock::now();
  // The index feeds the seed: with --seed 1, game 2 gets 1000003 + 2 = 1000005.
  for (int game = 0; game < options.games; ++game) {
    // Game g of seed s always deals the same trays.
    AutoGame autoGame(options.seed * 1000003ULL + static_cast<uint64_t>(game), options.hasLBlock);
    // The message gives the index and seed, so the same --seed and --l-blocks with a game count
    // above that index reach this game again.
    if (!autoGame.Play()) {
      std::fprintf(stderr, "autoplay: game %d (seed %llu): invariant broken %s\n", game,
                   static_cast<unsigned long long>(options.seed), autoGame.Failure().c_str());
      return 1;
    }
    placements += autoGame.Placements();
    scoreSum += autoGame.Score();
    best = std::max(best, autoGame.Score());
    continues += autoGame.ContinueUsed() ? 1 : 0;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The mean is divided as a double to keep its fraction, and a zero elapsed time prints a rate of
  // 0.
  std::printf("games %d\nplacements %lld\nmean score %.1f\nbest score %d\ncontinues %d\nplacements/s %.0f\n",
              options.games, placements, static_cast<double>(scoreSum) / options.games, best, continues,
              seconds > 0 ? static_cast<double>(placements) / seconds : 0.0);
  return 0;
}
