#pragma once
// GameStateReport: the game's summary for the automation driver ({"cmd":"state"} and {"cmd":"shapes"}).
// It only reads; fields whose part of the game is not in the current scene are null.
#include <nlohmann/json.hpp>

namespace Project::Game {

/// Builds the JSON the automation driver answers for the game.
class GameStateReport {
 public:
  /// The current state: scene, stack, mode, board, bombs, tray, score and the rest.
  static nlohmann::json State();
  /// Every shape template: id, type name and block offsets.
  static nlohmann::json Shapes();
  /// Registers both with the automation driver.
  static void Register();
};

}  // namespace Project::Game
