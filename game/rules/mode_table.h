#pragma once
// The five game modes and what each changes in the rules: the clock, the bombs, the refill of the tray
// and the first shape list. The enumerator's name is part of several stored keys ("BestScore_CLASSIC").
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Project::Game {

/// Which game is being played.
enum class GameMode : std::int32_t { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5 };

/// Every mode, in enumerator order.
inline constexpr std::array<GameMode, 5> kAllGameModes{GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST,
                                                       GameMode::ADVANCE, GameMode::CHALLENGE};

namespace Rules {

/// What one mode changes in the shared rules.
struct ModeRules {
  GameMode mode = GameMode::CLASSIC;  ///< the mode
  const char* name = "";              ///< the enumerator's name, used in stored keys
  bool usesClock = false;             ///< the clock runs; each cleared line adds time (TIMED, CHALLENGE)
  bool keepsBombs = false;            ///< bombs of a saved game are kept and go with a cleared cell (BLAST, CHALLENGE)
  bool refillsEachSlot = false;       ///< a slot gets its new shape at the end of the move that emptied it
  bool startsOnPlusList = false;      ///< the first shape list is the "plus" list (ADVANCE, CHALLENGE)
};

/// The mode table.
class ModeTable {
 public:
  /// The rules of a mode (CLASSIC's for a value outside the enumeration).
  static const ModeRules& Of(GameMode mode);
  /// Every mode's rules, in enumerator order.
  static const std::array<ModeRules, 5>& All();
  /// The mode of that enumerator name, if any.
  static std::optional<GameMode> FromName(std::string_view name);
};

}  // namespace Rules
}  // namespace Project::Game
