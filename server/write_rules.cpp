/*
 * Judges one update against the player's stored state and returns a verdict without storing
 * anything itself. The secret is settled first, then the score's rise, then the write allowance,
 * and the first failure ends the judgement.
 */
#include "server/write_rules.h"

#include <chrono>
#include <cmath>

#include "server/player_secret.h"

namespace Project::Service {

WriteVerdict WriteRules::Judge(const StoredPlayer& stored, const PlayerUpdate& update) const {
  WriteVerdict verdict;
  if (checkSecret) {
    if (stored.secretHash) {
      if (!update.secret.empty()) {
        if (!PlayerSecret::Matches(update.secret, *stored.secretHash)) return WriteVerdict::Refuse(UpdateStatus::WrongSecret);
      } else {
        // A game whose create or claim answer got lost asks again with its create key.
        const std::optional<std::string> opened =
            update.createKey.empty() || !stored.sealed ? std::nullopt : PlayerSecret::Open(*stored.sealed, update.createKey);
        // A sealed copy that opens must still match the stored hash before it is handed back.
        if (!opened || !PlayerSecret::Matches(*opened, *stored.secretHash)) return WriteVerdict::Refuse(UpdateStatus::WrongSecret);
        verdict.answerSecret = *opened;
      }
    } else {
      if (!legacyClaims) return WriteVerdict::Refuse(UpdateStatus::ClaimsClosed);
      verdict.answerSecret = PlayerSecret::Make();
      verdict.newSecretHash = PlayerSecret::Hash(verdict.answerSecret);
      if (!update.createKey.empty()) verdict.newSealed = PlayerSecret::Seal(verdict.answerSecret, update.createKey);
    }
  }
  if (maxPointsPerSecond > 0 && update.score > stored.best) {
    // A clock that stepped back counts as zero time. At 10 points per second, 2500 ms after the
    // last best allows a rise of 25.
    const double seconds = std::max<std::int64_t>(0, nowMs - stored.bestAtMs) / 1000.0;
    const double allowed = std::floor(maxPointsPerSecond * seconds);
    if (static_cast<double>(update.score) - stored.best > allowed) {
      // Replaces the whole verdict, so a secret just made for a claim is dropped.
      verdict = WriteVerdict::Refuse(UpdateStatus::Implausible);
      verdict.allowedRise = static_cast<std::int64_t>(std::min(allowed, 4.0e9));
      return verdict;
    }
  }
  // Asked last, so an update refused above spends no allowance.
  if (allowWrite && !allowWrite()) return WriteVerdict::Refuse(UpdateStatus::TooMany);
  return verdict;
}

WriteRules WriteRules::Trusted() {
  WriteRules rules;
  rules.checkSecret = false;
  rules.nowMs = NowMs();
  return rules;
}

std::int64_t WriteRules::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace Project::Service
