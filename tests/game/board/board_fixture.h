#pragma once
// BoardFixture: a headless gameplay scene with what the board code reaches for: an in-memory preference
// store, a GamePlay whose own start-up is switched off (tests drive the board themselves), and a board
// object carrying the generator, the saved-game manager, the device-size table and the cell parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/board/resolution_size_block.h"

namespace Project::Game {

/// A gameplay scene for board tests.
class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture();
  ~BoardFixture() override;

  /// A saved game of the current layout: rows of comma-separated ids, plus optional extra elements.
  static std::string SavedGame(const std::vector<std::string>& rows, const std::string& mode = "CLASSIC",
                               const std::string& extra = "");
  /// The name of the sprite shown by a cell's background.
  static std::string BackgroundName(const Block& cell);
  /// Log lines that contain text.
  static int LoggedLinesWith(const std::string& text);

  Engine::Prefs store;  // declared before the runtime: components may still read it while they go
  Engine::Runtime rt;
  GamePlay* play = nullptr;
  GameBoardGenerator* generator = nullptr;
  GameProgressManager* progress = nullptr;
  ResolutionSizeBlock* sizes = nullptr;
  Engine::Object* content = nullptr;
};

}  // namespace Project::Game
