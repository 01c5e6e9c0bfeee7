#pragma once
// ShapeWorld: a small gameplay scene for the shape tests: a runtime, a GamePlay controller whose start-up
// does not run, a board of Block cells in blockGrid, and on demand a tray spawner with three slots.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/board/block.h"
#include "game/board/game_play.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_info.h"

namespace ShapeTests {

/// A gameplay scene for the shape tests.
class ShapeWorld {
 public:
  /// A board of rows x columns empty cells.
  explicit ShapeWorld(int rows = 10, int columns = 10);
  ~ShapeWorld();

  /// Cell (row, column).
  Project::Game::Block& Cell(int row, int column) const;
  /// Fills (or empties) one cell.
  void SetFilled(int row, int column, bool filled = true) const;
  /// Fills every cell except the listed ones ("r,c" pairs as {row, column}).
  void FillAllBut(const std::vector<std::pair<int, int>>& empty) const;
  /// Fills each cell with probability p, from a seed.
  void FillRandom(double p, unsigned seed) const;
  /// A live shape with the given blocks (row, column), anchor = first block, under its own root.
  Project::Game::ShapeInfo& MakeShape(const std::vector<std::pair<int, int>>& blocks, int id = 1);

  /// Builds the tray spawner with three slots; its start-up delays are cancelled.
  Project::Game::BlockShapeSpawner& MakeSpawner();
  /// Ids in the three slots (-1 empty).
  std::vector<int> TrayIds() const;
  /// Destroys every tray shape.
  void ClearTray() const;

  Engine::Runtime rt;                                   ///< the engine
  Project::Game::GamePlay* play = nullptr;              ///< the controller
  Project::Game::BlockShapeSpawner* spawner = nullptr;  ///< the spawner, after MakeSpawner
  int rows;                                             ///< board rows
  int columns;                                          ///< board columns
};

}  // namespace ShapeTests
