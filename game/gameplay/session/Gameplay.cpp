/*
 * Joins the player's input, the views and the session of one game: the session decides, and this
 * code shows the result. OnActive builds wallet, cloud, session and views once, resets them, then
 * lays a saved game over the fresh one. A drag runs from onBeginBlockDrag through onBlockDrag to
 * onEndBlockDrag, which hands the release to the session and plays its outcome on the tray, tiles,
 * effects and banner. Saving comes back through a hook on the saved-game service, so that hook and
 * the bus subscription must be taken down before the screen goes away.
 */
#include "game/gameplay/session/Gameplay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasSpace.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/app/bus/MessageBus.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/storage/XPlayerPrefs.h"
#include "game/gameplay/GameConstants.h"
#include "game/gameplay/gameover/Clear5LinesPopup.h"
#include "game/gameplay/gameover/PausePopup.h"
#include "game/gameplay/rotate/ButtonRotate.h"
#include "game/gameplay/rotate/RotateOnboarding.h"
#include "game/gameplay/savegame/GameDataService.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/themes/ThemeCatalog.h"
#include "game/gameplay/themes/ThemeListScene.h"
#include "game/gameplay/session/MemoryWallet.h"
#include "game/gameplay/session/ProfileWallet.h"
#include "game/gameplay/views/BestScoreEffect.h"
#include "game/gameplay/views/BlockComponent.h"
#include "game/gameplay/views/ComboEffectController.h"
#include "game/gameplay/views/NoMoreMove.h"
#include "game/gameplay/views/ScoreController.h"
#include "game/gameplay/views/TileController.h"

namespace Scenes {

namespace {
// Stored flags of this screen.
constexpr const char* KeyTournamentMode = "pf_is_tournament_mode";
// Both badge flags start unset and become true on first use of their button, which hides the badge
// for good.
constexpr const char* KeyBadgeShop = "did_badging_shop_bt";
constexpr const char* KeyBadgeSwitch = "did_badging_switchdn_bt";
// A number read straight from PlayerPrefs, unlike the boolean flags above: over 0 means the notice
// is due, and 0 means it is done.
constexpr const char* KeyNewThemeWood = "need_show_new_theme_wood";
// Scale of a dragged block's cells, so the gaps show.
constexpr float DragCellScale = 0.92f;
}  // namespace

Gameplay::Gameplay() = default;
// Defined here, where the wallet, cloud and session types are complete, because a unique_ptr needs
// the complete type to delete what it owns.
Gameplay::~Gameplay() = default;

void Gameplay::OnDestroy() {
  // The saved-game service outlives the screen; its hook must not point at a screen that is gone.
  if (_gameData != nullptr) _gameData->OnSaving = nullptr;
  // The bus holds a raw pointer to the subscriber this screen owns, so it has to be withdrawn
  // before the members are destroyed. If the screen was already disabled, this does nothing.
  OnDisable();
}

// Without a profile the look keeps its defaults. The theme is a pointer that callers must check
// for null, as refresh does.
BoardLook Gameplay::currentLook() const {
  BoardLook look;
  if (_profile != nullptr) {
    look.Theme = Themes::Catalogue().GetThemeById(_profile->GetCurrentThemeId());
    look.Night = _profile->ThemeColor() == Profile::EThemeColor::Night;
  }
  return look;
}

// A negative channel picks the plain PlaySound; 0 and above name a channel, as the drop sound does
// with 0. Without an audio player the call is silent.
void Gameplay::playSound(const std::string& id, float volume, int channel) const {
  if (ZZ::AudioPlayer::Instance == nullptr) return;
  if (channel < 0)
    ZZ::AudioPlayer::Instance->PlaySound(id, volume);
  else
    ZZ::AudioPlayer::Instance->PlayRegularSound(id, volume, channel);
}

// Checks the scene registry first and returns false when the scene is unknown, so callers can ask
// for screens that may not exist. The data is then dropped and its callbacks never run.
bool Gameplay::openIfRegistered(const std::string& scene, std::shared_ptr<ZZ::Data> data, bool popup) {
  if (!engine::SceneSystem::IsRegistered(scene)) return false;
  if (popup)
    ZZ::SceneManager::Popup(scene, true, std::move(data));
  else
    ZZ::SceneManager::View(scene, false, true, std::move(data));
  return true;
}

// --- opening -------------------------------------------------------------------------------------

void Gameplay::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  // Null when the caller passed no data or data of another kind.
  _data = std::dynamic_pointer_cast<GameplayData>(data);
  // Activated again on the same scene (the stack brings it back): the game goes on as it is.
  if (_hasActivated) {
    // Coins, stars and theme may have changed while another scene was on top, so the labels and
    // colours are redrawn, but board, tray and score are left alone.
    refreshCurrency();
    refresh();
    return;
  }
  _profile = GameManager::ProfileService();
  _bus = GameManager::MessageBus();
  _gameData = GameManager::GameDataService();
  if (_profile != nullptr) {
    // The game-services account does not remove adverts in this build.
    _profile->SetRemoveAdsGameCenter(false);
    _wallet = std::make_unique<ProfileWallet>(*_profile);
  } else {
    engine::Log::Warning("Gameplay opened without the player profile; coins live in memory");
    _wallet = std::make_unique<MemoryWallet>();
  }
  // Wallet and cloud must exist before the session, which keeps references to both and needs them
  // to outlive it.
  _cloud = std::make_unique<OfflineGameCloud>();
  _session = std::make_unique<GameSession>(*_wallet, *_cloud);
  // Set only with a profile, so the callback can use the pointer unchecked. Left empty, it tells
  // the session that there is no all-time best.
  if (_profile != nullptr) _session->AllTimeBestScore = [this] { return _profile->AllTimeBestScore(); };
  _session->SetTournamentMode(XPlayerPrefs::GetBool(KeyTournamentMode));
  _busSubscriber = std::make_unique<ZMBus::FunctionSubscriber>([this](const ZMBus::Event& event) {
    // A coin change touches just the coin label and the rotate button's count or price state; the
    // other subscribed topics concern the theme and need a full redraw.
    if (event.Topic == ZMBus::Topic::COIN_CHANGE) {
      refreshCurrency();
      UI.Tray->updateRotateCount();
    } else {
      refresh();
    }
  });
  // An OnEnable that ran before this point found no bus or subscriber and returned early, so the
  // subscription is made up for here.
  if (IsActiveAndEnabled()) OnEnable();

