#pragma once
// GlobalInternet: values other parts of the game publish for the analytics reports: the score, the
// outcome of the last rewarded video, the rename flag. They live for the whole run.
#include <array>
#include <cstdint>
#include <string>

#include "game/foundation/game_context.h"

namespace Project::Game {

/// Run-long values read by the analytics reports (kept in the game context).
class GlobalInternet {
 public:
  /// Result texts of the advert reports, indexed by rewardAdResult.
  static inline const std::array<std::string, 3> eventStatus{"1", "0", "null"};
  /// 0 until a rewarded video reports; 0 after it grants its reward, 1 after it is closed.
  static std::int32_t& rewardAdResult() { return GameContext::Current().rewardAdResult; }
  /// The score at the start of play, or the one stored on the leaderboard service.
  static std::int32_t& score() { return GameContext::Current().score; }
  /// The rename flag of the rename report (nothing sets it).
  static bool& rename() { return GameContext::Current().rename; }

  /// The result text for the current rewardAdResult ("null" for an index outside the table).
  static const std::string& EventStatusText();
};

}  // namespace Project::Game
