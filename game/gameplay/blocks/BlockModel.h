// One block as the rules see it: a type with its shape, bounds and anchor, without anything on screen.
#pragma once

#include <cstddef>
#include <vector>

#include "game/gameplay/blocks/BlockHelper.h"
#include "game/gameplay/blocks/ShapeTable.h"
#include "game/gameplay/board/BoardIndex.h"

// A block of the tray, of the board's placement calls and of the move check. The block component on
// screen owns one and lays out its cells from it.
class BlockModel {
 public:
  // The anchor that centres the shape on the block's origin, in fractions of the 5 x 5 matrix.
  struct AnchorPoint {
    // Horizontal part: (Columns - 1) / 5 x 0.5.
    float x = 0;
    // Vertical part: (Rows - 1) / 5 x 0.5.
    float y = 0;
  };

  // A block without a shape (CellCount 0) until Build is called.
  BlockModel() = default;
  // A block of the given type (reduced modulo 23).
  explicit BlockModel(int type) { Build(type); }

  // Takes the type (reduced modulo 23) and a private copy of its matrix.
  void Build(int type);
  // Replaces the type by its rotation successor (0, 17 and 18 stay as they are).
  void RotateBlock() { Build(BlockHelper::RotateBlock(_type)); }
  // A stand-alone copy whose type is the rotation successor, for trying a rotation without touching
  // this block.
  BlockModel CloneRotateBlock() const { return BlockModel(BlockHelper::RotateBlock(_type)); }

  // The block type; -1 before Build.
  int Type() const { return _type; }
  // True once the block has a shape.
  bool HasShape() const { return _type >= 0; }
  // The private copy of the shape.
  const BlockMatrix& Matrix() const { return _blockMatrix; }
  // Rows of the bounding box.
  int Rows() const { return HasShape() ? Shape().Rows : 0; }
  // Columns of the bounding box.
  int Columns() const { return HasShape() ? Shape().Columns : 0; }
  // The centring anchor of the layout.
  AnchorPoint Anchor() const;
  // The matrix element that a board position addresses (it may be an empty element, as in type 10).
  BoardIndex AnchorCell() const { return {Shape().AnchorRow, Shape().AnchorColumn}; }
  // True when matrix element (row, col) holds a cell; false outside the matrix.
  bool CellAt(int row, int col) const;
  // Number of filled elements; 0 without a shape.
  int CellCount() const { return HasShape() ? Shape().CellCount : 0; }
  // The board cells the block covers with its anchor at (row, col), matrix row-major order; cells off
  // the board are listed too (the fit test refuses such positions).
  std::vector<BoardIndex> Footprint(int row, int col) const;
  // The precomputed facts of the type; only valid with a shape.
  const ShapeInfo& Shape() const { return ShapeTable[static_cast<std::size_t>(_type)]; }

 private:
  // The block type, -1 without a shape.
  int _type = -1;
  // A private copy of BlockData[_type].
  BlockMatrix _blockMatrix{};
};