  initViews();
  refreshCurrency();
  refresh();
  // The reset must come before the restore, which overwrites the fresh game. It must also run
  // while the record still exists, because it tells the session whether a saved game is there, and
  // the restore clears that record.
  onReset();
  restoreSavedGame();
  // The restored record is cleared at once, so the hook must be in place before the screen has
  // finished showing: a quit in between would otherwise lose the game.
  if (_gameData != nullptr) _gameData->OnSaving = [this](GameData& gameData) { onSaving(gameData); };
  _hasActivated = true;
}

// Runs once per screen. The views keep pointers into the session's board, tray, rotation and
// score, so the session must not be replaced afterwards without setting them up again.
void Gameplay::initViews() {
  const BoardLook look = currentLook();
  const engine::ScreenMapping mapping = engine::CanvasSpace::Mapping();
  IsTallScreen = mapping.IsTallScreen();
  // The tall-screen layout scales the game content, as the layout adjusters of the frame do.
  if (IsTallScreen)
    UI.Content->SetLocalScale({GameConstants::GameplayConfig::iPhoneX_DefaultScale,
                               GameConstants::GameplayConfig::iPhoneX_DefaultScale});
  // Set before Init, so the flag is in place when the 10 by 10 grid is built.
  UI.Tiles->IsTallScreen = IsTallScreen;
  UI.Tiles->Setup(&_session->Board(), UI.CellPool);
  UI.Tiles->Init(10, 10, look);
  UI.Tray->Setup(&_session->Tray(), &_session->Rotation(), _wallet.get(), UI.BlockPool, UI.DragZone,
                 {UI.Tray->GetNode()->Find("Slot0"), UI.Tray->GetNode()->Find("Slot1"),
                  UI.Tray->GetNode()->Find("Slot2")});
  UI.Tray->Init(look, UI.Rotate, UI.Onboarding);
  UI.Tray->PlaySound = [this](const char* id) { playSound(id); };
  UI.Tray->SaveGame = [this] { SaveGame(); };
  UI.Score->Setup(&_session->Score(), UI.Score->ScoreText, UI.Score->BestScoreText, UI.Score->BestScoreText2,
                  nullptr, nullptr);
  UI.Effects->Setup();
  // Coins won by effects go through the same wallet that pays for the booster, so there is a
  // single balance.
  UI.Effects->AddCoin = [this](int coins) { _wallet->AddCoin(coins); };
  UI.Effects->CoinTarget = [this] { return UI.CoinIcon->GetNode()->WorldPosition(); };
  UI.Effects->PlaySound = [this](const char* id, float volume) { playSound(id, volume); };
  UI.Banner->Init();
  UI.Banner->PlaySound = [this](const std::string& id, float volume) { playSound(id, volume); };
  UI.Banner->ShouldShowAds = [this] { return _profile != nullptr && _profile->ShouldShowAds(); };
}

