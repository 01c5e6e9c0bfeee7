#pragma once
// The five game modes. The enumerator's name is part of several stored keys ("BestScore_CLASSIC").
#include <cstdint>
#include <optional>
#include <string>

namespace Project::Game {

/// Which game is being played.
enum class GameMode : std::int32_t { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5 };

/// The enumerator's name ("CLASSIC"), used in stored keys.
std::string GameModeName(GameMode mode);
/// The mode of that enumerator name, if any.
std::optional<GameMode> GameModeFromName(const std::string& name);

}  // namespace Project::Game
