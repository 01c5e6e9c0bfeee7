#pragma once
// GetFromDatabase: the leaderboard web service client, kept across scene loads and reached through its
// static instance.
//
// Minimal form until the leaderboard issue: the score upload only logs what it would send.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Project::Game {

/// The leaderboard client (kept, self-registering).
class GetFromDatabase : public Engine::Component {
 public:
  /// The live client, or empty.
  static inline Engine::Ref<GetFromDatabase> instance;

  /// A routine that submits the player's best score (the caller runs it on its own component).
  Engine::Routine UpdateCurrentUserScore(std::int32_t score);

  /// Becomes the instance and survives scene loads, or removes itself when one exists.
  void OnCreate() override;
};

}  // namespace Project::Game
