/*
 * Asks for one to five stars and acts on the answer. OnActive resets the panels, OnShown clears
 * the state and attaches the listeners, and OnHidden removes them. Five stars start a routine that
 * shows the thanks, then closes the popup and opens the store page; fewer lead to the support call
 * and close at once. Every way out shares _isClosing, which lets only the first one through until
 * the next OnShown.
 */
#include "game/screens/popups/RatingPopup.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/screens/popups/DeviceCalls.h"
#include "game/screens/popups/LaterParts.h"

namespace Scenes::Popups {

void RatingPopup::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  if (auto rating = std::dynamic_pointer_cast<RatingPopupData>(data)) _data = rating;
  if (Profile::ProfileService* profile = GameManager::ProfileService()) {
    // The flag is cleared on opening, whatever the player then answers.
    if (profile->IsFirstTimeShowRating()) profile->SetFirstTimeShowRating(false);
  }
  for (engine::Node* star : ListActiveStars) star->SetActive(false);
  Rating->SetActive(true);
  RateOnStore->SetActive(false);
  if (_data && _data->UpdatePopupY) {
    const engine::Vec2 at = PopUpRoot->LocalPosition();
    PopUpRoot->SetLocalPosition({at.x, _data->NewPopupY});
  }
}

void RatingPopup::OnShown() {
  ZZ::Controller::OnShown();
  _isClosing = false;
  _rateValue = 0;
  // hidePanel leaves this panel inactive, at half scale and transparent, so all three are restored
  // for a popup shown again.
  Rating->SetActive(true);
  Rating->SetLocalScale({1.0f, 1.0f});
  Rating->GetComponent<engine::CanvasGroup>()->SetAlpha(1.0f);
  CloseBtn->onClick.AddListener([this] { CancelRate(); });
  // The index is captured by value, so each button keeps its own: the first reports 1 and the last
  // 5.
  for (int i = 0; i < 5; ++i) StarButtons[i]->onClick.AddListener([this, i] { OnUserRateGame(i + 1); });
}

void RatingPopup::OnHidden() {
  CloseBtn->onClick.RemoveAllListeners();
  for (engine::Button* star : StarButtons) star->onClick.RemoveAllListeners();
  ZZ::Controller::OnHidden();
}

void RatingPopup::OnUserRateGame(int32_t starLevel) {
  // Once the popup is on its way out, further taps would close what lies under it.
  if (_isClosing) return;
  _rateValue = starLevel;
  // A rating of 3 lights indices 0 to 2 and switches off 3 and 4.
  for (int i = 0; i < 5; ++i) ListActiveStars[i]->SetActive(i < starLevel);
  _isClosing = true;
  if (starLevel == 5) {
    if (Profile::ProfileService* profile = GameManager::ProfileService()) profile->SetNeedShowRating(false);
    StartRoutine(rateOnStore());
    return;
  }
  // Fewer stars: the support pages ask what could be better; the request may come again.
  UI::Later::DisableInterstitialWhenResume();
  UI::Later::ShowFAQs();
  ZZ::SceneManager::Close(false, false);
}

void RatingPopup::CancelRate() {
  // While the thanks run after five stars this is already set, so the close button cannot close a
  // second scene.
  if (_isClosing) return;
  _isClosing = true;
  ZZ::SceneManager::Close(true, false);
}

std::string RatingPopup::StorePageUrl() { return "market://details?id=" + engine::Application::Identifier(); }

engine::Routine RatingPopup::rateOnStore() {
  co_await engine::WaitForSeconds{kThankDelay};
  hidePanel(Rating, nullptr);
  showPanel(RateOnStore);
  co_await engine::WaitForSeconds{kThankSeconds};
  // hidePanel returns at once and the close waits for the fade to end, so the store link below is
  // opened while the panel is still fading.
  hidePanel(RateOnStore, [] { ZZ::SceneManager::Close(false, false); });
  UI::Later::DisableInterstitialWhenResume();
  UI::Device::OpenURL(StorePageUrl());
}

// The panel must carry a CanvasGroup, as the pointer is used unchecked. Scale and fade last
// equally long, and only the fade's end switches the panel off and runs the callback.
void RatingPopup::hidePanel(engine::Node* panel, std::function<void()> then) {
  auto* group = panel->GetComponent<engine::CanvasGroup>();
  engine::Tweens::KillAll(panel);
  engine::Tweens::Scale(panel, 0.5f, kPanelFade);
  engine::Tweens::To(
      panel, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, kPanelFade)
      .OnComplete([panel, then = std::move(then)] {
        panel->SetActive(false);
        // The nullptr passed for the first panel arrives here as an empty function, and calling
        // that would throw.
        if (then) then();
      });
}

void RatingPopup::showPanel(engine::Node* panel) {
  auto* group = panel->GetComponent<engine::CanvasGroup>();
  engine::Tweens::KillAll(panel);
  panel->SetActive(true);
  // The starting pose is set before the tweens begin, so the panel does not flash at full size.
  panel->SetLocalScale({0.5f, 0.5f});
  group->SetAlpha(0.0f);
  engine::Tweens::Scale(panel, 1.0f, kPanelFade).SetEase(engine::Ease::OutBack);
  engine::Tweens::To(
      panel, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f, kPanelFade);
}

}  // namespace Scenes::Popups
