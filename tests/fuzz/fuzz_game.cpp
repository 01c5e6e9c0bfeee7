#include "tests/fuzz/fuzz_game.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/tutorial/tutorials_seen.h"
#include "scenes/scene_catalog.h"

namespace Fuzzing {

FuzzGame& FuzzGame::Get() {
  static FuzzGame* game = new FuzzGame();  // lives to the end of the process: no teardown between inputs
  return *game;
}

FuzzGame::FuzzGame() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine::Log::SetEchoToStderr(false);  // millions of inputs would bury the fuzzer's own report
  Engine::Random::Seed(1);
  Engine::Application::SetSystemLanguageOverride("en");
  prefs_.Open(":memory:");
  Engine::Prefs::SetCurrent(&prefs_);
  Services::AnalyticsService::SetCurrent(&analytics_);
  game_ = std::make_unique<Scenes::GameRuntime>(BP_SOURCE_DATA_DIR);
  Scenes::SetAdFillRate(0);
  // No leaderboard service is reached (port 9 has none): the answers have a fuzz target of their own.
  Project::Game::LeaderboardSettings::SetBaseOverride("http://127.0.0.1:9");
  Scenes::RegisterAutomation();
  driver_ = std::make_unique<Engine::AutomationDriver>(game_->runtime(), nullptr);
}

void FuzzGame::Reset(const std::string& scene, const std::function<void(Engine::Prefs&)>& fill, bool tutorials) {
  game_->runtime().scenes().LoadSceneNow("Logo");  // nothing of the last input reads the store it loses
  prefs_.Close();
  prefs_.Open(":memory:");
  if (!tutorials) Project::Game::TutorialsSeen::MarkAll(prefs_);
  if (fill) fill(prefs_);
  Engine::Log::Clear();
  Engine::Random::Seed(1);
  game_->runtime().scenes().LoadSceneNow(scene);
}

}  // namespace Fuzzing
