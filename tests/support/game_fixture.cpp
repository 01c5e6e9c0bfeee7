#include "tests/support/game_fixture.h"

#include "engine/physics/physics_2d.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/platform/resources.h"
#include "engine/ui/event_system.h"
#include "game/ads/ad_manager.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "scenes/game_config.h"
#include "scenes/scene_catalog.h"

namespace TestSupport {

Engine::EngineConfig TestConfig() { return Scenes::GameConfig(BP_SOURCE_DATA_DIR); }

GameFixture::GameFixture(unsigned long long seed) {
  Engine::Random::Seed(seed);
  Engine::Application::SetSystemLanguageOverride("en");  // English texts whatever the machine's locale
  Engine::Resources::SetDataDir(rt.config().dataDir);
  prefs.Open(":memory:");
  Engine::Prefs::SetCurrent(&prefs);
  Services::AnalyticsService::SetCurrent(&analytics);
  Engine::EventSystem::Install(rt);
  Engine::Physics2D::Install(rt);
  Scenes::RegisterAll(rt);
  // A fresh ad network that fills nothing, so no advert covers the game in tests that are not about
  // adverts (those install their own), and no callback of an earlier test is left armed.
  Scenes::SetAdFillRate(0);
  Project::Game::AdManager::OnInterstitialAdFinished = nullptr;
  Project::Game::AdManager::OnRewardedAdSucceeded = nullptr;
  Project::Game::AdManager::OnRewardedAdFailed = nullptr;
  Project::Game::AdManager::OnRewardAdClosed = nullptr;
  // The scenes' leaderboard clients reach no service a developer may be running (port 9 has none);
  // leaderboard tests point them at their own.
  Project::Game::LeaderboardSettings::SetBaseOverride("http://127.0.0.1:9");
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
