/*
 * Draws the BoardModel as pooled cell nodes over a grid of tiles and animates what each placement
 * changed. Setup must run before Init, which builds the tiles; loadBoard and ShowPlacement then
 * fill the slots of _currentCells. A cell on the board is owned by its slot, and a removed one by
 * _flying until its animation ends and it returns to the pool. Positions are worked out in the
 * content space by PointAtIndex, and the board node's own position is subtracted when a child is
 * placed.
 */
#include "game/gameplay/views/TileController.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/gameplay/views/BlockCellComponent.h"
#include "game/gameplay/views/BlockComponent.h"
#include "game/gameplay/views/NodePool.h"

namespace {
constexpr float Pitch = TileController::TileSize + TileController::Spacing;
}  // namespace

void TileController::Setup(BoardModel* model, NodePool* cellPool) {
  _model = model;
  _cellPool = cellPool;
  engine::Node* node = GetNode();
  TileGrip = node->CreateChild("TileGrip");
  TileGrip->SetSize({0, 0});
  _highlightRoot = node->CreateChild("Highlights");
  _highlightRoot->SetSize({0, 0});
  _blockCellRoot = node->CreateChild("BlockCellRoot");
  _blockCellRoot->SetSize({0, 0});
  _destroyZone = node->CreateChild("DestroyZone");
  _destroyZone->SetSize({0, 0});
  for (int i = 0; i < HighlightCount; ++i) {
    engine::Node* marker = _highlightRoot->CreateChild("Highlight" + std::to_string(i));
    marker->SetSize({TileSize, TileSize});
    auto* image = marker->AddComponent<engine::UiImage>(BoardLook::DefaultCellSprite);
    image->SetRaycastTarget(false);
    marker->SetActive(false);
    _highlightTiles.push_back(image);
  }
}

void TileController::Init(int rows, int cols, const BoardLook& look) {
  Rows = rows;
  Columns = cols;
  _look = look;
  while (TileGrip->ChildCount() > 0) TileGrip->Child(0)->Detach();
  _currentGrid.clear();
  for (int row = 0; row < Rows; ++row) {
    for (int col = 0; col < Columns; ++col) {
      engine::Node* tile = TileGrip->CreateChild("Tile");
      tile->SetSize({TileSize, TileSize});
      // PointAtIndex includes the board node's position, but a tile is placed relative to that
      // node, so it is taken off again.
      tile->SetLocalPosition(PointAtIndex(row, col) - GetNode()->LocalPosition());
      auto* image = tile->AddComponent<engine::UiImage>(look.TileSprite());
      image->SetRaycastTarget(false);
      _currentGrid.push_back(image);
    }
  }
  // Cells of the previous board go back before the refresh, so that only cells still in use are
  // themed.
  releaseCells();
  OnRefresh(look);
}

void TileController::OnReset() {
  // Flying cells have already left _currentCells, so releaseCells would not find them.
  for (BlockCellComponent* cell : _flying) {
    cell->ResetForPool();
    _cellPool->Release(cell->GetNode());
  }
  _flying.clear();
  releaseCells();
  ResetHighlight();
}

void TileController::releaseCells() {
  for (auto& cell : _currentCells) {
    if (cell == nullptr) continue;
    cell->ResetForPool();
    _cellPool->Release(cell->GetNode());
    // Emptying the slot keeps a later call from putting the same node in the pool twice.
    cell = nullptr;
  }
}

void TileController::SetVisible(bool visible) {
  _blockCellRoot->SetActive(visible);
  TileGrip->SetActive(visible);
  // The custom board also needs a theme that enables it, so showing the board can still leave this
  // panel hidden.
  if (CustomBoard != nullptr)
    CustomBoard->GetNode()->SetActive(visible && _look.Theme != nullptr &&
                                      _look.Theme->Background.EnableCustomBoard);
}

