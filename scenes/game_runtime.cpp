#include "scenes/game_runtime.h"

#include "engine/physics/physics_2d.h"
#include "engine/platform/resources.h"
#include "engine/ui/event_system.h"
#include "game/foundation/game_context.h"
#include "scenes/game_config.h"
#include "scenes/scene_catalog.h"

namespace Scenes {

namespace {
Engine::EngineConfig ConfigOn(const std::string& dataDir) {
  Engine::EngineConfig config = GameConfig(dataDir);
  Engine::Resources::SetDataDir(config.dataDir);
  return config;
}
}  // namespace

GameRuntime::GameRuntime(const std::string& dataDir) : runtime_(std::make_unique<Engine::Runtime>(ConfigOn(dataDir))) {
  Engine::EventSystem::Install(*runtime_);
  Engine::Physics2D::Install(*runtime_);
  RegisterAll(*runtime_);
}

// The context goes back to a fresh run's only once no component is left to read it.
GameRuntime::~GameRuntime() {
  runtime_.reset();
  Project::Game::GameContext::Current().Reset();
}

}  // namespace Scenes
