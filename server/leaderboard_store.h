#pragma once
// LeaderboardStore: where the players live, behind one interface for SQLite and PostgreSQL. Every
// operation is safe to call from many request threads at once and from several service processes that
// share one database.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/player_row.h"

namespace Project::Service {

/// A failure of the database itself (not of the request); the service answers 500 and logs it.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The top rows and the asking player's row.
struct BoardAnswer {
  std::vector<PlayerRow> top;  ///< best first, ranks 1, 2, ...
  PlayerRow player;            ///< the asking player; rank 0 when the id is unknown
};

/// A player to add in bulk (imports, benchmarks).
struct NewPlayer {
  std::string name;
  std::int32_t score = 0;
  std::int32_t avatar = 0;
};

class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;

  /// Adds a player with this first score; returns the new id.
  virtual std::int32_t CreatePlayer(const std::string& name, std::int32_t score, std::int32_t avatar) = 0;
  /// Sets name (unless empty) and avatar, raises the best score to score if higher; returns the best
  /// score kept, or none when no player has this id.
  virtual std::optional<std::int32_t> UpdatePlayer(std::int32_t id, const std::string& name, std::int32_t score,
                                                   std::int32_t avatar) = 0;
  /// The best count players and the row of player id, read from one snapshot.
  virtual BoardAnswer Query(int count, std::int32_t id) = 0;
  /// Adds many players in one transaction (for an otherwise idle database: imports, benchmarks).
  virtual void AddPlayers(const std::vector<NewPlayer>& players) = 0;
  /// The number of players.
  virtual std::int64_t PlayerCount() = 0;
};

}  // namespace Project::Service
