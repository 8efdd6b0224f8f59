// An offered block on screen: its cells laid out at a pitch of 97, spawn and drop-failed
// animations, and the touch area that starts a drag.
#pragma once

#include <array>
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/gameplay/blocks/BlockModel.h"
#include "game/gameplay/views/BoardLook.h"

class BlockCellComponent;
class NodePool;

// The view of one offered block. The rules' BlockModel gives its shape; the cells come from the
// cell pool and go to the board when the block is placed.
class BlockComponent : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler {
 public:
  // Distance between neighbouring cell centres.
  static constexpr float Pitch = 97;
  // Side of the touch area around a block in the tray (local units, before the tray scale).
  static constexpr float TouchSide = 600;
  // Touch callbacks: (block, screen position in pixels).
  using TouchCallback = std::function<void(BlockComponent*, engine::Vec2)>;

  // Makes a block node under parent drawing its cells from cellPool.
  static engine::Node* Create(engine::Node* parent, NodePool* cellPool);

  // Plays the spawn animation when built (true by default).
  bool EnableSpawnAnim = true;
  // Pressed: (block, screen position).
  TouchCallback OnBeginDragCB;
  // Moved while pressed.
  TouchCallback OnDragCB;
  // Released.
  TouchCallback OnEndDragCB;

  // Takes the type (mod 23), lays out its cells, keeps the tray scale the first time, then plays
  // the spawn animation.
  void Build(int type, const BoardLook& look);
  // Returns the cells and lays out another type, without animation.
  void ResetTo(int type, const BoardLook& look);
  // Takes the next type of the rotation cycle, without animation.
  void RotateBlock(const BoardLook& look) { ResetTo(BlockHelper::RotateBlock(Model.Type()), look); }
  // The cell at matrix element (row, col), or nullptr.
  BlockCellComponent* CellAt(int row, int col) const;
  // Number of filled elements.
  int CellCount() const { return Model.CellCount(); }
  // The block type.
  int Type() const { return Model.Type(); }
  // Enables the touch area.
  void EnableCollider(bool enable);
  // Whether the touch area is enabled.
  bool ColliderEnabled() const { return _colliderEnabled; }
  // Tints every cell.
  void SetColor(engine::Color color);
  // Sets the alpha of every cell.
  void SetAlpha(float alpha);
  // Scales every cell (a dragged block's cells shrink a little to show the gaps).
  void ScaleBlockCellWhenDrag(float value);
  // Returns to the tray scale in 0.5 s with an overshoot (a drop that did not fit).
  void ShowDropFailedAnimation();
  // Forgets the cells: they now belong to the board.
  void OnPutIntoGrid();
  // Redraws every cell for the theme.
  void Refresh(const BoardLook& look);
  // Returns every cell to the pool and resets position and scale (the block goes back to its pool).
  void ResetForPool();
  // The scale the block has in the tray.
  engine::Vec2 StartLocalScale() const { return _startLocalScale; }
  // Sets the tray scale (before the first Build).
  void SetStartLocalScale(engine::Vec2 scale) { _startLocalScale = scale; }

  // The shape as the rules see it.
  BlockModel Model;

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;

 private:
  // Lays out the cells of Model's type.
  void layout(const BoardLook& look);
  // Returns every cell to the pool.
  void releaseCells();

  // The cell pool.
  NodePool* _cellPool = nullptr;
  // Parent of the cells.
  engine::Node* BlockRoot = nullptr;
  // One entry per matrix element, row-major; nullptr for empty elements.
  std::array<BlockCellComponent*, 25> _cells{};
  // Scale in the tray.
  engine::Vec2 _startLocalScale{0, 0};
  // The touch area takes touches.
  bool _colliderEnabled = true;
  // A press is in progress on this block.
  bool _pressed = false;
  // The running return-to-tray tween.
  engine::Tween _dropFailed;
};
