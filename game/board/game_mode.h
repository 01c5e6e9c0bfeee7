#pragma once
// The five game modes and what each changes in the shared rules. The enumerator's name is part of
// several stored keys ("BestScore_CLASSIC").
// The enumeration and the mode table are the rules' (game/rules/mode_table.h); these are the game's
// readings of them.
#include <optional>
#include <string>

#include "game/rules/mode_table.h"

namespace Project::Game {

/// The enumerator's name ("CLASSIC"), used in stored keys.
std::string GameModeName(GameMode mode);
/// The mode of that enumerator name, if any.
std::optional<GameMode> GameModeFromName(const std::string& name);
/// Every mode's name, comma-separated, in enumerator order (for messages).
std::string GameModeNameList();

/// The mode shows the clock and runs it; cleared lines add time (TIMED, CHALLENGE).
bool GameModeUsesClock(GameMode mode);
/// Bombs of a saved game or template are kept, saved, and go with a cleared cell (BLAST, CHALLENGE).
bool GameModeKeepsBombs(GameMode mode);

}  // namespace Project::Game
