/*
 * Keeps three pooled block views in step with the tray model and sends their touches through the
 * rotation booster before the screen sees them. Setup stores the collaborators, Init sets the look
 * and button, and OnReset or OnLoadGameData connects the button's press. A press, move or release
 * first asks the booster whether it means a drag or a tap; drags go on to the handlers given to
 * RegisterDragEvents, taps turn the block. A dragged view stays listed under its slot, so it can
 * be put back or released by slot number.
 */
#include "game/gameplay/session/DragableBlockController.h"

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/gameplay/rotate/ButtonRotate.h"
#include "game/gameplay/rotate/RotateOnboarding.h"
#include "game/gameplay/views/NodePool.h"

// Takes no ownership: the raw pointers are kept and used later, so what they point to must outlive
// this component's use of them.
void DragableBlockController::Setup(TrayModel* tray, RotationBooster* rotation, IWallet* wallet,
                                    NodePool* blockPool, engine::Node* dragZone,
                                    const std::array<engine::Node*, 3>& slots) {
  _tray = tray;
  _rotation = rotation;
  _wallet = wallet;
  _blockPool = blockPool;
  _dragZoneRoot = dragZone;
  _dragableRoots = slots;
}

void DragableBlockController::Init(const BoardLook& look, ButtonRotate* button,
                                   RotateOnboarding* onboarding) {
  _look = look;
  _btnRotate = button;
  OnBoardingRotateButton = onboarding;
  if (OnBoardingRotateButton != nullptr)
    OnBoardingRotateButton->OnClicked = [this] { HideRotationBtnOnBoarding(); };
  for (int slot = 0; slot < 3; ++slot) ReleaseSlot(slot);
  OnRefresh(look);
}

void DragableBlockController::OnReset() {
  for (int slot = 0; slot < 3; ++slot) ReleaseSlot(slot);
  if (_btnRotate != nullptr) _btnRotate->HideAnim(), _btnRotate->ShowGuide(false);
  registerRotationListeners();
}

BlockComponent* DragableBlockController::makeBlock(int slot, int type, bool spawnAnimation) {
  engine::Node* node = _blockPool->Get(_dragableRoots[static_cast<size_t>(slot)]);
  auto* block = node->GetComponent<BlockComponent>();
  if (block == nullptr) return nullptr;
  // A reused node may still have the put-back scale or a drag position, so both are set afresh.
  node->SetLocalPosition({0, 0});
  block->SetStartLocalScale({TrayScale, TrayScale});
  node->SetLocalScale({TrayScale, TrayScale});
  block->EnableSpawnAnim = spawnAnimation;
  block->Build(type, _look);
  // A view made while dragging is off starts with its touch area off too; EnableDragDrop remembers
  // the setting for this.
  block->EnableCollider(_dragEnabled);
  block->OnBeginDragCB = [this](BlockComponent* b, engine::Vec2 p) { onPress(b, p); };
  block->OnDragCB = [this](BlockComponent* b, engine::Vec2 p) { onMove(b, p); };
  block->OnEndDragCB = [this](BlockComponent* b, engine::Vec2 p) { onRelease(b, p); };
  _dragableBlocks[static_cast<size_t>(slot)] = block;
  return block;
}

void DragableBlockController::SpawnNewBlocks(bool forceClearAll) {
  for (int slot = 0; slot < 3; ++slot) {
    // The old view has to be released before makeBlock overwrites the slot's pointer, or nothing
    // here could return it to the pool.
    if (forceClearAll || _dragableBlocks[static_cast<size_t>(slot)] != nullptr) ReleaseSlot(slot);
    if (_tray->HasBlock(slot)) makeBlock(slot, _tray->TypeAt(slot), true);
  }
  updateRotateCount();
}

void DragableBlockController::OnLoadGameData() {
  SpawnNewBlocks(true);
  registerRotationListeners();
}

void DragableBlockController::ApplyRestores(const std::vector<SlotRestore>& restores) {
  for (const SlotRestore& restore : restores) {
    BlockComponent* block = _dragableBlocks[static_cast<size_t>(restore.Slot)];
    if (block != nullptr) block->ResetTo(restore.Type, _look);
  }
}

void DragableBlockController::ReleaseSlot(int slot) {
  BlockComponent*& block = _dragableBlocks[static_cast<size_t>(slot)];
  if (block == nullptr) return;
  // Reset comes before Release, because the pool may hand the node out again afterwards; clearing
  // the pointer makes a second call do nothing.
  block->ResetForPool();
  _blockPool->Release(block->GetNode());
  block = nullptr;
}

