#pragma once
// CloudServicesInitializer: starts the cloud analytics service. When created it adds the analytics
// counters that are missing to the preference store (never touching one that exists) and empties an
// existing "ads_id"; on its first frame it runs the service's first dependency check and keeps the answer.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/foundation/game_context.h"
#include "services/analytics/dependency_status.h"

namespace Project::Game {

/// The cloud service's start-up (lives with its scene).
class CloudServicesInitializer : public Engine::Component {
 public:
  static constexpr const char* TOTAL_LEVEL_COMPLETED = "total_level_completed";  ///< key shared with the reports
  static constexpr const char* CURRENT_RANK_NAME = "rank_name";                  ///< key written by the leaderboard screen
  static constexpr const char* ADS_ID = "ads_id";                                ///< key read by the advert reports

  /// The answer of the first dependency check (UnavailableOther until it completes).
  static Services::DependencyStatus& DependencyStatus() { return GameContext::Current().dependencyStatus; }
  /// The name of the service's default application object, once a check found the service available.
  static std::optional<std::string>& app() { return GameContext::Current().app; }

  /// Creates the missing counters and empties an existing "ads_id".
  void OnCreate() override;
  /// Runs the first dependency check.
  void OnStart() override;

  /// The counters' start-up step on its own (what OnCreate does).
  static void CreateMissingKeys();
};

}  // namespace Project::Game
