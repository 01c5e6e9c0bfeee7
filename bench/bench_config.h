#pragma once
// The benchmarks run the engine as the game does: the game's configuration, with the source tree's
// shipped data as the data folder, and an analytics service that keeps its events in memory.
#include "engine/core/engine_config.h"
#include "engine/platform/resources.h"
#include "scenes/game_config.h"
#include "services/analytics/local_analytics.h"

namespace Bench {

/// The game's engine configuration; also points Resources at its data folder and installs the analytics
/// service for the whole run, so reports cost what they cost in play.
inline Engine::EngineConfig GameConfig() {
  Engine::EngineConfig config = Scenes::GameConfig(BP_SOURCE_DATA_DIR);
  Engine::Resources::SetDataDir(config.dataDir);
  static Services::LocalAnalytics analytics(Services::AnalyticsSettings{}, "");
  Services::AnalyticsService::SetCurrent(&analytics);
  return config;
}

}  // namespace Bench
