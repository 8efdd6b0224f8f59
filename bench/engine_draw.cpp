// Cost of one frame (update plus offscreen draw) of a UI scene of about 500 nodes: a grid of panels,
// each with an image and a label, under one canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/host/FrameRunner.h"
#include "engine/host/HeadlessClock.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

// 12 x 14 cards, each a node with a rounded panel, an icon and a number label: 505 nodes.
void BuildCards(engine::Scene& scene) {
  scene.CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Node* canvas = scene.CreateRoot("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Node* background = canvas->CreateChild("Background");
  background->StretchToParent();
  background->AddComponent<engine::UiImage>("", engine::Color{0.93f, 0.94f, 0.97f, 1});
  for (int row = 0; row < 14; ++row) {
    for (int col = 0; col < 12; ++col) {
      engine::Node* card = canvas->CreateChild("Card");
      // The grid is centred on its anchor: x runs from -495 to 495 over the 12 columns and y from
      // 780 down to -780 over the 14 rows. With cards of 80 by 110, the steps of 90 and 120 leave
      // gaps of 10 both ways.
      card->SetAnchoredPosition(
          {-495.0f + 90.0f * static_cast<float>(col), 780.0f - 120.0f * static_cast<float>(row)});
      card->SetSize({80, 110});
      card->AddComponent<engine::UiImage>("", engine::Color{1, 1, 1, 1})->SetCornerRadius(14);
      engine::Node* icon = card->CreateChild("Icon");
      icon->SetAnchoredPosition({0, 18});
      icon->SetSize({56, 56});
      icon->AddComponent<engine::UiImage>("", engine::Color{0.36f, 0.39f, 0.94f, 1})->SetCornerRadius(12);
      engine::Node* label = card->CreateChild("Label");
      label->SetAnchoredPosition({0, -34});
      label->SetSize({80, 36});
      label->AddComponent<engine::Label>(std::to_string(row * 12 + col), 28.0f,
                                         engine::Color{0.15f, 0.17f, 0.25f, 1});
    }
  }
}

void BM_UiFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  // Multiplying before dividing keeps the 9:16 ratio in integers: 540 gives 960 and 1080 gives
  // 1920.
  const int height = width * 16 / 9;
  auto renderer = engine::OffscreenRenderer::Create(width, height);
  engine::FrameRunner runner;
  // The runner gets a bare pointer, so the renderer is declared before it and destroyed after it.
  runner.UseRenderer(renderer.get());
  engine::HeadlessClock clock(1.0 / 60.0);
  engine::FrameClock::Reset();
  engine::SceneSystem::Register("Cards", BuildCards);
  // Asks for the name registered just above, so the order matters; the load is asynchronous and
  // completes during the untimed steps below.
  engine::SceneSystem::LoadAsync("Cards", engine::LoadSceneMode::Single);
  for (int i = 0; i < 5; ++i) runner.Step(clock.Advance());  // loaded, started, caches warm
  // The clock moves 1/60 s per iteration whatever the machine's speed, so each frame simulates the
  // same stretch of time.
  for (auto _ : state) runner.Step(clock.Advance());
  state.counters["graphics"] = static_cast<double>(runner.Draw().LastDrawCount());
  engine::SceneSystem::Shutdown();
  // The current renderer is static state that outlives this call, while the renderer itself is
  // freed on return; without this the next size would start with a dangling pointer.
  engine::DrawSystem::SetCurrentRenderer(nullptr);
}
BENCHMARK(BM_UiFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
