#pragma once
// ReferenceHelper: a scene singleton holding a few shared objects, the score thresholds of the in-game
// rank and the finished-games counter, and making delayed-call routines for other components.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/singleton.h"
#include "game/rules/rank_ladders.h"

namespace Project::Game {

/// Shared scene references, rank thresholds and the finished-games counter.
class ReferenceHelper : public Singleton<ReferenceHelper> {
 public:
  std::int32_t countResetGame = 0;                  ///< games finished on this device ("reset_time")
  Engine::Ref<Engine::Object> fireWorkParticle;     ///< celebration effect of a new best score
  std::array<std::int32_t, 12> newRankScore = Rules::RankLadders::kRankScores;  ///< rank thresholds (the rules')
  std::array<std::int32_t, 6> amountTrack{3, 5, 10, 50, 100, 500};  ///< finished-game counts that are reported

  /// Reloads countResetGame from the stored "reset_time" (default 0).
  void SetCountResetTime();
  /// Index in newRankScore of the rank Score has reached, searching upward from index (the rules' reading).
  std::int32_t CheckNewRankIndex(std::int32_t Score, std::int32_t index) const;
  /// A routine that waits time seconds and then calls func (if set); the caller runs it on its own component.
  static Engine::Routine DelayCallFunc(float time, std::function<void()> func);

  /// Loads the finished-games counter.
  void OnStart() override;
};

}  // namespace Project::Game
