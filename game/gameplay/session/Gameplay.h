// The game screen: one game from the first drag to the game over, with continue, pause, shop and
// the rotate booster.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/app/bus/Subscriber.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/session/DragGeometry.h"
#include "game/gameplay/session/GameSession.h"
#include "game/gameplay/session/GameplayData.h"
#include "game/gameplay/views/BoardLook.h"

class BestScoreEffect;
class BlockComponent;
class ButtonRotate;
class RotateOnboarding;
class ComboEffectController;
class DragableBlockController;
class GameDataService;
class NoMoreMove;
class NodePool;
class ScoreController;
class TileController;
namespace Profile {
class ProfileService;
}
namespace ZMBus {
class MessageBus;
}

namespace Scenes {

// The controller of the scene "Gameplay". The session holds the game; the views show it.
class Gameplay : public ZZ::Controller {
 public:
  // The scene's name.
  static constexpr const char* kSceneName = "Gameplay";

  // Everything the builder makes that the controller drives.
  struct Links {
    engine::Node* Content = nullptr;
    engine::Node* TopBar = nullptr;
    TileController* Tiles = nullptr;
    DragableBlockController* Tray = nullptr;
    ScoreController* Score = nullptr;
    ComboEffectController* Effects = nullptr;
    NoMoreMove* Banner = nullptr;
    ::BestScoreEffect* BestScoreEffect = nullptr;
    ::BestScoreEffect* ATBestScoreEffect = nullptr;
    ButtonRotate* Rotate = nullptr;
    RotateOnboarding* Onboarding = nullptr;
    engine::Label* Coin = nullptr;
    engine::Label* Stars = nullptr;
    engine::Button* PauseBt = nullptr;
    engine::Button* ShopBt = nullptr;
    engine::Button* ShopCoinBt = nullptr;
    engine::Toggle* SwitchTopRightBt = nullptr;
    engine::UiImage* SwitchIcon = nullptr;
    engine::Node* BadgingShopBt = nullptr;
    engine::Node* BadgingSwitchDNBt = nullptr;
    engine::Node* _coinPanel = nullptr;
    engine::Node* _starPanel = nullptr;
    engine::Node* _scorePanel = nullptr;
    engine::Node* _crownPanel = nullptr;
    engine::UiImage* _coinPanelBg = nullptr;
    engine::UiImage* CoinIcon = nullptr;
    engine::UiImage* ScreenBackground = nullptr;
    engine::UiImage* BestScoreBackdrop = nullptr;
    std::vector<engine::UiImage*> ButtonImages;
    std::vector<engine::Label*> LightLabels;
    std::vector<engine::Node*> _disableForScreenshots;
    engine::Node* DragZone = nullptr;
    NodePool* CellPool = nullptr;
    NodePool* BlockPool = nullptr;
  };

  Gameplay();
  ~Gameplay() override;

  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  void OnHidden() override;
  void OnFocus(bool isFocus) override;
  // The back key does nothing on the game screen.
  void OnKeyBack() override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The builder's links (set before the scene finishes loading).
  Links UI;
  // The tall-screen layout is in force.
  bool IsTallScreen = false;

  // The game itself.
  GameSession& Session() { return *_session; }
  // The state the headless dump shows ("gameplay" section).
  nlohmann::json DumpState() const;

  // --- turn cycle (drag handlers of the tray) ---
  void onBeginBlockDrag(BlockComponent* block, engine::Vec2 p);
  void onBlockDrag(BlockComponent* block, engine::Vec2 p);
  void onEndBlockDrag(BlockComponent* block, engine::Vec2 p);
  // The block's position in the drag zone for the finger at screen point p.
  engine::Vec2 getBlockPosition(int blockType, engine::Vec2 p) const;

  // --- games ---
  // A new game after the scene animation time (game over, restart, tournament popup).
  void StartNewGameDelayed();
  // Saves the game through the saved-game service (the saving hook fills the record).
  void SaveGame();

  // --- continue and game over ---
  engine::Routine corShowOMC(float delay);
  void doOMCWithCoin();
  void doOMCWithAds();
  engine::Routine corOMC(float delay);
  void doGameover(float delay);
  engine::Routine showGameOverCoroutine();
  void showGameOver();

 private:
  // Applies the adjusters, builds board, tray, score and banner for a 10 x 10 game.
  void initViews();
  // A new game (views and session).
  void onReset();
  // Restores the saved game when it is of the current mode.
  void restoreSavedGame();
  // The saving hook of the saved-game service.
  void onSaving(GameData& gameData);
  // Shows the score or star panels of the mode.
  void showPanels();
  // The theme of the moment.
  BoardLook currentLook() const;
  // Re-themes everything.
  void refresh();
  // Refreshes the coin and star labels.
  void refreshCurrency();
  // Puts a dragged block back into its slot (restoring the cells' scale first when force).
  void putDraggingBlockBack(bool force);
  // Runs what the move check decided.
  void applyDecision(const MoveDecision& decision);
  // The pause menu.
  void showPauseMenu();
  // The shop on a tab (inert until the shop exists, apart from the save).
  void showShop(int tabIndex);
  // The day/night toggle.
  void switchThemeColor(bool isOn);
  // The best-score announcements.
  engine::Routine showBestScore(bool allTime);
  // The five-single-lines popup (once per installation).
  void onClear5Lines(bool isVertical);
  // Plays an effect on the one-shot channel or a regular channel.
  void playSound(const std::string& id, float volume = 1.0f, int channel = -1) const;
  // Completes a running pick-up animation at once.
  void completePickUp();
  // The badges of the shop and day/night buttons.
  void refreshBadges();
  // Opens a popup scene when it exists; false when it does not (its Part is not built yet).
  static bool openIfRegistered(const std::string& scene, std::shared_ptr<ZZ::Data> data, bool popup = true);

  std::shared_ptr<GameplayData> _data;
  std::unique_ptr<IWallet> _wallet;
  std::unique_ptr<IGameCloud> _cloud;
  std::unique_ptr<GameSession> _session;
  Profile::ProfileService* _profile = nullptr;
  ZMBus::MessageBus* _bus = nullptr;
  GameDataService* _gameData = nullptr;
  std::unique_ptr<ZMBus::FunctionSubscriber> _busSubscriber;
  bool _subscribed = false;
  DragGeometry _geometry;
  int _draggingBlockIndex = -1;
  BlockComponent* _currentDraggingBlock = nullptr;
  engine::Tween _blockMoveTweener;
  bool _waitingForOpenShop = false;
  bool _isReceivedReward = false;
  bool _isShowRewardedAdsWithOMC = false;
  std::vector<bool> lastStates;
  ZZ::Controller* _omcInstance = nullptr;
  std::vector<int> _scoreSubscriptions;
  int _clear5LinesSubscription = 0;
  bool _hasActivated = false;
};

// Registers the scene "Gameplay" with the engine (replacing any earlier builder of that name).
void RegisterGameplayScene();

}  // namespace Scenes