// Shows the star panel in tournament mode and the score panel otherwise. Either panel may be
// absent from the layout.
void Gameplay::showPanels() {
  const bool tournament = _session->IsTournamentMode();
  if (UI._starPanel != nullptr) UI._starPanel->SetActive(tournament);
  if (UI._scorePanel != nullptr) UI._scorePanel->SetActive(!tournament);
}

// Brings session and views back to a fresh game. The session goes first because the views below
// read its board, tray and score.
void Gameplay::onReset() {
  showPanels();
  _draggingBlockIndex = -1;
  _currentDraggingBlock = nullptr;
  // Stops effects left from the previous game before the new one is drawn.
  UI.Effects->StopAll();
  _session->onReset(_gameData != nullptr && _gameData->HasSaved());
  UI.Tiles->OnReset();
  UI.Tray->OnReset();
  UI.Tray->RegisterDragEvents([this](BlockComponent* b, engine::Vec2 p) { onBeginBlockDrag(b, p); },
                              [this](BlockComponent* b, engine::Vec2 p) { onBlockDrag(b, p); },
                              [this](BlockComponent* b, engine::Vec2 p) { onEndBlockDrag(b, p); });
  // Shows the set that the session's reset has just drawn. The flag is true for this opening set
  // and false for a refill after a placement.
  UI.Tray->SpawnNewBlocks(true);
  UI.Score->updateScoreText();
  UI.Banner->OnReset();
  refreshCurrency();
  // The tournament tutorial belongs to the tournament mode, which is not part of the game yet.
}

void Gameplay::StartNewGameDelayed() {
  // Waits for the scene animation, so the game does not change under a popup that is still
  // closing. The call is tied to this screen's node.
  engine::Tweens::DelayedCall(GetNode(), ZZ::SceneManager::SceneAnimationTime(), [this] {
    _session->Rotation().ResetUsedRotationCount();
    // Cleared before onReset, which asks HasSaved: a leftover record would make the booster
    // restore its old purchase count instead of starting from 0.
    if (_gameData != nullptr) _gameData->ClearGameData();
    onReset();
  });
}

void Gameplay::restoreSavedGame() {
  const bool tournament = XPlayerPrefs::GetBool(KeyTournamentMode);
  // The stored mode is read again and given to the session before the panels and the saved game
  // are judged by it.
  _session->SetTournamentMode(tournament);
  showPanels();
  if (_gameData != nullptr && _gameData->HasSaved()) {
    // A copy, because the stored record is cleared below while these values are still in use.
    const GameData saved = _gameData->GetGameData();
    // Stars of an unfinished tournament game are posted when the game opens in normal mode, before
    // the record is discarded. With 0 stars nothing is posted.
    if (saved.IsTournamentMode && !tournament && saved.EarnedStars > 0)
      _cloud->PostStar(saved.EarnedStars, saved.ClearedBlocks);
    const SavedGameChoice choice = GameSession::ChooseSavedGame(saved, tournament);
    if (choice == SavedGameChoice::Discarded) _gameData->ClearGameData();
    if (choice == SavedGameChoice::Restore) {
      // The session takes over the saved state first; the tiles, tray and score text then redraw
      // from it.
      _session->OnLoadGameData(saved, engine::Time::Now());
      UI.Tiles->loadBoard();
      UI.Tray->OnLoadGameData();
      UI.Score->updateScoreText();
      _gameData->ClearGameData();
    }
  }
  // Drag limits.
  if (UI.BestScoreEffect != nullptr) UI.BestScoreEffect->GetNode()->SetActive(false);
  const engine::ScreenMapping mapping = engine::CanvasSpace::Mapping();
  _geometry.ScreenWidth = static_cast<float>(mapping.pixelWidth);
  _geometry.ScreenHeight = static_cast<float>(mapping.pixelHeight);
  _geometry.CanvasWidth = mapping.CanvasSize().x;
  _geometry.CanvasHeight = mapping.CanvasSize().y;
  _geometry.IsTallScreen = IsTallScreen;
  // Uses the bottom safe inset in pixels, the same unit as the screen height, so the geometry
  // fields above must be filled with matching units.
  _geometry.BlockPositionMinY = DragGeometry::ComputeBlockPositionMinY(
      _geometry.ScreenHeight, IsTallScreen, engine::CanvasSpace::SafeInsets().bottom);
}

