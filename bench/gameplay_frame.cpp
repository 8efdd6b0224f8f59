// Cost of one frame of the game screen while a block is dragged: the engine frame (input, the drag
// handlers, tweens) plus the offscreen draw of the whole screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/host/FrameRunner.h"
#include "engine/host/HeadlessClock.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawSystem.h"
#include "engine/ui/Input.h"
#include "game/app/host/GameManager.h"
#include "game/app/scenes/SceneManager.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/session/Gameplay.h"

namespace {

void BM_GameplayDragFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = width * 16 / 9;
  // The width is part of the folder name, so the 540 and 1080 runs keep separate data.
  const auto data =
      std::filesystem::temp_directory_path() / ("mosaro_bench_gameplay_" + std::to_string(width));
  // Clears what an interrupted earlier run may have left, so each run starts from empty
  // preferences.
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::Application::Init({"mosaro", "bench.mosaro", "Mosaro", "bench"}, data);
  engine::PlayerPrefs::Open(data / "prefs.json");
  engine::Resources::SetRoot(MOSARO_ASSETS_DIR);

  auto renderer = engine::OffscreenRenderer::Create(width, height);
  engine::FrameRunner runner;
  runner.UseRenderer(renderer.get());
  engine::HeadlessClock clock(1.0 / 60.0);
  engine::FrameClock::Reset();

  // Init is a routine, so it is only started here; it makes its progress during the steps below,
  // as does the opening of the screen.
  engine::Routines::Global().Start(GameManager::Init());
  Scenes::RegisterGameplayScene();
  ZZ::SceneManager::Scene(Scenes::Gameplay::kSceneName, true);
  // 90 frames are 1.5 s of simulated time, all spent before timing begins.
  for (int i = 0; i < 90; ++i) runner.Step(clock.Advance());  // loaded, shown, caches warm

  // Press the first block of the tray and keep moving it over the board, back and forth.
  auto* gameplay = dynamic_cast<Scenes::Gameplay*>(ZZ::SceneManager::Find(Scenes::Gameplay::kSceneName));
  // A null result means that no such screen was found or that it has another type; the benchmark
  // then reports an error instead of timing the wrong thing.
  if (gameplay == nullptr) {
    state.SkipWithError("the game screen did not open");
    return;
  }
  // Pointer samples are in screen coordinates, so the slot's canvas position is converted once and
  // serves as the fixed origin of the whole drag.
  const engine::Vec2 slot = engine::CanvasSpace::CanvasToScreen(gameplay->UI.Tray->SlotWorldPosition(0));
  engine::Input::QueuePointer(engine::PointerSample::Phase::Down, slot);
  // The press gets a frame of its own, so the timed loop contains moves only.
  runner.Step(clock.Advance());
  int step = 0;
  for (auto _ : state) {
    // A triangle wave of 120 frames: t climbs to 0.5 at step 60, then 1 - t falls back. At width
    // 540 the pointer travels up to 0.5 * 540 * 0.8 = 216 pixels from the slot and returns, while
    // y stays at a constant offset.
    const float t = static_cast<float>(step++ % 120) / 120.0f;
    const engine::Vec2 to{slot.x + (t < 0.5f ? t : 1 - t) * static_cast<float>(width) * 0.8f,
                          slot.y + static_cast<float>(height) * 0.35f};
    // Queued before the step so that this frame's input already sees the new position.
    engine::Input::QueuePointer(engine::PointerSample::Phase::Move, to);
    runner.Step(clock.Advance());
  }
  state.counters["graphics"] = static_cast<double>(runner.Draw().LastDrawCount());
  // Releases the pointer and runs one more frame, so the drag ends before the screen is torn down.
  engine::Input::QueuePointer(engine::PointerSample::Phase::Up, slot);
  runner.Step(clock.Advance());
  ZZ::SceneManager::Shutdown();
  engine::SceneSystem::Shutdown();
  GameManager::ResetForTests();
  engine::DrawSystem::SetCurrentRenderer(nullptr);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameplayDragFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
