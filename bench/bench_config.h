#pragma once
// The benchmarks run the engine as the game does: the game's configuration, with the source tree's
// shipped data as the data folder.
#include "engine/core/engine_config.h"
#include "engine/platform/resources.h"
#include "scenes/game_config.h"

namespace Bench {

/// The game's engine configuration; also points Resources at its data folder.
inline Engine::EngineConfig GameConfig() {
  Engine::EngineConfig config = Scenes::GameConfig(BP_SOURCE_DATA_DIR);
  Engine::Resources::SetDataDir(config.dataDir);
  return config;
}

}  // namespace Bench
