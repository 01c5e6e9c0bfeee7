#pragma once
// PlaceCommand: the driver command {"cmd":"place","slot":S,"row":R,"col":C}. It plays one move as a
// finger would, through the event system: a press on the tray shape of slot S, a drag in steps that
// brings the shape's anchor block over cell (R, C), and a release there; then it lets the game run until
// the move is scored. It answers "placed" and the move's "points" and "lines".
#include <nlohmann/json.hpp>

#include "engine/core/math_types.h"

namespace Project::Game {

class Block;
class ShapeInfo;

/// The driver's "place" command.
class PlaceCommand {
 public:
  /// Plays the move a request asks for and answers it.
  static nlohmann::json Place(const nlohmann::json& request);
  /// The finger position (screen form) that brings a lifted shape's anchor block over a cell.
  static Engine::Vec2 FingerFor(const ShapeInfo& lifted, const Block& cell);
  /// Registers "place" with the automation driver.
  static void Register();
};

}  // namespace Project::Game
