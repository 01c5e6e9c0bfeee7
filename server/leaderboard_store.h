#pragma once
// LeaderboardStore: where the players live, behind one interface for SQLite and PostgreSQL. Every
// operation is safe to call from many request threads at once and from several service processes that
// share one database.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/player_row.h"
#include "server/write_rules.h"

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

/// A create as the game sends it; createKey is the game's own key ("" from a game without one).
struct PlayerCreate {
  std::string name;
  std::int32_t score = 0;
  std::int32_t avatar = 0;
  std::string createKey;
};

/// The player a create made, or found again for the same create key.
struct CreateResult {
  std::int32_t id = 0;
  std::string secret;    ///< the player's secret, to hand to the game (never stored in the clear)
  bool created = false;  ///< false when a player with this create key already existed
};

class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;

  /// Adds a player with a new secret (sealed with the create key when there is one), or, when a player
  /// was already made with this create key, answers that player and its secret again.
  virtual CreateResult Create(const PlayerCreate& player, std::int64_t nowMs) = 0;
  /// Applies an update when rules allow it (the secret, a claim, the score's rise, the player's write
  /// allowance), all inside one transaction: sets the name (unless empty) and avatar, raises the best
  /// score to score if higher.
  virtual UpdateResult Update(const PlayerUpdate& update, const WriteRules& rules) = 0;
  /// The operator's correction: sets the name and/or the best score (lower or higher) of player id,
  /// keeping the rank counts right; false when no player has this id.
  virtual bool Reset(std::int32_t id, const std::optional<std::string>& name, std::optional<std::int32_t> score,
                     std::int64_t nowMs) = 0;
  /// The best count players and the row of player id, read from one snapshot.
  virtual BoardAnswer Query(int count, std::int32_t id) = 0;
  /// Adds many players in one transaction (for an otherwise idle database: imports, benchmarks); they
  /// have no secret yet, like players from before secrets.
  virtual void AddPlayers(const std::vector<NewPlayer>& players) = 0;
  /// The number of players.
  virtual std::int64_t PlayerCount() = 0;

  /// Adds a player with this first score; returns the new id (for imports and tests).
  std::int32_t CreatePlayer(const std::string& name, std::int32_t score, std::int32_t avatar) {
    return Create(PlayerCreate{name, score, avatar, ""}, WriteRules::NowMs()).id;
  }
  /// A trusted update (no secret, no bound): the best score kept, or none when no player has this id.
  std::optional<std::int32_t> UpdatePlayer(std::int32_t id, const std::string& name, std::int32_t score,
                                           std::int32_t avatar) {
    const UpdateResult result = Update(PlayerUpdate{id, name, score, avatar, "", ""}, WriteRules::Trusted());
    if (result.status != UpdateStatus::Done) return std::nullopt;
    return result.best;
  }
};

}  // namespace Project::Service
