// The board on screen: background tiles, the placed cells, removal animations and the idle-hint
// markers, over the rules' BoardModel.
#pragma once

#include <array>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/views/BoardLook.h"

class BlockComponent;
class BlockCellComponent;
class NodePool;

// The board view. The model holds the truth; this component shows it and animates what each
// placement reports. Its node sits in the game content; every point it takes or gives is in the
// content's space (origin at the canvas centre).
class TileController : public engine::Component {
 public:
  // Side of a tile; with the spacing of 5 the pitch is 97, as for blocks.
  static constexpr float TileSize = 92;
  // Gap between tiles.
  static constexpr float Spacing = 5;
  // Highlight markers (enough for the largest block).
  static constexpr int HighlightCount = 9;

  // Number of rows and columns.
  int Rows = 10;
  int Columns = 10;

  // Connects the view to the board model and the cell pool; sets up its child nodes.
  void Setup(BoardModel* model, NodePool* cellPool);
  // Stores the size and creates the tiles row by row; themes board, tiles and cells.
  void Init(int rows, int cols, const BoardLook& look);
  // A new game: every placed cell back to the pool, cells still flying away removed.
  void OnReset();
  // Shows or hides the cells, the tiles and the custom board together.
  void SetVisible(bool visible);
  // Re-themes the board, every tile and every placed cell.
  void OnRefresh(const BoardLook& look);
  // Rebuilds the cells from the model (after a restore or a tutorial board).
  void loadBoard();

  // Shows the model's last placement of this block: its cells move onto the board and the cells of
  // full lines fly away with their animations. The model has already placed it (the board is final
  // before anything moves).
  void ShowPlacement(BlockComponent* block);
  // The fractional (row, col) under a point of the content space.
  engine::Vec2 IndexAtPoint(engine::Vec2 contentPoint) const;
  // The centre of board cell (row, col) in the content space.
  engine::Vec2 PointAtIndex(int row, int col) const;
  // The centre of board cell (row, col) in canvas units (what scripts aim at).
  engine::Vec2 WorldPositionAtIndex(int row, int col) const;
  // Marks where a block of the type would land at (row, col), pulsing; nothing when it does not fit.
  void HighlightBlockAt(int type, int row, int col);
  // Hides every marker and stops its pulse.
  void ResetHighlight();
  // Whether a hint marker shows.
  bool IsHighlighting() const;

  // The board background images the theme drives (set by the screen's builder).
  engine::UiImage* Background = nullptr;
  engine::UiImage* BackgroundOverlay = nullptr;
  engine::UiImage* BackgroundFull = nullptr;
  engine::UiImage* CustomBoard = nullptr;
  // The backdrop behind the best score, shown when the theme has one.
  engine::UiImage* BestScoreBackdrop = nullptr;
  // The tall-screen layout is in force (tall background sprites).
  bool IsTallScreen = false;

 private:
  // Puts a cell on the board at (row, col) (ignored off the board).
  void putCell(BlockCellComponent* cell, int row, int col);
  // Returns every placed cell to the pool.
  void releaseCells();
  // Applies the theme to the board's background images.
  void applyBoardTheme();
  // Index of (row, col) in the cell list.
  static int indexOf(int row, int col) { return row * 10 + col; }

  BoardModel* _model = nullptr;
  NodePool* _cellPool = nullptr;
  // The theme in force.
  BoardLook _look;
  // Parent of the tiles.
  engine::Node* TileGrip = nullptr;
  // Parent of placed cells.
  engine::Node* _blockCellRoot = nullptr;
  // Parent of cells being animated away.
  engine::Node* _destroyZone = nullptr;
  // Parent of the hint markers.
  engine::Node* _highlightRoot = nullptr;
  // The tiles, row-major.
  std::vector<engine::UiImage*> _currentGrid;
  // The cells on the board, row-major; nullptr where empty.
  std::array<BlockCellComponent*, 100> _currentCells{};
  // The hint markers, used round-robin.
  std::vector<engine::UiImage*> _highlightTiles;
  // Next marker to use.
  int _indexHighLight = 0;
  // Cells flying away, returned to the pool when their animation ends.
  std::vector<BlockCellComponent*> _flying;
};
