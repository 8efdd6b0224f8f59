/*
 * Draws queued device toasts on a single pill that lives in the persistent scene. The overlay's
 * Update takes a message from the queue and Present restarts the pill's animation with it. The
 * last text and the count are kept outside the overlay, so they outlast it, while g_overlay tells
 * whether one exists. Install must have run before queued messages can appear.
 */
#include "game/screens/popups/Toast.h"

#include "engine/anim/Tween.h"
#include "engine/host/DumpRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/popups/PopupKit.h"
#include "platform/device/Toast.h"

#include <algorithm>
#include <optional>

namespace UI {
namespace {

// Above every screen (they sort below 100) and the loading overlay.
constexpr int kToastSortingOrder = 150;

std::string g_last;
int g_count = 0;

// Marks the overlay; forgets it when the engine destroys it (shutdown, tests).
class ToastOverlay : public engine::Component {
 public:
  // Draws the next waiting toast, if any.
  void Update() override;
  void OnDestroy() override;
  // Shows one toast, replacing the one on screen.
  void Present(const platform::device::Toast& toast);
  engine::Node* pill = nullptr;
  engine::UiImage* background = nullptr;
  engine::Label* label = nullptr;
  engine::CanvasGroup* group = nullptr;
};

ToastOverlay* g_overlay = nullptr;

// The comparison keeps a late destruction of an old overlay from clearing the pointer to a newer
// one.
void ToastOverlay::OnDestroy() {
  if (g_overlay == this) g_overlay = nullptr;
}

// Returns the living overlay or builds one, so repeated calls add no second pill.
ToastOverlay* overlay() {
  if (g_overlay != nullptr) return g_overlay;
  engine::Node* root = engine::SceneSystem::Persistent().CreateRoot("Toast");
  root->DontDestroyOnLoad();
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kToastSortingOrder);
  auto* self = root->AddComponent<ToastOverlay>();
  engine::Node* pill = root->CreateChild("ToastPill");
  // Anchored to the bottom centre, so the pill keeps its distance from the lower edge on any
  // screen height.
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
  // The report captures nothing and reads the file's variables, so it still works after the
  // overlay is gone.
  engine::DumpRegistry::Register("toast", [] {
    return nlohmann::json{{"last", g_last}, {"count", g_count}, {"visible", Toast::IsVisible()}};
  });
  return self;
}

// In a burst each message replaces the one before it a frame later, so only the last stays
// readable, though all are counted.
void ToastOverlay::Update() {
  if (std::optional<platform::device::Toast> next = platform::device::ToastService::TakeNext()) Present(*next);
}

void ToastOverlay::Present(const platform::device::Toast& toast) {
  g_last = toast.text;
  ++g_count;
  label->SetText(toast.text);
  // The pill hugs its text.
  pill->SetSize({std::clamp(label->PreferredWidth() + 110.0f, 320.0f, 1000.0f), 120.0f});
  // The old sequence must go first, or its fade-out would hide the new message.
  engine::Tweens::KillAll(pill);
  engine::CanvasGroup* fade = group;
  auto getAlpha = [fade] { return fade->Alpha(); };
  auto setAlpha = [fade](float a) { fade->SetAlpha(a); };
  pill->SetLocalScale({0.9f, 0.9f});
  // The opacity is not reset, so a replacement starts from the current alpha without a blink. A
  // toast of 2 seconds takes about 2.5 in all: 0.22 to appear, 2 to hold and 0.3 to fade.
  engine::Tweens::NewSequence(pill)
      .Append(engine::Tweens::To(pill, getAlpha, setAlpha, 1.0f, 0.18f).SetEase(engine::Ease::OutQuad))
      .Join(engine::Tweens::Scale(pill, 1.0f, 0.22f).SetEase(engine::Ease::OutBack))
      .AppendInterval(std::max(0.5f, toast.durationSeconds))
      .Append(engine::Tweens::To(pill, getAlpha, setAlpha, 0.0f, 0.3f).SetEase(engine::Ease::InQuad))
      .SetUpdate(true);
}

}  // namespace

void Toast::Install() { overlay(); }

const std::string& Toast::LastMessage() { return g_last; }

int Toast::ShownCount() { return g_count; }

// The pill is never deactivated, only faded, so visibility is read from its alpha.
bool Toast::IsVisible() { return g_overlay != nullptr && g_overlay->group->Alpha() > 0.01f; }

void Toast::ResetForTests() {
  g_last.clear();
  g_count = 0;
  platform::device::ToastService::Clear();
}

}  // namespace UI
