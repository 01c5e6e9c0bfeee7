#pragma once
// GameModesInfo: one mode entry of the game description, as the mode-selection screen offers it.
#include <cstdint>
#include <string>

#include "game/board/game_mode.h"

namespace Project::Game {

/// A mode entry of the game description.
struct GameModesInfo {
  std::string modeName;                  ///< the name shown for the mode
  GameMode gameMode = GameMode::CLASSIC; ///< the mode it starts
  std::int32_t modeIndex = 0;            ///< position on the mode-selection screen
  bool isActive = false;                 ///< the mode's button is offered
};

}  // namespace Project::Game
