#include "game/app/scenes/LoadingDots.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Scenes {
namespace {

const engine::Color kDotColor = engine::Color::FromHex("FFC24B");  // warm accent

}  // namespace

LoadingDots* LoadingDots::Build(engine::Node& parent, float diameter, float gap) {
  engine::Node* row = parent.CreateChild("Dots");
  row->SetSize({3.0f * diameter + 2.0f * gap, diameter * 1.5f});
  auto* dots = row->AddComponent<LoadingDots>();
  for (int i = 0; i < 3; ++i) {
    engine::Node* dot = row->CreateChild("Dot" + std::to_string(i));
    dot->SetSize({diameter, diameter});
    dot->SetAnchoredPosition({(static_cast<float>(i) - 1.0f) * (diameter + gap), 0.0f});
    auto* image = dot->AddComponent<engine::UiImage>();
    image->SetColor(kDotColor);
    image->SetCornerRadius(diameter * 0.5f);
    image->SetRaycastTarget(false);
    dots->dots_[static_cast<size_t>(i)] = dot;
  }
  return dots;
}

void LoadingDots::Update() {
  const double t = engine::Time::UnscaledNow();
  for (size_t i = 0; i < dots_.size(); ++i) {
    // Each dot lags the previous by a fifth of the wave; the wave is shaped so that a dot rests
    // small for a while between pulses.
    const double phase = 2.0 * std::numbers::pi * (t / kPeriod - 0.2 * static_cast<double>(i));
    const auto wave = static_cast<float>(std::pow(0.5 + 0.5 * std::sin(phase), 2.0));
    dots_[i]->SetLocalScale({0.65f + 0.35f * wave, 0.65f + 0.35f * wave});
    if (auto* image = dots_[i]->GetComponent<engine::UiImage>()) image->SetAlpha(0.4f + 0.6f * wave);
  }
}

}  // namespace Scenes