void TileController::applyBoardTheme() {
  const Data::Theme* theme = _look.Theme;
  const int type = theme != nullptr ? theme->Background.Type : 0;
  std::string picture;
  if (theme != nullptr) {
    // Tall screens fall back to the ordinary picture when the theme has no tall one.
    picture = IsTallScreen && !theme->Background.SpriteBackground_iPhoneX.empty()
                  ? theme->Background.SpriteBackground_iPhoneX
                  : theme->Background.SpriteBackground;
  }
  auto show = [](engine::UiImage* image, bool visible) {
    if (image != nullptr) image->GetNode()->SetActive(visible);
  };
  if (Background != nullptr) {
    // Type 1 draws the picture on Background itself. Other types, and type 1 without a picture,
    // give Background the plain theme colour; type 2 then adds the picture on the overlay, and
    // type 3 hides Background and uses BackgroundFull.
    if (type == 1 && !picture.empty()) {
      Background->SetSprite(picture);
      Background->SetColor(engine::Color::White());
    } else {
      Background->SetSprite("");
      Background->SetColor(_look.BackgroundColor());
    }
  }
  show(Background, type != 3);
  show(BackgroundOverlay, type == 2 && !picture.empty());
  if (BackgroundOverlay != nullptr && type == 2) BackgroundOverlay->SetSprite(picture);
  show(BackgroundFull, type == 3 && !picture.empty());
  if (BackgroundFull != nullptr && type == 3) BackgroundFull->SetSprite(picture);
  if (BestScoreBackdrop != nullptr) {
    const bool backdrop = theme != nullptr && !theme->Background.SpriteBgBestScore.empty();
    BestScoreBackdrop->GetNode()->SetActive(backdrop);
    if (backdrop) {
      BestScoreBackdrop->SetSprite(theme->Background.SpriteBgBestScore);
      BestScoreBackdrop->GetNode()->SetSize({static_cast<float>(theme->Background.BgBestScoreWidth),
                                             static_cast<float>(theme->Background.BgBestScoreHeight)});
    }
  }
  if (CustomBoard != nullptr) {
    const bool custom = theme != nullptr && theme->Background.EnableCustomBoard;
    CustomBoard->SetSprite(custom ? theme->Background.SpriteCustomBoard : "sprites/boards/board_panel.svg");
    CustomBoard->SetColor(engine::Color::White());
  }
}

void TileController::OnRefresh(const BoardLook& look) {
  // Kept because cells placed, exploded or highlighted later take their look from here.
  _look = look;
  applyBoardTheme();
  const std::string tileSprite = look.TileSprite();
  for (engine::UiImage* tile : _currentGrid) {
    tile->SetSprite(tileSprite);
    tile->SetColor(look.GridColor());
  }
  for (BlockCellComponent* cell : _currentCells)
    if (cell != nullptr) cell->Refresh(look);
}

void TileController::loadBoard() {
  // putCell overwrites a slot without releasing what it held, so the slots are emptied first.
  releaseCells();
  for (int row = 0; row < Rows; ++row) {
    for (int col = 0; col < Columns; ++col) {
      const int type = _model->TypeAt(row, col);
      if (type == BoardModel::EmptyType) continue;
      auto* cell = _cellPool->Get(_blockCellRoot)->GetComponent<BlockCellComponent>();
      cell->ResetForPool();
      cell->Init(type, _look);
      putCell(cell, row, col);
    }
  }
}

void TileController::putCell(BlockCellComponent* cell, int row, int col) {
  if (row < 0 || col < 0 || row >= Rows || col >= Columns) return;
  // The slot index has a fixed stride of 10, whatever Columns is: (2, 7) is slot 27. The 100 slots
  // therefore need a board of at most 10 by 10.
  _currentCells[static_cast<size_t>(indexOf(row, col))] = cell;
  engine::Node* node = cell->GetNode();
  node->SetParent(_blockCellRoot, false);
  node->SetLocalScale({1, 1});
  node->SetPivot({0.5f, 0.5f});
  node->SetLocalPosition(PointAtIndex(row, col) - GetNode()->LocalPosition());
  cell->OnPutIntoGrid(_look);
}

// Works in two passes: every placed cell gets its slot first, then the removed cells are taken out
// of the slots. A line completed by this block includes cells of the block itself, so they must be
// on the board before the second pass looks for them.
void TileController::ShowPlacement(BlockComponent* block) {
  const PlacementResult& result = _model->LastPlacement();
  if (!result.Placed) return;
  // The block's cells in matrix order are the placed cells in the same order.
  size_t placed = 0;
  for (int i = 0; i < 5 && placed < result.PlacedCells.size(); ++i) {
    for (int j = 0; j < 5 && placed < result.PlacedCells.size(); ++j) {
      BlockCellComponent* cell = block->CellAt(i, j);
      if (cell == nullptr) continue;
      // The counter moves on only for matrix places that hold a cell. If (0, 0) is empty and (0,
      // 1) is filled, the cell at (0, 1) takes PlacedCells[0].
      const BoardIndex at = result.PlacedCells[placed++];
      putCell(cell, at.Row, at.Column);
    }
  }
  block->OnPutIntoGrid();
  if (result.RemovedLines > 0 && ZZ::AudioPlayer::Instance != nullptr)
    ZZ::AudioPlayer::Instance->PlayRegularSound(std::string(result.Sound()), 1.0f, 1);
  for (const RemovedCell& removed : result.RemovedCells) {
    auto& slot = _currentCells[static_cast<size_t>(indexOf(removed.Row, removed.Column))];
    BlockCellComponent* cell = slot;
    // The slot is freed before the animation starts, so a new block can be placed there while the
    // old cell is still flying. A position listed a second time finds nullptr and is skipped.
    slot = nullptr;
    if (cell == nullptr) continue;
    cell->GetNode()->SetParent(_destroyZone, false);
    // Recorded before Explosion starts, so that the completion callback finds the cell in the
    // list.
    _flying.push_back(cell);
    cell->Explosion(result.RemovedLines, removed.IsRowAnim, removed.Delay, _look, [this, cell] {
      // Leaves the list before going to the pool; otherwise OnReset would release the same cell
      // again.
      std::erase(_flying, cell);
      cell->ResetForPool();
      _cellPool->Release(cell->GetNode());
    });
  }
}