int DragableBlockController::SlotOf(const BlockComponent* block) const {
  for (int slot = 0; slot < 3; ++slot)
    if (_dragableBlocks[static_cast<size_t>(slot)] == block && block != nullptr) return slot;
  return -1;
}

engine::Vec2 DragableBlockController::SlotWorldPosition(int slot) const {
  return _dragableRoots[static_cast<size_t>(slot)]->WorldPosition();
}

engine::Vec2 DragableBlockController::SlotPosition(int slot) const {
  return _dragableRoots[static_cast<size_t>(slot)]->LocalPosition();
}

int DragableBlockController::PopDraggingBlock(BlockComponent* block) {
  const int slot = SlotOf(block);
  // The parent check refuses a block that is already in the drag zone, so a second pop cannot
  // overwrite the remembered position with a drag-zone one.
  if (slot < 0 || block->GetNode()->Parent() != _dragableRoots[static_cast<size_t>(slot)]) return -1;
  _draggingBlockOrgPos = block->GetNode()->LocalPosition();
  block->GetNode()->SetParent(_dragZoneRoot, true);
  return slot;
}

void DragableBlockController::PutDraggingBlockBack(int draggingBlockIndex, BlockComponent* block) {
  // The -1 of a failed PopDraggingBlock may be passed straight in and changes nothing.
  if (draggingBlockIndex < 0 || block == nullptr) return;
  engine::Node* node = block->GetNode();
  node->SetParent(_dragableRoots[static_cast<size_t>(draggingBlockIndex)], false);
  node->SetLocalPosition(_draggingBlockOrgPos);
  node->SetLocalScale({PutBackScale, PutBackScale});
}

void DragableBlockController::RegisterDragEvents(DragHandler onBegin, DragHandler onDrag, DragHandler onEnd) {
  _onBeginBlockDragCB = std::move(onBegin);
  _onBlockDragCB = std::move(onDrag);
  _onEndBlockDragCB = std::move(onEnd);
}

void DragableBlockController::EnableDragDrop(bool enable) {
  _dragEnabled = enable;
  for (BlockComponent* block : _dragableBlocks)
    if (block != nullptr) block->EnableCollider(enable);
}

void DragableBlockController::OnRefresh(const BoardLook& look) {
  _look = look;
  for (BlockComponent* block : _dragableBlocks)
    if (block != nullptr) block->Refresh(look);
  if (auto* backdrop = GetNode()->GetComponent<engine::UiImage>()) {
    const Data::Theme* theme = look.Theme;
    const bool show = theme == nullptr || theme->Background.EnableBlockPlaceholder;
    backdrop->SetEnabled(show);
    const engine::Color day = look.Theme != nullptr ? theme->Background.GridColorLight : look.GridColor();
    const engine::Color base = look.GridColor();
    // Colour comes from the look's grid, while opacity comes from the theme's light grid colour,
    // or is 0.55 without a theme.
    backdrop->SetColor({base.r, base.g, base.b, theme == nullptr ? 0.55f : day.a});
    if (theme != nullptr && !theme->Background.SpriteBlockPlaceholder.empty())
      backdrop->SetSprite(theme->Background.SpriteBlockPlaceholder);
  }
  updateRotateCount();
}

void DragableBlockController::SetVisible(bool visible) {
  for (engine::Node* slot : _dragableRoots) slot->SetActive(visible);
}

void DragableBlockController::ShowRotationButton(bool show) {
  if (_btnRotate != nullptr) _btnRotate->GetNode()->SetActive(show);
}

void DragableBlockController::updateRotateCount() {
  if (_btnRotate == nullptr) return;
  _btnRotate->Refresh(_look, _wallet->RotateCount(), _wallet->Coin());
}

void DragableBlockController::updateRotationCost() {
  if (_btnRotate == nullptr) return;
  _btnRotate->SetCost(_rotation->getRotationCost(true));
  updateRotateCount();
}

void DragableBlockController::registerRotationListeners() {
  if (_btnRotate == nullptr) return;
  // Without this, connecting again after a reset or a shop visit would run onRotatePressed more
  // than once per press.
  _btnRotate->RemoveAllListeners();
  _btnRotate->OnClicked([this] { onRotatePressed(); });
  _rotateButtonConnected = true;
  engine::Tweens::KillAll(GetNode());
  updateRotationCost();
  engine::Tweens::DelayedCall(GetNode(), 0.25f, [this] { updateRotationCost(); });
}

