// Cost of the two saves the game makes: the profile (serialise, encipher, atomic write) and the
// saved game (serialise, encipher, stored-settings flush).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/storage/EncryptionUtil.h"
#include "game/gameplay/savegame/SaveGameHelper.h"

namespace {

std::filesystem::path BenchFolder() {
  const auto dir =
      std::filesystem::temp_directory_path() / ("mosaro_bench_storage_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// A profile such as a player has after some weeks: several themes and cached scrambled values.
void BM_ProfileSave(benchmark::State& state) {
  const auto dir = BenchFolder();
  auto saver = std::make_shared<DelaySaveQueue>([] { return int64_t{0}; });
  Profile::ProfileService profile(dir / "3421869983870292", nullptr, saver);
  for (int i = 2; i <= 9; ++i) profile.AddNewTheme("theme_00" + std::to_string(i));
  std::vector<std::string> cached;
  for (int i = 0; i < 6; ++i) {
    cached.push_back("pf_playfab_cache_" + std::to_string(i));
    cached.push_back("kJWpxQReMu");
  }
  profile.SaveACTPlayerPrefs(cached);
  for (auto _ : state) {
    profile.AddCoin(1);
    profile.forceSave();
  }
  state.SetLabel("bytes=" + std::to_string(std::filesystem::file_size(dir / "3421869983870292")));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// A game half way through: a filled board, a full tray, settings beside it in the store.
void BM_SavedGameSave(benchmark::State& state) {
  const auto dir = BenchFolder();
  engine::KeyValueStore store(dir / "prefs.json");
  for (int i = 0; i < 40; ++i) store.SetString("setting_" + std::to_string(i), "value " + std::to_string(i));
  SaveGameHelper helper("gameplay_data", store);
  GameData data;
  data.HasSaved = true;
  data.Duration = 74.5f;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) data.Grid.Cells[r].Cells[c].Type = (r + c) % 3 == 0 ? -1 : (r * c) % 23;
  }
  data.Blocks = {{4, false}, {17, false}, {0, false}};
  for (auto _ : state) {
    ++data.Score;
    benchmark::DoNotOptimize(helper.Save(data));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavedGameSave)->Unit(benchmark::kMicrosecond);

// The cipher and JSON alone, without the disk.
void BM_SavedGameEncodeOnly(benchmark::State& state) {
  GameData data;
  data.HasSaved = true;
  for (auto _ : state) {
    ++data.Score;
    benchmark::DoNotOptimize(ZUserData::EncryptionUtil::Encrypt(GameData::ToJson(data)));
  }
}
BENCHMARK(BM_SavedGameEncodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