// --- showing and hiding --------------------------------------------------------------------------

void Gameplay::OnShown() {
  ZZ::Controller::OnShown();
  // OnHidden removes the hook, so it has to be set again each time the screen is shown.
  if (_gameData != nullptr) _gameData->OnSaving = [this](GameData& gameData) { onSaving(gameData); };
  refreshCurrency();
  // Old listeners are removed before adding, so showing the screen twice cannot make one tap act
  // twice.
  UI.PauseBt->onClick.RemoveAllListeners();
  UI.PauseBt->onClick.AddListener([this] { showPauseMenu(); });
  UI.SwitchTopRightBt->onValueChanged.RemoveAllListeners();
  UI.SwitchTopRightBt->onValueChanged.AddListener([this](bool isOn) { switchThemeColor(isOn); });
  UI.ShopBt->onClick.RemoveAllListeners();
  UI.ShopBt->onClick.AddListener([this] { showShop(0); });
  UI.ShopCoinBt->onClick.RemoveAllListeners();
  UI.ShopCoinBt->onClick.AddListener([this] { showShop(2); });
  UI.Tray->CallShowShop = [this] { showShop(2); };
  ScoreModel& score = _session->Score();
  // OnHidden unsubscribes these by position, so the order here and there must stay the same.
  _scoreSubscriptions = {
      score.OnNewBestScore.Subscribe([this] { StartRoutine(showBestScore(false)); }),
      score.OnNewATBestScore.Subscribe([this] { StartRoutine(showBestScore(true)); }),
      score.OnUpdateStar.Subscribe([this] { refreshCurrency(); }),
  };
  _clear5LinesSubscription =
      score.OnClear5Lines.Subscribe([this](bool isVertical) { onClear5Lines(isVertical); });
  // Start-up popups: only the theme notice exists among them for now.
  if (engine::PlayerPrefs::GetInt(KeyNewThemeWood, 0) > 0) {
    // The callback resets the flag. If the popup is not registered the callback never runs, and
    // the notice stays due for the next time the screen is shown.
    auto data = std::make_shared<ZZ::Data>(
        nullptr, [](ZZ::Controller*) { engine::PlayerPrefs::SetInt(KeyNewThemeWood, 0); });
    openIfRegistered("VersionUpdate", data);
  }
  refreshBadges();
}

void Gameplay::OnHidden() {
  ZZ::Controller::OnHidden();
  UI.PauseBt->onClick.RemoveAllListeners();
  UI.SwitchTopRightBt->onValueChanged.RemoveAllListeners();
  UI.ShopBt->onClick.RemoveAllListeners();
  UI.ShopCoinBt->onClick.RemoveAllListeners();
  ScoreModel& score = _session->Score();
  // The list is empty when the screen was never shown or was already hidden, and then there is
  // nothing to index.
  if (_scoreSubscriptions.size() == 3) {
    score.OnNewBestScore.Unsubscribe(_scoreSubscriptions[0]);
    score.OnNewATBestScore.Unsubscribe(_scoreSubscriptions[1]);
    score.OnUpdateStar.Unsubscribe(_scoreSubscriptions[2]);
  }
  _scoreSubscriptions.clear();
  score.OnClear5Lines.Unsubscribe(_clear5LinesSubscription);
  UI.Tray->CallShowShop = nullptr;
  if (UI.BestScoreEffect != nullptr) UI.BestScoreEffect->GetNode()->SetActive(false);
  if (_gameData != nullptr) _gameData->OnSaving = nullptr;
}

void Gameplay::OnEnable() {
  // Returns early until OnActive has made the bus and subscriber, and when already subscribed, so
  // an event is never delivered twice through a second subscription.
  if (_bus == nullptr || _busSubscriber == nullptr || _subscribed) return;
  for (auto topic : {ZMBus::Topic::COIN_CHANGE, ZMBus::Topic::CHANGE_THEME, ZMBus::Topic::CHANGE_THEME_COLOR})
    _bus->Subscribe(topic, _busSubscriber.get());
  _subscribed = true;
  // A full-screen view that covered the screen (the theme list) may have changed the theme, the
  // day/night mode or the coins while the screen was not listening.
  refresh();
  refreshCurrency();
}