// Centres the grid on the board node, with row 0 at the top and y growing upwards. For 10 by 10
// and a node at (0, 0), half is 4.5 and the pitch 97, so cell (0, 0) lies at (-436.5, 436.5) and
// cell (0, 1) at (-339.5, 436.5).
engine::Vec2 TileController::PointAtIndex(int row, int col) const {
  const engine::Vec2 origin = GetNode()->LocalPosition();
  const float half = (static_cast<float>(Columns) - 1) * 0.5f;
  const float halfRows = (static_cast<float>(Rows) - 1) * 0.5f;
  return {origin.x + (static_cast<float>(col) - half) * Pitch,
          origin.y + (halfRows - static_cast<float>(row)) * Pitch};
}

engine::Vec2 TileController::IndexAtPoint(engine::Vec2 contentPoint) const {
  const engine::Vec2 p0 = PointAtIndex(0, 0);
  // The inverse of PointAtIndex, with the row in x and the column in y. Nothing is rounded or
  // clamped: halfway between the first two cells of row 0 gives (0, 0.5), and points off the board
  // give values outside the grid.
  return {-(contentPoint.y - p0.y) / Pitch, (contentPoint.x - p0.x) / Pitch};
}

engine::Vec2 TileController::WorldPositionAtIndex(int row, int col) const {
  if (row < 0 || col < 0 || row >= Rows || col >= Columns) return {0, 0};
  const engine::Node* parent = GetNode()->Parent();
  const engine::Vec2 local = PointAtIndex(row, col);
  // PointAtIndex answers in the parent's space, so the parent does the conversion, not this node.
  return parent != nullptr ? parent->TransformPoint(local) : local;
}

void TileController::HighlightBlockAt(int type, int row, int col) {
  const BlockModel block(type);
  if (!_model->CanPutBlockAt(block, row, col)) return;
  for (const BoardIndex& at : block.Footprint(row, col)) {
    engine::UiImage* marker = _highlightTiles[static_cast<size_t>(_indexHighLight)];
    engine::Node* node = marker->GetNode();
    node->SetLocalPosition(PointAtIndex(at.Row, at.Column) - GetNode()->LocalPosition());
    node->SetActive(true);
    marker->SetColor(_look.BlockColor(type).WithAlpha(0));
    // A marker reused by the round robin may still be pulsing from an earlier hint.
    engine::Tweens::KillAll(node);
    engine::Sequence pulse = engine::Tweens::NewSequence(node);
    auto alpha = [marker](float to, float seconds) {
      return engine::Tweens::To(
                 marker->GetNode(), [marker] { return marker->Alpha(); },
                 [marker](float a) { marker->SetAlpha(a); }, to, seconds)
          .SetEase(engine::Ease::Linear);
    };
    // One cycle lasts 0.95 s: 0.35 rising, 0.1 held, 0.15 falling and 0.35 dark. It repeats
    // without end until ResetHighlight kills it.
    pulse.Append(alpha(0.85f, 0.35f)).AppendInterval(0.1f).Append(alpha(0.0f, 0.15f)).AppendInterval(0.35f);
    pulse.SetLoops(-1).SetDelay(1.0f);
    // The index carries over between calls, so hints add up: after a block of four cells the next
    // one starts at marker 4. Past the ninth marker it wraps to 0 and takes over the oldest.
    _indexHighLight = (_indexHighLight + 1) % static_cast<int>(_highlightTiles.size());
  }
}

void TileController::ResetHighlight() {
  _indexHighLight = 0;
  for (engine::UiImage* marker : _highlightTiles) {
    // The pulse is stopped before the alpha is cleared, or it would write its own value again.
    engine::Tweens::KillAll(marker->GetNode());
    marker->SetAlpha(0);
    marker->GetNode()->SetActive(false);
  }
}

bool TileController::IsHighlighting() const {
  // Tests the active flag, not the alpha, so a hint counts during its starting delay and the dark
  // part of its pulse too.
  return std::any_of(_highlightTiles.begin(), _highlightTiles.end(),
                     [](engine::UiImage* marker) { return marker->GetNode()->ActiveSelf(); });
}
