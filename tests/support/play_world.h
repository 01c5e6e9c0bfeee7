#pragma once
// PlayWorld: a game in progress for the move tests: the gameplay scene loaded and started, with helpers
// that lay out the board, put a chosen shape in a tray slot and play it with the pointer.
#include <nlohmann/json.hpp>

#include "game/board/game_play.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_info.h"
#include "tests/support/game_fixture.h"

namespace TestSupport {

class PlayWorld {
 public:
  /// Loads "MainScene" and lets the tray fill.
  explicit PlayWorld(unsigned long long seed = 1);
  ~PlayWorld();

  Project::Game::GamePlay& play() const;
  Project::Game::BlockShapeSpawner& spawner() const;
  Project::Game::ScoreManager& score() const;
  /// Cell (row, column).
  Project::Game::Block& Cell(int row, int column) const;
  /// Fills a cell as a placed block would.
  void Fill(int row, int column) const;
  /// Empties the tray and puts the catalogue shape id alone in a slot, at rest.
  Project::Game::ShapeInfo& Put(int slot, int id);
  /// Plays the driver's place command.
  nlohmann::json Place(int slot, int row, int column);
  /// Presses the slot's shape and drags it until its anchor is over (row, column); does not release.
  void Hold(int slot, int row, int column);
  /// Drags the held shape to a screen point.
  void DragTo(Engine::Vec2 screen);
  /// Releases where the pointer is.
  void Release();
  /// Count of falling pieces in flight.
  int PiecesInFlight() const;

  GameFixture game;

 private:
  Engine::Vec2 finger_{};
};

}  // namespace TestSupport
