#pragma once
// WriteRules: who may change a player and by how much, decided from the player's stored state inside
// the store's write transaction, the same way for every database.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Project::Service {

/// An update as the game sends it.
struct PlayerUpdate {
  std::int32_t id = 0;
  std::string name;       ///< empty keeps the stored name
  std::int32_t score = 0;
  std::int32_t avatar = 0;
  std::string secret;     ///< the player's secret ("" when the game has none)
  std::string createKey;  ///< the game's create key ("" when none): opens a sealed secret again
};

/// What the store holds of a player for deciding on a write.
struct StoredPlayer {
  std::int32_t best = 0;
  std::int64_t bestAtMs = 0;             ///< when the best was last raised (or the player made)
  std::optional<std::string> secretHash;  ///< none: a player from before secrets
  std::optional<std::string> sealed;      ///< the secret sealed with the create key, if one came
};

enum class UpdateStatus {
  Done,           ///< applied
  UnknownPlayer,  ///< no player has this id
  WrongSecret,    ///< the player has a secret and the request did not carry it
  ClaimsClosed,   ///< a player from before secrets, and claiming is switched off
  Implausible,    ///< the score rose faster than maxPointsPerSecond allows
  TooMany,        ///< the player's write allowance is spent
};

/// An update's outcome.
struct UpdateResult {
  UpdateStatus status = UpdateStatus::Done;
  std::int32_t best = 0;  ///< the best score kept (Done)
  std::string secret;     ///< a secret to hand back: given by a claim, or found again with the create key
  std::int64_t allowedRise = 0;  ///< Implausible: the most the score could have risen now

  /// A refusal (or an unknown player).
  static UpdateResult Refused(UpdateStatus status, std::int64_t allowedRise = 0) {
    UpdateResult result;
    result.status = status;
    result.allowedRise = allowedRise;
    return result;
  }
  /// An applied update keeping best, handing back secret ("" for none).
  static UpdateResult Applied(std::int32_t best, std::string secret) {
    UpdateResult result;
    result.best = best;
    result.secret = std::move(secret);
    return result;
  }
};

/// The decision, and what the store writes for it.
struct WriteVerdict {
  UpdateStatus status = UpdateStatus::Done;
  std::string answerSecret;                   ///< to hand back ("" for none)
  std::optional<std::string> newSecretHash;   ///< a claim: the hash to store
  std::optional<std::string> newSealed;       ///< a claim with a create key: the sealed copy to store
  std::int64_t allowedRise = 0;

  /// A refusal.
  static WriteVerdict Refuse(UpdateStatus status) {
    WriteVerdict verdict;
    verdict.status = status;
    return verdict;
  }
};

struct WriteRules {
  bool checkSecret = true;        ///< false for trusted callers (tests, imports)
  bool legacyClaims = true;       ///< a player from before secrets may claim one on its first update
  double maxPointsPerSecond = 0;  ///< the fastest a best may rise; 0: no bound
  std::int64_t nowMs = 0;         ///< the time of this write (ms since the epoch)
  std::function<bool()> allowWrite;  ///< the player's write allowance, spent once the write is allowed

  /// Decides on update of a player stored as stored.
  WriteVerdict Judge(const StoredPlayer& stored, const PlayerUpdate& update) const;

  /// Rules for a trusted caller: no secret, no bound, no allowance.
  static WriteRules Trusted();
  /// Milliseconds since the epoch, now.
  static std::int64_t NowMs();
};

}  // namespace Project::Service
