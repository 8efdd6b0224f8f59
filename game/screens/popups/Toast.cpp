#include "game/screens/popups/Toast.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/host/DumpRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/popups/PopupKit.h"

#include <algorithm>

namespace UI {
namespace {

// Above every screen (they sort below 100) and the loading overlay.
constexpr int kToastSortingOrder = 150;

std::string g_last;
int g_count = 0;

// Marks the overlay; forgets it when the engine destroys it (shutdown, tests).
class ToastOverlay : public engine::Component {
 public:
  void OnDestroy() override;
  engine::Node* pill = nullptr;
  engine::UiImage* background = nullptr;
  engine::Label* label = nullptr;
  engine::CanvasGroup* group = nullptr;
};

ToastOverlay* g_overlay = nullptr;

void ToastOverlay::OnDestroy() {
  if (g_overlay == this) g_overlay = nullptr;
}

ToastOverlay* overlay() {
  if (g_overlay != nullptr) return g_overlay;
  engine::Node* root = engine::SceneSystem::Persistent().CreateRoot("Toast");
  root->DontDestroyOnLoad();
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kToastSortingOrder);
  auto* self = root->AddComponent<ToastOverlay>();
  engine::Node* pill = root->CreateChild("ToastPill");
  pill->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  pill->SetAnchoredPosition({0.0f, 330.0f});
  pill->SetSize({700.0f, 120.0f});
  self->group = pill->AddComponent<engine::CanvasGroup>();
  self->group->SetBlocksRaycasts(false);
  self->group->SetAlpha(0.0f);
  self->background = pill->AddComponent<engine::UiImage>();
  self->background->SetColor(engine::Color::FromHex("10142A").WithAlpha(0.92f));
  self->background->SetCornerRadius(60.0f);
  self->background->SetRaycastTarget(false);
  engine::Node* text = pill->CreateChild("ToastText");
  text->StretchToParent();
  self->label = Kit::AddLabel(*text, "", 44.0f, Kit::Palette::Text, engine::FontId::Body);
  self->pill = pill;
  g_overlay = self;
  engine::DumpRegistry::Register("toast", [] {
    return nlohmann::json{{"last", g_last}, {"count", g_count}, {"visible", Toast::IsVisible()}};
  });
  return self;
}

}  // namespace

void Toast::Show(std::string_view message) {
  g_last = std::string(message);
  ++g_count;
  engine::Log::Info("Toast: {}", g_last);
  ToastOverlay* o = overlay();
  o->label->SetText(message);
  // The pill hugs its text.
  o->pill->SetSize({std::clamp(o->label->PreferredWidth() + 110.0f, 320.0f, 1000.0f), 120.0f});
  engine::Tweens::KillAll(o->pill);
  engine::CanvasGroup* group = o->group;
  auto getAlpha = [group] { return group->Alpha(); };
  auto setAlpha = [group](float a) { group->SetAlpha(a); };
  o->pill->SetLocalScale({0.9f, 0.9f});
  engine::Tweens::NewSequence(o->pill)
      .Append(engine::Tweens::To(o->pill, getAlpha, setAlpha, 1.0f, 0.18f).SetEase(engine::Ease::OutQuad))
      .Join(engine::Tweens::Scale(o->pill, 1.0f, 0.22f).SetEase(engine::Ease::OutBack))
      .AppendInterval(kHoldSeconds)
      .Append(engine::Tweens::To(o->pill, getAlpha, setAlpha, 0.0f, 0.3f).SetEase(engine::Ease::InQuad))
      .SetUpdate(true);
}

const std::string& Toast::LastMessage() { return g_last; }

int Toast::ShownCount() { return g_count; }

bool Toast::IsVisible() { return g_overlay != nullptr && g_overlay->group->Alpha() > 0.01f; }

void Toast::ResetForTests() {
  g_last.clear();
  g_count = 0;
}

}  // namespace UI