void DragableBlockController::onRotatePressed() {
  if (OnBoardingRotateButton != nullptr && OnBoardingRotateButton->IsActive()) HideRotationBtnOnBoarding();
  // Read before the press is handled, since buying can change the price and the report needs what
  // was paid.
  const int priceBefore = _rotation->getRotationCost(true);
  RotatePress press = _rotation->OnButtonPressed(*_tray);
  switch (press.Kind) {
    case RotatePressKind::NoBoosterNoCoins:
      // The offers that come first are not part of the game yet; the shop's coin tab is the way on.
      _btnRotate->RemoveAllListeners();
      // The game is saved before the shop opens, and the button has no listener until both calls
      // return.
      if (SaveGame) SaveGame();
      if (CallShowShop) CallShowShop();
      registerRotationListeners();
      break;
    case RotatePressKind::BoughtBooster:
      if (ReportSpend && priceBefore > 0) ReportSpend("Action_Phase", "coin", priceBefore);
      if (ReportSpend) ReportSpend("Booster_Rotate", "Action_Phase", 1);
      updateRotationCost();
      break;
    case RotatePressKind::StartedRotation:
      _btnRotate->ShowAnim(press.Markers);
      if (press.ShowGuide) _btnRotate->ShowGuide(true);
      break;
    case RotatePressKind::EndedRotation:
      ApplyRestores(press.Restores);
      _btnRotate->HideAnim();
      _btnRotate->ShowGuide(false);
      break;
  }
  updateRotateCount();
}

// Takes the completion that GameSession hands out after a placement and brings the views and
// button into line with it; without a button the restores still apply.
void DragableBlockController::AfterRotationCompleted(const RotationCompletion& completion) {
  ApplyRestores(completion.Restores);
  if (_btnRotate != nullptr) {
    _btnRotate->HideAnim();
    _btnRotate->ShowGuide(false);
  }
  if (completion.UsedBooster && ReportSpend) ReportSpend("Action_Phase", "Booster_Rotate", 1);
  updateRotateCount();
}

void DragableBlockController::ShowRotationBtnOnBoarding() {
  if (OnBoardingRotateButton == nullptr || OnBoardingRotateButton->WasActivated()) return;
  EnableDragDrop(false);
  OnBoardingRotateButton->Active();
}

void DragableBlockController::HideRotationBtnOnBoarding() {
  if (OnBoardingRotateButton != nullptr) OnBoardingRotateButton->Hide();
  // Runs even without a pointer, so a call here turns dragging on whatever had switched it off.
  EnableDragDrop(true);
}

void DragableBlockController::onPress(BlockComponent* block, engine::Vec2 p) {
  // The booster is asked outside rotation mode too. When it holds the press back, onMove may begin
  // the drag later.
  if (_rotation->OnPointerDown(engine::Time::Now())) {
    if (_onBeginBlockDragCB) _onBeginBlockDragCB(block, p);
  }
}

void DragableBlockController::onMove(BlockComponent* block, engine::Vec2 p) {
  if (!_rotation->IsUsingRotation()) {
    if (_onBlockDragCB) _onBlockDragCB(block, p);
    return;
  }
  switch (_rotation->OnPointerMove(engine::Time::Now())) {
    case RotateMove::Ignore:
      break;
    case RotateMove::BeginAndDrag:
      if (_onBeginBlockDragCB) _onBeginBlockDragCB(block, p);
      // The begin handler has to run before the first drag call, so this case goes on into the
      // next one at the same point.
      [[fallthrough]];
    case RotateMove::Drag:
      if (_onBlockDragCB) _onBlockDragCB(block, p);
      break;
  }
}

void DragableBlockController::onRelease(BlockComponent* block, engine::Vec2 p) {
  // OnPointerUp is asked only in rotation mode; a tap ends here and never reaches the end handler.
  if (_rotation->IsUsingRotation() && _rotation->OnPointerUp() == RotateRelease::RotateTap) {
    if (PlaySound) PlaySound("sfx_button_click");
    if (_btnRotate != nullptr) _btnRotate->ShowGuide(false);
    const int slot = SlotOf(block);
    const int before = _tray->TypeAt(slot);
    const int type = _rotation->RotateTapped(*_tray, slot);
    // The view turns only when the model really took a new type; a negative result or the same
    // type leaves it still.
    if (type >= 0 && type != before) block->RotateBlock(_look);
    return;
  }
  if (_onEndBlockDragCB) _onEndBlockDragCB(block, p);
}