void Gameplay::OnDisable() {
  if (_bus == nullptr || !_subscribed) return;
  // The topics must match those in OnEnable, or the bus would keep a pointer to the subscriber for
  // the one left out.
  for (auto topic : {ZMBus::Topic::COIN_CHANGE, ZMBus::Topic::CHANGE_THEME, ZMBus::Topic::CHANGE_THEME_COLOR})
    _bus->UnSubscribe(topic, _busSubscriber.get());
  _subscribed = false;
}

// --- interruptions -------------------------------------------------------------------------------

void Gameplay::OnFocus(bool isFocus) {
  ZZ::Controller::OnFocus(isFocus);
  if (!_hasActivated) return;
  // Losing focus ends a drag at once, since its release may never reach this screen.
  if (!isFocus) putDraggingBlockBack(true);
  // The rotate pointer keeps the tray held until it is tapped.
  const bool pointerShown = UI.Onboarding != nullptr && UI.Onboarding->IsActive();
  UI.Tray->EnableDragDrop(isFocus && !pointerShown);
}

// The flag is ignored: pausing and resuming both return a dragged block to its slot.
void Gameplay::OnApplicationPause(bool /*paused*/) {
  if (_hasActivated) putDraggingBlockBack(true);
}

void Gameplay::OnApplicationFocus(bool focused) {
  // Acts when the application regains focus with a block still in hand, whose finger may have
  // lifted unseen in the meantime.
  if (!focused || !_hasActivated || _currentDraggingBlock == nullptr) return;
  _currentDraggingBlock->ScaleBlockCellWhenDrag(1);
  putDraggingBlockBack(false);
}

void Gameplay::FixedUpdate() {
  // Steps can arrive before OnActive has created the session.
  if (_session == nullptr) return;
  const auto hint = _session->FixedUpdate(engine::Time::DeltaTime(), engine::Time::Now());
  if (!hint) return;
  // The old highlight is wiped first, so only the newest hint shows.
  UI.Tiles->ResetHighlight();
  UI.Tiles->HighlightBlockAt(_session->Tray().TypeAt(hint->Slot), hint->Position.Row, hint->Position.Column);
}

// --- dragging ------------------------------------------------------------------------------------

engine::Vec2 Gameplay::getBlockPosition(int blockType, engine::Vec2 p) const {
  return _geometry.getBlockPosition(blockType, p);
}

// Jumps the pick-up animation to its end. Without this it would go on moving the block against the
// positions set by the drag handlers.
void Gameplay::completePickUp() {
  if (_blockMoveTweener.IsActive()) _blockMoveTweener.Complete();
}

void Gameplay::onBeginBlockDrag(BlockComponent* block, engine::Vec2 p) {
  _session->ClearHint();
  completePickUp();
  // Stops tweens still running on the block, such as a drop-failed animation, which would fight
  // the pick-up over scale and position.
  engine::Tweens::KillAll(block->GetNode());
  const int slot = UI.Tray->PopDraggingBlock(block);
  // The tray view and the session must both agree that the slot holds a block. On refusal no
  // current block is set, so the later drag and release events are ignored.
  if (slot < 0 || !_session->BeginDrag(slot)) return;
  engine::Node* node = block->GetNode();
  const engine::Vec2 target = getBlockPosition(block->Type(), p);
  engine::Sequence pickUp = engine::Tweens::NewSequence(node);
  pickUp.Append(engine::Tweens::Scale(node, 1.0f, 0.15f));
  pickUp.Join(engine::Tweens::MoveLocal(node, target, 0.15f));
  // Kept so that completePickUp can finish the 0.15 s animation as soon as the finger moves or
  // lifts.
  _blockMoveTweener = pickUp;
  block->ScaleBlockCellWhenDrag(DragCellScale);
  _draggingBlockIndex = slot;
  _currentDraggingBlock = block;
}

void Gameplay::onBlockDrag(BlockComponent* block, engine::Vec2 p) {
  completePickUp();
  if (_currentDraggingBlock == nullptr || block != _currentDraggingBlock) return;
  if (IsTallScreen) {
    const engine::Insets& safe = engine::CanvasSpace::SafeInsets();
    // On tall screens a finger in a safe-area margin ends the drag. With a height of 2400, a
    // bottom inset of 100 and a top inset of 120, y may run from 100 to 2280, so 90 returns the
    // block. Later events of the same gesture then fail the current-block check above.
    if (p.y < safe.bottom || p.y > _geometry.ScreenHeight - safe.top) {
      block->ScaleBlockCellWhenDrag(1);
      putDraggingBlockBack(false);
      return;
    }
  }
  block->GetNode()->SetLocalPosition(getBlockPosition(block->Type(), p));
  block->GetNode()->SetLocalScale({1, 1});
}

