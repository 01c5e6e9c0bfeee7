#include "tests/support/game_fixture.h"

#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/ui/event_system.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/tutorial/tutorials_seen.h"
#include "scenes/game_config.h"
#include "scenes/scene_catalog.h"

namespace TestSupport {

Engine::EngineConfig TestConfig() { return Scenes::GameConfig(BP_SOURCE_DATA_DIR); }

GameFixture::GameFixture(unsigned long long seed, Tutorials tutorials)
    : installed_(Install(seed, tutorials)), game_(BP_SOURCE_DATA_DIR), rt(game_.runtime()) {
  // A fresh ad network that fills nothing, so no advert covers the game in tests that are not about
  // adverts (those install their own). No callback of an earlier test is left armed: its runtime left
  // the game context clean.
  Scenes::SetAdFillRate(0);
  // The scenes' leaderboard clients reach no service a developer may be running (port 9 has none);
  // leaderboard tests point them at their own.
  Project::Game::LeaderboardSettings::SetBaseOverride("http://127.0.0.1:9");
}

bool GameFixture::Install(unsigned long long seed, Tutorials tutorials) {
  Engine::Random::Seed(seed);
  Engine::Application::SetSystemLanguageOverride("en");  // English texts whatever the machine's locale
  prefs.Open(":memory:");
  Engine::Prefs::SetCurrent(&prefs);
  // Tests of ordinary play start past the tutorial and the help, as a returning player does.
  if (tutorials == Tutorials::Seen) Project::Game::TutorialsSeen::MarkAll(prefs);
  Services::AnalyticsService::SetCurrent(&analytics);
  return true;
}

GameFixture::~GameFixture() {
  Project::Game::LeaderboardSettings::SetBaseOverride("");
  Engine::Application::SetSystemLanguageOverride(std::nullopt);
  Services::AnalyticsService::SetCurrent(nullptr);
  Engine::Prefs::SetCurrent(nullptr);
}

bool GameFixture::Load(const std::string& scene) { return rt.scenes().LoadSceneNow(scene); }

void GameFixture::Tap(const Engine::Object& o) {
  const Engine::Rect r = o.ScreenRect();
  Engine::EventSystem::Current()->PointerDown({r.x + r.w / 2, r.y + r.h / 2});
  rt.StepFrames(1);
  Engine::EventSystem::Current()->PointerUp({r.x + r.w / 2, r.y + r.h / 2});
  rt.StepFrames(1);
}

bool GameFixture::Tap(const std::string& path) {
  Engine::Object* o = rt.FindObject(path);
  if (o) Tap(*o);
  return o != nullptr;
}

}  // namespace TestSupport
