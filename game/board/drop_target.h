#pragma once
// DropTarget: where a lifted shape is drawn for a finger, and where it lands. The shape is drawn at the
// board's own cell pitch and block size, with the centre of its lowest block kLiftCells above the finger
// (so a fingertip does not hide it), so every drawn block lies over exactly one cell: the cell under its
// centre, with no gaps between cells. It lands on those cells when they are all free; a near miss (some of
// them filled or off the board) snaps to the nearest position at most one cell away in each direction
// where the shape fits. A shape with no block over the board lands nowhere.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace Project::Game {

class Block;
class ShapeInfo;

/// The geometry of one lifted shape over one board, and the landing rule.
class DropTarget {
 public:
  /// From the finger to the centre of the shape's lowest block, in cells of the board.
  static constexpr float kLiftCells = 1.5f;
  /// The held shape's centre stays within this many world units of the canvas centre (on screen).
  static constexpr float kClampX = 2.8f;

  /// A board position: a cell, or a base that moves a shape's block offsets onto cells.
  struct Cell {
    int row = 0;     ///< row, 0 = top
    int column = 0;  ///< column, 0 = leftmost
    friend bool operator==(Cell, Cell) = default;
  };
  /// A point of the board in cells: cell (r, c) has its centre at (r, c); rows go down.
  struct Spot {
    float row = 0;     ///< rows from the centre of row 0
    float column = 0;  ///< columns from the centre of column 0
  };
  /// Whether the shape, with each block on base + its offsets, lies on free cells of the board.
  using Fits = std::function<bool(Cell base)>;

  /// The geometry of this shape over this board (listed row by row from the top, as the board is built);
  /// nullopt when the board has no live cells or the shape no blocks.
  static std::optional<DropTarget> For(const ShapeInfo& shape, const std::vector<Engine::Ref<Block>>& board);

  /// The landing rule on a board of rows x columns: at is where the shape's offset origin is drawn. The
  /// cells under the blocks' centres when they fit; else the nearest fitting base at most one cell away in
  /// each direction (on a tie, shown when it is among the nearest); nothing when no block is over the
  /// board or nothing fits.
  static std::optional<Cell> Choose(Spot at, const std::vector<Cell>& offsets, int rows, int columns,
                                    const Fits& fits, std::optional<Cell> shown);

  /// Scale of the shape's object that draws its blocks at the board's cell pitch.
  float shapeScale() const { return shapeScale_; }
  /// Scale of each block object that draws it at the size of a placed block.
  float blockScale() const { return blockScale_; }
  /// The board's distance between neighbouring cell centres, in canvas units.
  float pitch() const { return pitch_; }
  /// Where the shape's centre is drawn for a finger at a screen point (canvas, centre origin, y up).
  Engine::Vec2 ShapeCentreFor(Engine::Vec2 fingerScreen) const;
  /// Where the shape's offset origin is drawn for a finger at a screen point, in cells.
  Spot DrawnAt(Engine::Vec2 fingerScreen) const;
  /// The cells under the drawn blocks' centres: each block's cell is this base plus its offsets.
  Cell UnderBlocks(Engine::Vec2 fingerScreen) const;
  /// The landing for a finger at a screen point (see Choose).
  std::optional<Cell> Landing(Engine::Vec2 fingerScreen, const Fits& fits, std::optional<Cell> shown) const;
  /// A finger (screen point) that draws the shape's first block over the centre of a cell.
  Engine::Vec2 FingerFor(Cell cell) const;
  /// Each block's centre relative to the shape's centre when drawn (canvas units, y up), in block order.
  const std::vector<Engine::Vec2>& blockOffsets() const { return drawnOffsets_; }

 private:
  DropTarget() = default;
  Spot SpotOf(Engine::Vec2 canvas) const;

  Engine::Vec2 firstCell_{};  // centre of cell (0, 0) on the canvas (centre origin, y up)
  float pitch_ = 1;           // column step to the right, in canvas units
  float rowPitch_ = 1;        // row step downwards, in canvas units
  int rows_ = 0;
  int columns_ = 0;
  float shapeScale_ = 1;
  float blockScale_ = 1;
  float lowest_ = 0;                         // y of the lowest block centre relative to the shape's centre
  std::vector<Cell> offsets_;                // each block's (row, column) offset inside the shape
  std::vector<Engine::Vec2> drawnOffsets_;  // each block's drawn centre relative to the shape's centre
};

}  // namespace Project::Game