void Gameplay::onEndBlockDrag(BlockComponent* block, engine::Vec2 p) {
  completePickUp();
  if (_currentDraggingBlock == nullptr || block != _currentDraggingBlock) return;
  const engine::Vec2 q = getBlockPosition(block->Type(), p);
  block->GetNode()->SetLocalPosition(q);
  // The tiles give a fractional row and column for the block's position; rounding with the block's
  // own size turns it into the anchor cell the session tests.
  const engine::Vec2 fractional = UI.Tiles->IndexAtPoint(q);
  const BoardIndex at =
      RoundToBoardIndex(fractional.x, fractional.y, block->Model.Rows(), block->Model.Columns());
  block->ScaleBlockCellWhenDrag(1);
  // Remembered because the field is reset before the tray needs the slot.
  const int slot = _draggingBlockIndex;
  const PlaceOutcome outcome = _session->ReleaseAt(at, engine::Time::Now());
  _draggingBlockIndex = -1;
  _currentDraggingBlock = nullptr;
  if (!outcome.Placed) {
    // Only the view is put back here, as ReleaseAt has already returned the block to its slot in
    // the session.
    UI.Tray->PutDraggingBlockBack(slot, block);
    block->ShowDropFailedAnimation();
    playSound("sfx_wrong_block");
    return;
  }
  block->GetNode()->SetLocalScale({1, 1});
  // The block's position relative to the board, taken before the placement is shown. A block at
  // (30, -40) with the board at (0, 100) gives (30, -140).
  const engine::Vec2 effectAt = block->GetNode()->LocalPosition() - UI.Tiles->GetNode()->LocalPosition();
  UI.Tiles->ShowPlacement(block);
  block->EnableCollider(false);
  // The slot is emptied and turned-back blocks are settled before new ones appear, so the refill
  // lands in a tray that matches the session.
  UI.Tray->ReleaseSlot(slot);
  UI.Tray->AfterRotationCompleted(outcome.Rotation);
  if (outcome.Spawned) UI.Tray->SpawnNewBlocks(false);

  const PlacementScore& score = _session->Score().LastScore();
  UI.Effects->SetLook(currentLook());
  UI.Effects->SetTournamentMode(_session->IsTournamentMode());
  UI.Effects->ShowComboEffect(score.LinePoints, score.Lines, effectAt, score.Diamonds, false);
  if (score.BoardClearedBonusDue) {
    // The bonus is added to the score only after the delay, and Applied tells whether it still
    // counted. The star label waits for a second delay on top of the first.
    engine::Tweens::DelayedCall(GetNode(), GameConstants::Timing::BoardClearedBonusDelay, [this] {
      const BoardClearedBonus bonus = _session->Score().ApplyBoardClearedBonus();
      if (!bonus.Applied) return;
      UI.Effects->ShowClearBoardEffect(bonus.Diamonds);
      if (bonus.StarsUpdateDue)
        engine::Tweens::DelayedCall(GetNode(), GameConstants::Timing::BoardClearedStarsDelay,
                                    [this] { refreshCurrency(); });
    });
  }
  playSound("sfx_drop_block", 1.0f, 0);
  UI.Tiles->ResetHighlight();
  // The suggestion is shown only when play goes on, so it never competes with a continue offer or
  // the game-over banner.
  applyDecision(outcome.Decision);
  if (outcome.Decision.Outcome == MoveOutcome::PlayOn && outcome.RotateSuggestion)
    UI.Tray->ShowRotationBtnOnBoarding();
}

// Returns the block in both the tray view and the session, and does nothing when no block is
// dragged, so interruptions and saving can call it freely.
void Gameplay::putDraggingBlockBack(bool force) {
  if (_currentDraggingBlock == nullptr) return;
  completePickUp();
  // Force only restores the full cell scale. Callers passing false have already set it themselves.
  if (force) _currentDraggingBlock->ScaleBlockCellWhenDrag(1);
  // Needs the slot number, so the fields are cleared last.
  UI.Tray->PutDraggingBlockBack(_draggingBlockIndex, _currentDraggingBlock);
  // Back at half scale, it grows to its tray scale again.
  _currentDraggingBlock->ShowDropFailedAnimation();
  _session->PutDraggingBlockBack();
  _currentDraggingBlock = nullptr;
  _draggingBlockIndex = -1;
}

