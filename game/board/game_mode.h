#pragma once
// The five game modes and what each changes in the shared rules. The enumerator's name is part of
// several stored keys ("BestScore_CLASSIC").
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Project::Game {

/// Which game is being played.
enum class GameMode : std::int32_t { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5 };

/// Every mode, in enumerator order.
inline constexpr std::array<GameMode, 5> kAllGameModes{GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST,
                                                       GameMode::ADVANCE, GameMode::CHALLENGE};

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
