// The tutorial screen (scene "Tutorial"): the game's own board, tray and effects playing the
// prepared boards, with the hand, the pulse markers, the hint line and the popup cards.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleBurst.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/rotate/RotationBooster.h"
#include "game/gameplay/session/ProfileWallet.h"
#include "game/gameplay/session/TrayModel.h"
#include "game/gameplay/tutorial/ITutorialView.h"
#include "game/gameplay/tutorial/TutorialStepEngine.h"
#include "game/gameplay/views/BoardLook.h"
#include "game/gameplay/views/NodePool.h"

class TileController;
class DragableBlockController;
class ComboEffectController;
class BlockComponent;

namespace Scenes {

// The screen controller: forwards the player's touches to the step engine and shows what it decides.
class Tutorial : public ZZ::Controller, public ITutorialView {
 public:
  // The scene name.
  static constexpr const char* kSceneName = "Tutorial";
  // Pulse markers available (enough for the largest block).
  static constexpr int PulseMarkerCount = 9;

  // What the scene's builder made for the screen.
  struct Links {
    engine::Node* UiGroup = nullptr;            // everything the player sees
    engine::Node* Content = nullptr;            // board, tray, hand and markers (canvas units)
    ::TileController* Board = nullptr;          // the board (_tileController)
    DragableBlockController* Tray = nullptr;    // the tray
    ComboEffectController* Combo = nullptr;     // combo pictures
    engine::Node* DragZone = nullptr;           // parent of a dragged block
    engine::Node* TrayRoot = nullptr;           // parent of the slots
    engine::Node* HandRoot = nullptr;           // the hand (and the ghost block under it)
    engine::UiImage* Hand = nullptr;            // the hand's picture
    std::array<engine::UiImage*, PulseMarkerCount> Markers{};  // pulse markers
    engine::Button* Skip = nullptr;             // the skip button
    engine::Label* Hint = nullptr;              // the hint line
    engine::Node* PopupPanel = nullptr;         // the popup card
    engine::UiImage* PopupIcon = nullptr;
    engine::Label* PopupTitle = nullptr;
    engine::Label* PopupMessage = nullptr;
    engine::Button* PopupButton = nullptr;
    engine::Label* PopupButtonCaption = nullptr;
    std::array<engine::ParticleBurst*, 2> PopupEffects{};  // diamond, firework
    engine::Node* PoolHolder = nullptr;  // inactive parent of pooled cells and blocks
  };

  // Connects the screen to what the builder made.
  void Bind(const Links& links);
  // The step engine (for the state dump).
  const TutorialStepEngine* Engine() const { return _engine.get(); }

  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  void OnHidden() override;
  // The back key does nothing in the tutorial.
  void OnKeyBack() override {}
  void OnDestroy() override;

  // --- ITutorialView ---
  void LoadBoard(const BoardModel& board, const std::vector<GameData::Block>& blocks) override;
  void SetBoardAndBlocksVisible(bool visible) override;
  void SetSkipVisible(bool visible) override;
  void ShowHint(const std::string& text) override;
  void PreparePopup(const TutorialStep& step) override;
  void GrowPopup() override;
  bool ShowPopupEffect(PopUpEffectType type) override;
  void ShrinkPopup() override;
  void HidePopup() override;
  void FocusTrayBlock(int slot, bool draggable) override;
  void StartHand(const TutorialStep& step) override;
  void ResumeHand() override;
  void PauseHand() override;
  void StopHand() override;
  void ShowPulseMarkers(const std::vector<BoardIndex>& indexes, float pulseSeconds) override;
  void HidePulseMarkers() override;
  bool PutBlockAt(int slot, int type, BoardIndex at) override;
  void ReturnBlockToSlot(int slot) override;
  void ShowComboEffect(int lines) override;
  void HideUiGroup() override;

  // Where the finger must be to hold a block of the type with its centre at blockCentre.
  static engine::Vec2 FingerFor(int type, engine::Vec2 blockCentre);
  // The centre of the cells a block of the type covers with its anchor at the position (canvas).
  engine::Vec2 LandingCentre(int type, BoardIndex at) const;
  // A tray slot's position (canvas).
  engine::Vec2 SlotCentre(int slot) const;

 private:
  // Drag handlers given to the tray: (block, screen position in pixels).
  void onBeginBlockDrag(BlockComponent* block, engine::Vec2 p);
  void onBlockDrag(BlockComponent* block, engine::Vec2 p);
  void onEndBlockDrag(BlockComponent* block, engine::Vec2 p);
  // The dragged block's position for a finger at screen point p.
  engine::Vec2 getBlockPosition(int type, engine::Vec2 p) const;
  // The guide loop: hand from the tray to the target with the ghost block growing above it.
  void startGuide(const TutorialStep& step);
  // The automatic placement: the hand carries the block and puts it down.
  void startAuto(const TutorialStep& step);
  // Returns the ghost block to its pool.
  void releaseGhost();
  // Sets the hand's alpha.
  void setHandAlpha(float alpha);

  Links _links;
  // Pools of cells and blocks, shared by board, tray and ghost.
  std::unique_ptr<NodePool> _cellPool;
  std::unique_ptr<NodePool> _blockPool;
  std::unique_ptr<TutorialStepEngine> _engine;
  std::unique_ptr<ProfileWallet> _wallet;
  std::unique_ptr<RotationBooster> _rotation;
  std::unique_ptr<ITutorialServices> _services;
  TrayModel _tray;
  BoardLook _look;
  // The running hand animation (guide loop or automatic placement).
  engine::Sequence _currentHandTweener;
  // The ghost block under the hand, while a guide runs.
  BlockComponent* _highlightBlock = nullptr;
  // The dragged block and its slot (-1: none), and its pick-up animation.
  int _draggingBlockIndex = -1;
  BlockComponent* _currentDraggingBlock = nullptr;
  engine::Tween _blockMoveTweener;
};

// The "tutorial" section of the state dump: board and tray geometry and what the current step expects.
nlohmann::json TutorialDump(const Tutorial& tutorial);

// Registers the builder of the scene "Tutorial".
void RegisterTutorialScene();

}  // namespace Scenes
