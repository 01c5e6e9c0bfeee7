#pragma once
// RecordReplay: plays a GameRecord again on the rules, one action per step. The tray draws come from a
// stream seeded by the record, as they came in the game; placements are found by their cells among the
// slot's legal moves. An action the rules refuse (a record from a build that drew otherwise, or a forged
// one) stops the replay there and says why, so a replay never shows a board the game did not have.
#include <cstddef>
#include <string>

#include "game/rules/game_record.h"
#include "game/rules/rules_game.h"
#include "game/rules/seeded_random.h"
#include "game/rules/shape_set.h"

namespace Project::Game::Rules {

/// A replay of one record.
class RecordReplay {
 public:
  /// Sets the record's start up; the set must outlive the replay.
  RecordReplay(const ShapeSet& set, GameRecord record);

  /// Plays the next action; false when none is left or the action could not be played (see problem()).
  bool Step();
  /// Plays every action left; false when one could not be played.
  bool RunToEnd();

  /// The game as it stands after the actions played so far.
  const RulesGame& game() const { return game_; }
  /// The record.
  const GameRecord& record() const { return record_; }
  /// Actions played so far.
  std::size_t played() const { return next_; }
  /// True once every action has been played, or the replay stopped at one it could not play.
  bool done() const { return next_ >= record_.actions.size() || failed_; }
  /// The game had ended (no move, the clock, a bomb) after the last action played.
  bool ended() const { return ended_ || game_.over(); }
  /// Why the replay stopped early; empty while it has not.
  const std::string& problem() const { return problem_; }

 private:
  bool Place(const GameRecord::Action& a);
  bool Fail(const std::string& why);

  GameRecord record_;
  SeededRandom stream_;
  RulesGame game_;
  std::size_t next_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  std::string problem_;
};

}  // namespace Project::Game::Rules
