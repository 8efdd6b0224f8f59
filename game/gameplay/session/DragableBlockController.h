// The tray on screen: three slots of offered blocks, picking up and putting back, and the rotate
// booster's button and touches.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/gameplay/rotate/RotationBooster.h"
#include "game/gameplay/session/TrayModel.h"
#include "game/gameplay/views/BlockComponent.h"
#include "game/gameplay/views/BoardLook.h"

class ButtonRotate;
class NodePool;
class RotateOnboarding;

// The tray controller. The session's TrayModel and RotationBooster hold the truth; this component
// keeps one block view per slot in step with them and routes the blocks' touches to the screen.
class DragableBlockController : public engine::Component {
 public:
  // Screen handlers: (block, screen position).
  using DragHandler = BlockComponent::TouchCallback;
  // The scale of a block resting in the tray.
  static constexpr float TrayScale = 0.56f;
  // The scale a block that did not fit comes back at; it then pops to the tray scale.
  static constexpr float PutBackScale = 0.5f;

  // Sets the tray up over the session's tray and booster; blocks and cells come from the pools,
  // dragged blocks go under dragZone.
  void Setup(TrayModel* tray, RotationBooster* rotation, IWallet* wallet, NodePool* blockPool,
             engine::Node* dragZone, const std::array<engine::Node*, 3>& slots);
  // Three empty slots, the rotate button and the pointer hooked up, themed.
  void Init(const BoardLook& look, ButtonRotate* button, RotateOnboarding* onboarding);
  // Empties every slot (a new game) and sets the rotate button up.
  void OnReset();
  // Builds the block views of the model's types for every slot that holds a block (spawn animation).
  void SpawnNewBlocks(bool forceClearAll);
  // Rebuilds every slot from the model (a restored game), then the rotate button.
  void OnLoadGameData();
  // Rebuilds the listed slots as their types again, without animation (rotations undone).
  void ApplyRestores(const std::vector<SlotRestore>& restores);
  // Takes a block out of its slot for dragging; returns its slot, -1 when it is in none.
  int PopDraggingBlock(BlockComponent* block);
  // Puts a dragged block back into its slot at the remembered position, at half scale.
  void PutDraggingBlockBack(int draggingBlockIndex, BlockComponent* block);
  // The slot's block has been placed: its view goes back to the pool.
  void ReleaseSlot(int slot);
  // Hands the screen's three drag handlers.
  void RegisterDragEvents(DragHandler onBegin, DragHandler onDrag, DragHandler onEnd);
  // Enables or disables the touch areas of the blocks in the slots.
  void EnableDragDrop(bool enable);
  // Re-themes the blocks, the backdrop and the rotate button.
  void OnRefresh(const BoardLook& look);
  // Shows or hides the tray.
  void SetVisible(bool visible);
  // Shows or hides the rotate button.
  void ShowRotationButton(bool show);
  // Redraws the rotate button (count, price, look).
  void updateRotateCount();
  // Called after a placement's rotation bookkeeping: markers and guide hidden, blocks turned back.
  void AfterRotationCompleted(const RotationCompletion& completion);
  // The rotate suggestion: tray dragging off and the pointer shown (once per installation).
  void ShowRotationBtnOnBoarding();
  // The pointer hidden and dragging on again.
  void HideRotationBtnOnBoarding();
  // A block view by slot (nullptr when empty).
  BlockComponent* BlockAt(int slot) const { return _dragableBlocks[static_cast<size_t>(slot)]; }
  // The slot of a block view, -1 when none.
  int SlotOf(const BlockComponent* block) const;
  // A slot's centre in canvas units.
  engine::Vec2 SlotWorldPosition(int slot) const;
  // The slot positions in the content space.
  engine::Vec2 SlotPosition(int slot) const;
  // The price label 0.25 s after the button is connected.
  void updateRotationCost();

  // Opens the shop's coin tab (set by the screen while shown).
  std::function<void()> CallShowShop;
  // Saves the game before an offer or the shop (set by the screen).
  std::function<void()> SaveGame;
  // Plays a sound (set by the screen; empty: silent).
  std::function<void(const char*)> PlaySound;
  // Analytics of the booster (inert until the analytics exist).
  std::function<void(const char*, const char*, int)> ReportSpend;

 private:
  // Connects the button to activeRotation (in rotation mode it ends the mode).
  void registerRotationListeners();
  // The rotate button was pressed.
  void onRotatePressed();
  // Block touches, routed through the booster's rules.
  void onPress(BlockComponent* block, engine::Vec2 p);
  void onMove(BlockComponent* block, engine::Vec2 p);
  void onRelease(BlockComponent* block, engine::Vec2 p);
  // Makes the block view of a slot's type.
  BlockComponent* makeBlock(int slot, int type, bool spawnAnimation);

  TrayModel* _tray = nullptr;
  RotationBooster* _rotation = nullptr;
  IWallet* _wallet = nullptr;
  NodePool* _blockPool = nullptr;
  engine::Node* _dragZoneRoot = nullptr;
  std::array<engine::Node*, 3> _dragableRoots{};
  std::array<BlockComponent*, 3> _dragableBlocks{};
  engine::Vec2 _draggingBlockOrgPos{0, 0};
  DragHandler _onBeginBlockDragCB;
  DragHandler _onBlockDragCB;
  DragHandler _onEndBlockDragCB;
  ButtonRotate* _btnRotate = nullptr;
  RotateOnboarding* OnBoardingRotateButton = nullptr;
  BoardLook _look;
  bool _dragEnabled = true;
  bool _rotateButtonConnected = false;
};
