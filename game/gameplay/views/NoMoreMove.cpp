/*
 * Builds the game-over banner and plays it as one timed sequence on its node, ending in the
 * caller's completion callback. Create fills the view pointers and then hides the banner through
 * OnReset. Show activates the node but does not restore the starting alpha, width or text, so
 * OnReset has to come before a replay. The advert result is left in HasShowAds for the completion
 * callback to read.
 */
#include "game/gameplay/views/NoMoreMove.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "game/gameplay/GameConstants.h"
#include "game/gameplay/views/UiBuild.h"

NoMoreMove* NoMoreMove::Create(engine::Node* parent) {
  engine::Node* node = UiBuild::Child(parent, "NoMoreMove", {1080, 200});
  auto* self = node->AddComponent<NoMoreMove>();
  self->Panel = node->AddComponent<engine::CanvasGroup>();
  self->Panel->SetBlocksRaycasts(false);
  self->Background =
      UiBuild::Image(node, "Background", "", {MinSize, 120}, {0, 0}, engine::Color::FromHex("E53950"), 36);
  self->Msg = UiBuild::Text(node, "Msg", "", 60, {540, 120}, {0, 2});
  self->OnReset();
  return self;
}

void NoMoreMove::OnReset() {
  engine::Tweens::KillAll(GetNode());
  Panel->SetAlpha(0);
  engine::Node* background = Background->GetNode();
  background->SetSize({MinSize, background->Size().y});
  Msg->SetText("");
  Msg->GetNode()->SetLocalScale({1, 1});
  GetNode()->SetActive(false);
}

void NoMoreMove::Show(float delayShowInSeconds, std::function<void()> onCompleted, const std::string& audioId,
                      bool isBreakHighscore) {
  HasShowAds = false;
  engine::Node* node = GetNode();
  node->SetActive(true);
  engine::CanvasGroup* panel = Panel;
  engine::Node* background = Background->GetNode();
  engine::Label* msg = Msg;
  const float s = SpeedFactor;
  // Decided once, because both the settle time and the advert callback below depend on it. A
  // broken high score skips the question altogether.
  const bool adsAfter = !isBreakHighscore && ShouldShowAds && ShouldShowAds();
  engine::Sequence sequence = engine::Tweens::NewSequence(node);
  sequence.AppendInterval(delayShowInSeconds);
  // The id is captured by value, since the caller's string may be gone when the delay ends.
  sequence.AppendCallback([this, audioId] {
    if (PlaySound) PlaySound(audioId, 0.3f);
  });
  sequence.Append(engine::Tweens::To(
      node, [panel] { return panel->Alpha(); }, [panel](float a) { panel->SetAlpha(a); }, 1.0f, 0.2f * s));
  // Start times are counted from the start of the sequence, so steps can overlap. With SpeedFactor
  // 2 and no delay, the fade ends at 0.4 s, widening runs from 0.4 to 1.0 and typing from 0.7 to
  // 1.6.
  const float widenAt = delayShowInSeconds + 0.2f * s;
  sequence.Insert(widenAt,
                  engine::Tweens::Width(background, MaxSize, 0.3f * s).SetEase(engine::Ease::Linear));
  const float typeAt = widenAt + 0.15f * s;
  sequence.Insert(typeAt,
                  engine::Tweens::Type(node, std::string(GameConstants::TextKeys::GameOver::NoMoreMove),
                                       0.45f * s, [msg](const std::string& text) { msg->SetText(text); })
                      .SetEase(engine::Ease::Linear));
  const float textDone = typeAt + 0.45f * s;
  // The settle lasts 0.2 s, or 0.66 s with adverts. The longer one outlasts the advert check, 0.5
  // s after the text, so HasShowAds is set before onCompleted runs.
  const float x = adsAfter ? 0.33f : 0.1f;
  if (adsAfter) sequence.InsertCallback(textDone + 0.25f * s, [this] { checkAndShowAd(); });
  engine::Node* msgNode = msg->GetNode();
  sequence.InsertCallback(textDone, [msgNode] { msgNode->SetLocalScale({1.25f, 1.25f}); });
  sequence.Insert(textDone, engine::Tweens::Scale(msgNode, 1.0f, x * s).SetEase(engine::Ease::OutBack));
  sequence.OnComplete([onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

void NoMoreMove::checkAndShowAd() {
  HasShowAds = false;
  if (TryShowInterstitial && TryShowInterstitial()) HasShowAds = true;
}
