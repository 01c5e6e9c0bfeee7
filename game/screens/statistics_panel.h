#pragma once
// StatisticsPanel: the "Statistics" screen's behaviour: each time it opens it reads the finished games
// from the game-record table and shows the totals and, per mode, the games, best and average score.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/game_statistics.h"

namespace Project::Game {

/// The statistics screen.
class StatisticsPanel : public Engine::Component {
 public:
  static constexpr const char* kScreen = "Statistics";  ///< the screen's template name

  /// One mode's row.
  struct ModeRow {
    Engine::Ref<Engine::Text> games;    ///< games played
    Engine::Ref<Engine::Text> best;     ///< best score
    Engine::Ref<Engine::Text> average;  ///< average score
  };

  Engine::Ref<Engine::Text> games;       ///< games played in every mode
  Engine::Ref<Engine::Text> lines;       ///< lines cleared
  Engine::Ref<Engine::Text> longestRun;  ///< longest run of clearing moves
  Engine::Ref<Engine::Text> timePlayed;  ///< time played
  std::array<ModeRow, 5> modes;          ///< per mode, in kAllGameModes order

  /// Opens the screen over the current one (Settings and the profile call this).
  static void Open();
  /// Time as hours, minutes and seconds ("1:05:09", "4:02").
  static std::string Duration(double seconds);

  /// Shows the statistics of these numbers.
  void Show(const GameStatistics& statistics);
  /// Reads the stored games and shows them.
  void OnEnable() override;
};

}  // namespace Project::Game
