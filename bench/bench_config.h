#pragma once
// The benchmarks run the engine as the game does: the game's configuration, with the source tree's
// shipped data as the data folder, and an analytics service that keeps its events in memory.
#include <memory>

#include "engine/core/engine_config.h"
#include "engine/core/runtime.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "scenes/scene_catalog.h"
#include "engine/platform/resources.h"
#include "scenes/game_config.h"
#include "scenes/game_runtime.h"
#include "services/analytics/local_analytics.h"

namespace Bench {

/// The game's engine configuration; also points Resources at its data folder and installs the analytics
/// service for the whole run, so reports cost what they cost in play.
inline Engine::EngineConfig GameConfig() {
  Engine::EngineConfig config = Scenes::GameConfig(BP_SOURCE_DATA_DIR);
  Engine::Resources::SetDataDir(config.dataDir);
  static Services::LocalAnalytics analytics(Services::AnalyticsSettings{}, "");
  Services::AnalyticsService::SetCurrent(&analytics);
  // The leaderboard clients of the scenes reach no service someone runs here (port 9 has none).
  Project::Game::LeaderboardSettings::SetBaseOverride("http://127.0.0.1:9");
  return config;
}

/// A runtime as the game's program makes one (Scenes::GameRuntime), with the services above; no scene
/// loaded yet.
inline std::unique_ptr<Scenes::GameRuntime> GameRuntime() {
  GameConfig();
  return std::make_unique<Scenes::GameRuntime>(BP_SOURCE_DATA_DIR);
}

}  // namespace Bench
