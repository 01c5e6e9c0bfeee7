#pragma once
// The automation driver's "leaderboard" command: what the leaderboard client holds (its last fetch),
// the profile values stored on the device, and the requests in flight; with "wait" it first steps
// frames (two at least) until no request is in flight.
namespace Project::Game {

/// Registers the leaderboard command with the automation driver.
class LeaderboardAutomation {
 public:
  /// Adds "leaderboard".
  static void Register();
};

}  // namespace Project::Game
