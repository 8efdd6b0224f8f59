// Cost of one engine frame (RunFrame without drawing) over a scene of about 500 nodes with a few
// components, running routines and tweens.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// A component that does a little work every frame, like a widget that follows its state.
class Spinner : public Component {
 public:
  void Update() override { GetNode()->SetLocalRotation(GetNode()->Rect().localRotation + Time::DeltaTime()); }
};

// A routine that blinks a node forever.
Routine Blink(Node* node) {
  while (true) {
    node->SetActive(!node->ActiveSelf());
    co_await WaitForSeconds{0.25f};
  }
}

void BM_EngineFrame(benchmark::State& state) {
  SceneSystem::Shutdown();
  FrameClock::Reset();
  Scene& scene = SceneSystem::Persistent();
  Node* canvas = scene.CreateRoot("Canvas");
  canvas->SetSize({1080, 1920});
  int nodes = 1;
  for (int panel = 0; panel < 20; ++panel) {
    Node* p = canvas->CreateChild("Panel");
    p->SetAnchoredPosition({0, static_cast<float>(panel * 80 - 800)});
    ++nodes;
    for (int item = 0; item < 24; ++item) {
      Node* n = p->CreateChild("Item");
      n->SetAnchoredPosition({static_cast<float>(item * 40 - 480), 0});
      ++nodes;
      if (item % 4 == 0) n->AddComponent<Spinner>();
      if (item % 12 == 0) Tweens::Scale(n, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
      if (item == 5) n->AddComponent<Spinner>()->StartRoutine(Blink(n->CreateChild("Blinker")));
    }
  }
  int64_t frame = 0;
  for (auto _ : state) {
    RunFrame(std::llround(static_cast<double>(++frame) * 1e6 / 60.0));
    // Read back what a drawer would: world transforms of every node.
    float sum = 0;
    for (const auto& p : canvas->Children()) {
      for (const auto& n : p->Children()) sum += n->LocalToWorld().tx;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["nodes"] = nodes;
  Tweens::KillEverything();
  SceneSystem::Shutdown();
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