// Turns the session's verdict into what the player sees. The game-over routine starts from the
// banner's callback, not at once.
void Gameplay::applyDecision(const MoveDecision& decision) {
  switch (decision.Outcome) {
    case MoveOutcome::PlayOn:
      break;
    case MoveOutcome::OfferContinue:
      StartRoutine(corShowOMC(decision.Delay));
      break;
    case MoveOutcome::GameOver:
      UI.Banner->Show(
          decision.BannerDelay, [this] { StartRoutine(showGameOverCoroutine()); },
          std::string(decision.Sound), _session->IsBreakBestScore());
      break;
  }
}

void Gameplay::doGameover(float delay) {
  applyDecision(_session->doGameover(delay));
}

// --- saving --------------------------------------------------------------------------------------

void Gameplay::onSaving(GameData& gameData) {
  // After game over the record is left unfilled, so a finished game cannot be resumed, and no
  // score is published.
  if (_session->State() == GameState::Gameover) return;
  // The dragged block must be back in the tray first, or the saved tray would lack it.
  putDraggingBlockBack(true);
  std::vector<SlotRestore> restores;
  _session->onSaving(gameData, &restores);
  // The session undid rotations in progress while saving, so the tray views are turned back to
  // match.
  UI.Tray->AfterRotationCompleted({false, restores});
  if (_bus != nullptr)
    _bus->Publish(ZMBus::Topic::CURRENT_SCORE_UPDATED,
                  ZMBus::EventData{{"noti_current_score", ZMBus::EventValue(_session->Score().Score())}});
}

void Gameplay::SaveGame() {
  if (_gameData != nullptr) _gameData->SaveGame();
}

// --- labels, colours and buttons -----------------------------------------------------------------

void Gameplay::refreshCurrency() {
  if (UI.Coin != nullptr) UI.Coin->SetText(std::to_string(_wallet ? _wallet->Coin() : 0));
  // Shows the cloud total plus the stars of this game: 120 and 5 give 125. The cloud is created
  // before the session, so checking the session covers both.
  if (UI.Stars != nullptr && _session)
    UI.Stars->SetText(std::to_string(_cloud->Stars() + _session->Score().EarnedStars()));
}

void Gameplay::refresh() {
  if (!_session) return;
  const BoardLook look = currentLook();
  UI.Tiles->OnRefresh(look);
  UI.Tray->OnRefresh(look);
  UI.Score->OnRefresh(look);
  UI.Effects->SetLook(look);
  // On means day. Setting it without notice keeps a redraw from calling switchThemeColor and
  // changing the player's setting.
  UI.SwitchTopRightBt->SetIsOnWithoutNotify(!look.Night);
  for (engine::UiImage* image : UI.ButtonImages) image->SetColor(look.ButtonColor());
  const engine::Color text = look.IsNeon() ? engine::Color::White() : look.TextColor().WithAlpha(0.95f);
  for (engine::Label* label : UI.LightLabels) label->SetColor(text);
  const Data::Theme* theme = look.Theme;
  // Without a theme the day/night switch stays available; a theme can turn it off.
  const bool switchable = theme == nullptr || theme->Background.EnableSwitchDayNightButton;
  UI.SwitchTopRightBt->GetNode()->SetActive(switchable);
  if (UI.SwitchIcon != nullptr) {
    // The day sprite alone decides, so a theme that sets it must supply the night sprite as well.
    const bool hasSprites = theme != nullptr && !theme->Background.SpriteSwitchDay.empty();
    UI.SwitchIcon->SetSprite(
        hasSprites ? (look.Night ? theme->Background.SpriteSwitchNight : theme->Background.SpriteSwitchDay)
                   : (look.Night ? "sprites/gameplay/moon.svg" : "sprites/gameplay/sun.svg"));
  }
  if (UI._coinPanelBg != nullptr)
    UI._coinPanelBg->SetColor(look.Night ? engine::Color{0, 0, 0, 0.35f} : engine::Color{0, 0, 0, 0.22f});
}

