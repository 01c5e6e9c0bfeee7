#pragma once
// The game's facts for the engine: its window title, the name of its folder in the user's data
// directory, its 1080 x 1920 portrait canvas and its fonts (DejaVu Sans, and a CJK font for what it lacks, found
// through fontconfig). The program, the test fixture
// and the benchmarks all start the engine with this.
#include <string>

#include "engine/core/engine_config.h"

namespace Scenes {

/// The game's engine configuration, with its shipped data in dataDir.
Engine::EngineConfig GameConfig(std::string dataDir);

}  // namespace Scenes
