/*
 * Shows an offered block as pooled cells and turns touches on it into drag callbacks. Build and
 * ResetTo both release the old cells, let the model take the type and lay out new ones; Build adds
 * the spawn animation. The block owns its cells until OnPutIntoGrid, after which it no longer
 * touches them.
 */
#include "game/gameplay/views/BlockComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/gameplay/views/BlockCellComponent.h"
#include "game/gameplay/views/NodePool.h"

engine::Node* BlockComponent::Create(engine::Node* parent, NodePool* cellPool) {
  engine::Node* node = parent->CreateChild("Block");
  node->SetSize({TouchSide, TouchSide});
  // The touch area: an invisible image that takes hits over the whole slot.
  auto* area = node->AddComponent<engine::UiImage>();
  // Clear colour hides the image, while it still serves as the raycast target that EnableCollider
  // switches.
  area->SetColor(engine::Color::Clear());
  auto* block = node->AddComponent<BlockComponent>();
  block->_cellPool = cellPool;
  block->BlockRoot = node->CreateChild("BlockRoot");
  block->BlockRoot->SetSize({0, 0});
  return node;
}

void BlockComponent::Build(int type, const BoardLook& look) {
  _dropFailed.Kill();
  releaseCells();
  Model.Build(type);
  layout(look);
  // A zero scale means none was set yet, so the node's current one is kept. Later builds reuse it,
  // since the node may by then have another scale from a drag or an animation.
  if (_startLocalScale.x == 0 && _startLocalScale.y == 0) _startLocalScale = GetNode()->Rect().localScale;
  engine::Node* node = GetNode();
  if (!EnableSpawnAnim) {
    node->SetLocalScale(_startLocalScale);
    return;
  }
  node->SetLocalScale({0.05f, 0.05f});
  engine::Tweens::Scale(node, _startLocalScale, 0.5f).SetEase(engine::Ease::InOutBack);
  for (BlockCellComponent* cell : _cells)
    if (cell != nullptr) cell->Show();
}

void BlockComponent::ResetTo(int type, const BoardLook& look) {
  releaseCells();
  Model.Build(type);
  layout(look);
}

// Old cells must be released before this runs, because each slot is overwritten without a look at
// what it held.
void BlockComponent::layout(const BoardLook& look) {
  const BlockModel::AnchorPoint anchor = Model.Anchor();
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      auto& slot = _cells[static_cast<size_t>(i * 5 + j)];
      slot = nullptr;
      if (!Model.CellAt(i, j)) continue;
      engine::Node* cellNode = _cellPool->Get(BlockRoot);
      auto* cell = cellNode->GetComponent<BlockCellComponent>();
      cell->ResetForPool();
      // Must follow ResetForPool, which puts the pivot back to the centre.
      cellNode->SetPivot({0, 0});
      // Subtracting 46, half a cell, turns a centre into the corner where the pivot now sits. With
      // anchor.x 0.5, column 2 gets (2 - 2.5) * 97 - 46 = -94.5, so its centre is at -48.5. The
      // row term has the opposite sign because rows count downwards.
      cellNode->SetLocalPosition({(static_cast<float>(j) - anchor.x * 5) * Pitch - 46,
                                  (anchor.y * 5 - static_cast<float>(i)) * Pitch - 46});
      cell->Init(Model.Type(), look);
      slot = cell;
    }
  }
}

BlockCellComponent* BlockComponent::CellAt(int row, int col) const {
  const int index = row * 5 + col;
  if (index < 0 || index >= 25) return nullptr;
  return _cells[static_cast<size_t>(index)];
}

// A press already in progress goes on: OnDrag and OnPointerUp check only _pressed.
void BlockComponent::EnableCollider(bool enable) {
  _colliderEnabled = enable;
  if (auto* area = GetNode()->GetComponent<engine::UiImage>()) area->SetRaycastTarget(enable);
}

void BlockComponent::SetColor(engine::Color color) {
  for (BlockCellComponent* cell : _cells)
    if (cell != nullptr) cell->SetColor(color);
}

void BlockComponent::SetAlpha(float alpha) {
  for (BlockCellComponent* cell : _cells)
    if (cell != nullptr) cell->SetAlpha(alpha);
}

void BlockComponent::ScaleBlockCellWhenDrag(float value) {
  for (BlockCellComponent* cell : _cells)
    if (cell != nullptr) cell->GetNode()->SetLocalScale({value, value});
}

void BlockComponent::ShowDropFailedAnimation() {
  _dropFailed.Kill();
  _dropFailed = engine::Tweens::Scale(GetNode(), _startLocalScale, 0.5f).SetEase(engine::Ease::InOutBack);
}

// Has to come before the next Build, ResetTo or ResetForPool, which would otherwise send cells now
// on the board back to the pool.
void BlockComponent::OnPutIntoGrid() {
  _cells.fill(nullptr);
}

void BlockComponent::Refresh(const BoardLook& look) {
  for (BlockCellComponent* cell : _cells)
    if (cell != nullptr) cell->Refresh(look);
}

void BlockComponent::releaseCells() {
  for (auto& cell : _cells) {
    if (cell == nullptr) continue;
    cell->ResetForPool();
    _cellPool->Release(cell->GetNode());
    cell = nullptr;
  }
}

void BlockComponent::ResetForPool() {
  engine::Tweens::KillAll(GetNode());
  _dropFailed = {};
  _pressed = false;
  GetNode()->SetLocalPosition({0, 0});
  GetNode()->SetLocalScale(_startLocalScale);
  releaseCells();
}

void BlockComponent::OnPointerDown(engine::PointerEventData& event) {
  if (!_colliderEnabled) return;
  _pressed = true;
  _dropFailed.Kill();
  if (OnBeginDragCB) OnBeginDragCB(this, event.screenPosition);
}

// The drag callback already started on pointer down, so the first movement is passed on as an
// ordinary drag step.
void BlockComponent::OnBeginDrag(engine::PointerEventData& event) {
  OnDrag(event);
}

void BlockComponent::OnDrag(engine::PointerEventData& event) {
  if (!_pressed) return;
  if (OnDragCB) OnDragCB(this, event.screenPosition);
}

void BlockComponent::OnPointerUp(engine::PointerEventData& event) {
  if (!_pressed) return;
  // Cleared before the callback, so the press is already over for whatever the callback does with
  // this block.
  _pressed = false;
  if (OnEndDragCB) OnEndDragCB(this, event.screenPosition);
}