void Gameplay::refreshBadges() {
  if (UI.BadgingShopBt != nullptr) UI.BadgingShopBt->SetActive(!XPlayerPrefs::GetBool(KeyBadgeShop));
  if (UI.BadgingSwitchDNBt != nullptr)
    UI.BadgingSwitchDNBt->SetActive(!XPlayerPrefs::GetBool(KeyBadgeSwitch));
}

void Gameplay::switchThemeColor(bool isOn) {
  if (_profile != nullptr) _profile->SwitchThemeColor(isOn);
  XPlayerPrefs::SetBool(KeyBadgeSwitch, true);
  engine::PlayerPrefs::Save();
  refreshBadges();
  // With a bus, the redraw is left to the theme topics this screen subscribes to; without one it
  // is done directly.
  if (_bus == nullptr) refresh();
}

void Gameplay::showPauseMenu() {
  _session->SetPause(true);
  auto data = std::make_shared<Popups::PausePopupData>();
  data->Score = _session->Score().Score();
  // A borrowed pointer: the cloud stays owned by this screen, so the popup must not keep it longer
  // than the screen lives.
  data->Cloud = _cloud.get();
  data->Look = currentLook();
  // The popup's controller exists only once it is shown, so the replay action is attached then.
  // Replay closes the popup first, and the new game starts after the closing animation.
  data->OnShown = [this](ZZ::Controller* controller) {
    auto* pause = dynamic_cast<Popups::PausePopup*>(controller);
    if (pause == nullptr) return;
    pause->OnReplay = [this] {
      ZZ::SceneManager::Close();
      StartNewGameDelayed();
    };
  };
  data->OnHidden = [this](ZZ::Controller*) { _session->SetPause(false); };
  ZZ::SceneManager::Popup(Popups::PausePopup::kSceneName, true, data);
}

void Gameplay::showShop(int tabIndex) {
  if (_waitingForOpenShop) return;
  // Until the shop exists, its first tab (the theme list) stands in for it.
  const bool hasShop = engine::SceneSystem::IsRegistered("Shop");
  _session->SetPause(true);
  // Saved before leaving, which also returns a dragged block and undoes a rotation in progress.
  SaveGame();
  XPlayerPrefs::SetBool(KeyBadgeShop, true);
  engine::PlayerPrefs::Save();
  refreshBadges();
  // The shop's tab is chosen by the shop's own data record once the shop exists; tabIndex is kept
  // for it.
  static_cast<void>(tabIndex);
  // On return the timer runs again, and the rotate button is updated because the coins may have
  // changed. The theme list receives these same callbacks.
  auto data = std::make_shared<ZZ::Data>(nullptr, [this](ZZ::Controller*) {
    _session->SetPause(false);
    UI.Tray->updateRotateCount();
  });
  if (!hasShop) {
    ZZ::SceneManager::View(ThemeList::kSceneName, true, true,
                           std::make_shared<ThemeListData>(data->OnShown, data->OnHidden));
    return;
  }
  ZZ::SceneManager::View("Shop", true, true, data);
}

engine::Routine Gameplay::showBestScore(bool allTime) {
  // One banner at a time: a best score reported while the flag is set is dropped, not queued. The
  // flag is raised before the first wait, so two events from the same placement cannot both pass.
  if (_session->IsShowBestScoreEffect()) co_return;
  _session->SetShowBestScoreEffect(true);
  // Only the leaderboard best marks the game; the game-over banner later reads that mark.
  if (!allTime) _session->SetBreakBestScore();
  playSound("sfx_best_score", 0.3f);
  co_await engine::NextFrame();
  ::BestScoreEffect* effect = allTime ? UI.ATBestScoreEffect : UI.BestScoreEffect;
  effect->Show();
  co_await engine::WaitForSeconds{2.0f};
  effect->Hide();
  _session->SetShowBestScoreEffect(false);
}

void Gameplay::onClear5Lines(bool isVertical) {
  // Shown once per stored profile of settings. The flag is saved before the popup opens, so
  // quitting while it is up does not bring it back.
  if (XPlayerPrefs::GetBool(Popups::Clear5Lines::KeyDidShow)) return;
  XPlayerPrefs::SetBool(Popups::Clear5Lines::KeyDidShow, true);
  engine::PlayerPrefs::Save();
  auto data = std::make_shared<Popups::Clear5LinesData>();
  data->IsVertical = isVertical;
  data->Look = currentLook();
  ZZ::SceneManager::Popup(Popups::Clear5Lines::kSceneName, true, data);
}

}  // namespace Scenes
