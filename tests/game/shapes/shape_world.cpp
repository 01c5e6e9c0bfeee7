/*
 * Builds the scene that the shape tests play in and offers shortcuts for filling the board, making
 * shapes and running the tray. The constructor places the controller, the managers and the cells;
 * MakeSpawner adds the tray on demand and has to come before TrayIds or ClearTray, which use the
 * spawner pointer. Board helpers go through Cell, so they share its row by row layout of
 * blockGrid.
 */
#include "tests/game/shapes/shape_world.h"

#include <random>

#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "game/coins/coin_controller.h"
#include "game/screens/game_controller.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "tests/support/placed_manager.h"

namespace ShapeTests {

using Project::Game::Block;
using Project::Game::BlockShapeSpawner;
using Project::Game::GamePlay;
using Project::Game::ShapeInfo;

ShapeWorld::ShapeWorld(int rows_, int columns_) : rows(rows_), columns(columns_) {
  Engine::Object& controller = rt.ActiveScene().CreateObject("GamePlay");
  play = &controller.AddComponent<GamePlay>();
  play->SetEnabled(false);  // the tests set the board up themselves
  play->isPlayed = true;
  // The props and the coins they are paid with, which the game scene places beside the board.
  TestSupport::PlaceManager<Project::Game::RotateShapeController>(rt);
  TestSupport::PlaceManager<Project::Game::EraseBlockController>(rt);
  TestSupport::PlaceManager<Project::Game::CoinController>(rt);
  Engine::Object& board = rt.ActiveScene().CreateObject("Board");
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      Engine::Object& o = board.AddChild("Block-" + std::to_string(r) + "-" + std::to_string(c));
      Block& cell = o.AddComponent<Block>();
      cell.rowID = r;
      cell.columnID = c;
      // Cells are appended row by row, the order that Cell counts on.
      play->blockGrid.emplace_back(&cell);
    }
}

// The game mode is static and outlives the world, so a test that changed it would otherwise pass
// it on to the next.
ShapeWorld::~ShapeWorld() { Project::Game::GameController::gameMode() = Project::Game::GameMode::CLASSIC; }

Block& ShapeWorld::Cell(int row, int column) const {
  // With 10 columns, cell (2, 3) is entry 2 * 10 + 3 = 23. The indices are not checked, so both
  // must lie on the board.
  return *play->blockGrid[static_cast<std::size_t>(row * columns + column)];
}

void ShapeWorld::SetFilled(int row, int column, bool filled) const { Cell(row, column).isFilled = filled; }

void ShapeWorld::FillAllBut(const std::vector<std::pair<int, int>>& empty) const {
  // Everything is filled first, so the listed cells end up empty whatever they held before.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) SetFilled(r, c, true);
  for (auto [r, c] : empty) SetFilled(r, c, false);
}

void ShapeWorld::FillRandom(double p, unsigned seed) const {
  // A new generator per call and one draw per cell in a fixed order make the same seed and p give
  // the same board again.
  std::mt19937 rng(seed);
  std::bernoulli_distribution fill(p);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) SetFilled(r, c, fill(rng));
}

ShapeInfo& ShapeWorld::MakeShape(const std::vector<std::pair<int, int>>& blocks, int id) {
  Engine::Object& root = rt.ActiveScene().CreateObject("Shape");
  ShapeInfo* info = nullptr;
  {
    // The scope stays open until the id, looks and child blocks are in place, and closes before
    // the shape is handed out.
    Engine::ConstructionScope scope(rt);
    info = &root.AddComponent<ShapeInfo>();
    info->ShapeID = id;
    // The looks come from shape 0 whatever id is passed; the id does not choose the cells either.
    const Project::Game::ShapeTemplate& looks = *Project::Game::ShapeCatalogue::Main().Find(0);
    info->originShapes = looks.originShapes;
    info->lockShapes = looks.lockShapes;
    Engine::Object& list = root.AddChild("shapeList");
    info->shapeList = &list;
    // The row and column are recorded only in the child's name, so its format matters.
    for (auto [r, c] : blocks) list.AddChild("Block-" + std::to_string(r) + "-" + std::to_string(c));
  }
  return *info;
}

BlockShapeSpawner& ShapeWorld::MakeSpawner() {
  Engine::Object& tray = rt.ActiveScene().CreateObject("Tray");
  {
    Engine::ConstructionScope scope(rt);
    spawner = &tray.AddComponent<BlockShapeSpawner>();
    spawner->UseCatalogue(Project::Game::ShapeCatalogue::Main());
    for (int i = 0; i < 3; ++i)
      spawner->ShapeContainers[static_cast<std::size_t>(i)] = &tray.AddChild("Slot" + std::to_string(i));
  }
  // A frame runs before the stop, so routines that begin in it are cancelled too.
  rt.StepFrames(1);
  spawner->StopAllRoutines();  // the start-up delays are tested on their own
  return *spawner;
}

std::vector<int> ShapeWorld::TrayIds() const {
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    const ShapeInfo* s = spawner->ShapeInSlot(i);
    // An empty slot keeps its place: shapes 4 and 7 in the outer slots read as 4, -1, 7.
    ids.push_back(s ? s->ShapeID : -1);
  }
  return ids;
}

void ShapeWorld::ClearTray() const {
  for (ShapeInfo* s : spawner->TrayShapes()) s->object().Destroy();
}

}  // namespace ShapeTests
