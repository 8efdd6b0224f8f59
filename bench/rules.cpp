// Speed of the gameplay rules: the move check of a tray on realistic boards (mask-based and the plain
// element-by-element fit test), placements with line removal, and whole autoplayed games.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/gameplay/board/PlainFit.h"
#include "game/gameplay/bot/AutoGame.h"

namespace {

// A board and tray reached by playing seeded games until the board holds at least `cells` cells.
struct Position {
  BoardModel board;
  std::vector<BlockModel> tray;
};

// Several positions per fill level, so one lucky board does not decide the figure.
std::vector<Position> positionsAt(int cells) {
  std::vector<Position> positions;
  for (uint64_t seed = 1; positions.size() < 16 && seed < 2000; ++seed) {
    AutoGame game(seed);
    if (!game.PlayUntilFilled(cells)) continue;
    Position p;
    p.board.loadBoard(game.Board().SaveGrid());
    // A full tray of three: the current blocks, topped up with the next types of the catalogue.
    for (int type : game.Tray())
      if (type != MoveRules::EmptySlot) p.tray.emplace_back(type);
    for (int type = 0; p.tray.size() < 3; ++type) p.tray.emplace_back((game.Tray()[0] + 7 + type) % 23);
    positions.push_back(std::move(p));
  }
  return positions;
}

const std::vector<Position>& cachedPositions(int cells) {
  static std::vector<std::pair<int, std::vector<Position>>> cache;
  for (const auto& entry : cache)
    if (entry.first == cells) return entry.second;
  cache.emplace_back(cells, positionsAt(cells));
  return cache.back().second;
}

// Runs listBlock(position, block) for the three blocks of a tray, cycling through the positions.
template <typename ListBlock>
void runTrays(benchmark::State& state, ListBlock listBlock) {
  const auto& positions = cachedPositions(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    const Position& p = positions[i++ % positions.size()];
    for (const BlockModel& block : p.tray) listBlock(p, block);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.SetLabel("trays");
}

void BM_GetAvailableIndexes_Tray(benchmark::State& state) {
  runTrays(state, [](const Position& p, const BlockModel& block) {
    benchmark::DoNotOptimize(p.board.GetAvailableIndexes(block));
  });
}

void BM_PlainGetAvailableIndexes_Tray(benchmark::State& state) {
  runTrays(state, [](const Position& p, const BlockModel& block) {
    benchmark::DoNotOptimize(PlainFit::GetAvailableIndexes(p.board, block));
  });
}

// The move check without its early exit: every position of all three blocks, as when nothing fits.
void BM_MoveCheck_FullTray(benchmark::State& state) {
  runTrays(state, [](const Position& p, const BlockModel& block) {
    benchmark::DoNotOptimize(p.board.AvailableMask(block.Type()));
  });
}

// Four placements per round: two bars that fill and remove row 0, two that fill and remove column 0.
void BM_PutBlockAt(benchmark::State& state) {
  BoardModel board;
  const BlockModel horizontal(4);
  const BlockModel vertical(8);
  int lines = 0;
  for (auto _ : state) {
    board.PutBlockAt(horizontal, 0, 2, lines);
    board.PutBlockAt(horizontal, 0, 7, lines);
    board.PutBlockAt(vertical, 2, 0, lines);
    board.PutBlockAt(vertical, 7, 0, lines);
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4);
  state.SetLabel("placements");
}

void BM_AutoplayGame(benchmark::State& state) {
  uint64_t seed = 1;
  int64_t placements = 0;
  for (auto _ : state) {
    AutoGame game(seed++);
    game.Play();
    placements += game.Placements();
    benchmark::DoNotOptimize(game.Score());
  }
  state.SetItemsProcessed(placements);
  state.SetLabel("placements");
}

BENCHMARK(BM_GetAvailableIndexes_Tray)->Arg(20)->Arg(40)->Arg(60);
BENCHMARK(BM_PlainGetAvailableIndexes_Tray)->Arg(20)->Arg(40)->Arg(60);
BENCHMARK(BM_MoveCheck_FullTray)->Arg(20)->Arg(40)->Arg(60);
BENCHMARK(BM_PutBlockAt);
BENCHMARK(BM_AutoplayGame);

}  // namespace

BENCHMARK_MAIN();
