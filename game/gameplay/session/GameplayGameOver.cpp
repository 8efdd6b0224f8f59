// The continue offer and the game-over sequence of the game screen.
#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawSystem.h"
#include "game/app/bus/MessageBus.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/util/ScreenShotHelpers.h"
#include "game/gameplay/gameover/ContinueRules.h"
#include "game/gameplay/gameover/GameoverPopup.h"
#include "game/gameplay/gameover/OMC.h"
#include "game/gameplay/gameover/OMCPicture.h"
#include "game/gameplay/savegame/GameDataService.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/session/Gameplay.h"
#include "game/gameplay/views/NoMoreMove.h"
#include "game/gameplay/views/TileController.h"

namespace Scenes {

// Hides the screen's controls, captures the bare board and opens the continue popup with that
// picture. The popup's callbacks then lead either to corOMC, which resumes the game, or to
// doGameover.
engine::Routine Gameplay::corShowOMC(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  // The states are stored in the order of _disableForScreenshots, because OnHidden restores them
  // by index. Clearing first keeps an earlier offer's entries from shifting that match.
  lastStates.clear();
  for (engine::Node* node : UI._disableForScreenshots) {
    lastStates.push_back(node->ActiveSelf());
    node->SetActive(false);
  }
  // Hiding the nodes changes only what is drawn next, so the capture has to wait until a frame
  // without them is complete.
  co_await engine::WaitForEndOfFrame();
  auto data = std::make_shared<Popups::OMCData>();
  // The frame just drawn is the board without the hidden objects (every host draws each frame).
  if (engine::Renderer* renderer = engine::DrawSystem::CurrentRenderer()) {
    const engine::PixelSize screen = renderer->OutputSize();
    data->ScreenShotTex = ScreenShotHelpers::CaptureScreen(
        *renderer, Popups::OMCPicture::CaptureLimit(screen.width, screen.height));
    const engine::Rect board = UI.Tiles->GetNode()->WorldRect();
    // Both corners are converted, not just one corner and a size, so the width and height handed
    // to Crop are in screen pixels too.
    const engine::Vec2 low = engine::CanvasSpace::CanvasToScreen(board.Min());
    const engine::Vec2 high = engine::CanvasSpace::CanvasToScreen(board.Max());
    data->ScreenShotArea =
        Popups::OMCPicture::Crop({low.x, low.y, high.x - low.x, high.y - low.y}, screen.width, screen.height,
                                 data->ScreenShotTex.width, data->ScreenShotTex.height);
  }
  data->ScreenShotBoard = _session->Board().SaveGrid();
  data->Look = currentLook();
  co_await engine::WaitForSeconds{0.2f};
  // The balance is read here, after the waits, so the offer reflects the coins held when the popup
  // opens.
  data->Type = ContinueRules::OfferType(_wallet->Coin());
  data->OnShown = [this](ZZ::Controller* controller) { _omcInstance = controller; };
  data->OnHidden = [this](ZZ::Controller*) {
    // Objects return to their recorded state instead of all being switched on, so a node that was
    // already hidden stays hidden. The second bound stops at the last recorded state.
    for (size_t i = 0; i < UI._disableForScreenshots.size() && i < lastStates.size(); ++i)
      UI._disableForScreenshots[i]->SetActive(lastStates[i]);
    _omcInstance = nullptr;
  };
  data->OMCWithCoin = [this] {
    // The offer is closed before the payment and the new blocks, so the game resumes without the
    // popup on top.
    ZZ::SceneManager::Close();
    doOMCWithCoin();
  };
  data->OMCWithAds = [this] { doOMCWithAds(); };
  data->OnCancel = [this, delay] {
    ZZ::SceneManager::Close();
    // The original delay is carried over and lengthened: an offer shown after 1 second passes 1.25
    // to doGameover.
    doGameover(delay + 0.25f);
  };
  ZZ::SceneManager::Popup(Popups::OMC::kSceneName, true, data);
}

void Gameplay::doOMCWithCoin() {
  _wallet->CosumeCoin(ContinueRules::Price);
  StartRoutine(corOMC(0));
}

void Gameplay::doOMCWithAds() {
  // No rewarded advert is ever loaded yet, so the advert path has nothing to show.
  _isReceivedReward = false;
  _isShowRewardedAdsWithOMC = false;
}

// The session goes first because its result tells the tray how the rotation ended; the tray
// applies that before it spawns new blocks.
engine::Routine Gameplay::corOMC(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  const RotationCompletion completion = _session->corOMC();
  UI.Tray->AfterRotationCompleted(completion);
  UI.Tray->SpawnNewBlocks(true);
}

engine::Routine Gameplay::showGameOverCoroutine() {
  const int score = _session->Score().Score();
  // Analytics and the tracking totals are not part of the game yet.
  if (_gameData != nullptr) _gameData->ClearGameData();
  // Stars are posted only in tournament mode and only when some were earned, so a game with none
  // makes no post.
  if (_session->IsTournamentMode() && _session->Score().EarnedStars() > 0)
    _cloud->PostStar(_session->Score().EarnedStars(), _session->Board().ClearedBlocks());
  // The comparison is strict, so equalling the best score neither posts nor publishes. It must
  // come before PostScore, which may raise the value compared against.
  if (score > _cloud->BestScore()) {
    _cloud->PostScore(score);
    if (_bus != nullptr)
      _bus->Publish(ZMBus::Topic::BEST_SCORE_UPDATED,
                    ZMBus::EventData{{"noti_best_score", ZMBus::EventValue(score)}});
  }
  if (_profile != nullptr) _profile->SetAllTimeBestScore(score);
  co_await engine::WaitForSeconds{0.2f};
  showGameOver();
}

void Gameplay::showGameOver() {
  // Read before OnReset so that the popup receives the value from the game that just ended.
  const bool hasShowAds = UI.Banner->HasShowAds;
  UI.Banner->OnReset();
  auto data = std::make_shared<Popups::GameOverData>();
  data->Score = _session->Score().Score();
  data->IsBreakBestScore = _session->IsBreakBestScore();
  data->EarnedCoins = _session->Score().EarnedCoins();
  data->EarnedStars = _session->Score().EarnedStars();
  data->ClearedBlocks = _session->Board().ClearedBlocks();
  data->HasShowAds = hasShowAds;
  data->IsTournamentMode = _session->IsTournamentMode();
  // The popup only borrows the cloud; _cloud keeps ownership, so the screen has to outlive the
  // popup's use of it.
  data->Cloud = _cloud.get();
  data->Look = currentLook();
  data->OnShown = [this](ZZ::Controller* controller) {
    auto* popup = dynamic_cast<Popups::GameoverPopup*>(controller);
    // Without the expected popup type there is nothing to attach the replay and review handlers
    // to.
    if (popup == nullptr) return;
    popup->OnReplay = [this] {
      ZZ::SceneManager::Close();
      StartNewGameDelayed();
    };
    // The rotation button is hidden while the review is on and shown again when it ends.
    popup->OnReviewEnabled = [this] { UI.Tray->ShowRotationButton(false); };
    popup->OnReviewDisabled = [this] { UI.Tray->ShowRotationButton(true); };
  };
  ZZ::SceneManager::Popup(Popups::GameoverPopup::kSceneName, true, data);
}

}  // namespace Scenes
