/*
 * Turns a tap on a house advert into a new game of the mode it names. Open resolves the name
 * first, so an unknown mode is neither reported nor causes a save; then it reports the click,
 * saves the running game and loads the gameplay scene. The chosen mode reaches that scene through
 * GameController's static state.
 */
#include "game/ads/house_ad_landing.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "game/analytics/analytics.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_mode.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"
#include "services/analytics/analytics_service.h"

namespace Project::Game {
namespace {
// The advert's name and place in the analytics reports, by format.
std::pair<std::string, std::string> AdReportName(Services::AdFormat format) {
  switch (format) {
    case Services::AdFormat::Banner: return {Analytics::VALUE_BANNER_ADS, Analytics::VALUE_POS_BOTTOM};
    case Services::AdFormat::Interstitial: return {Analytics::VALUE_INTERS_ADS, "all_screen"};
    case Services::AdFormat::Rewarded: return {"reward_ads", "all_screen"};
    case Services::AdFormat::Native: return {"native_ads", "panel"};
  }
  return {"ads", ""};
}
}  // namespace

void HouseAdLanding::Open(const std::string& mode, Services::AdFormat format) {
  const std::optional<GameMode> target = GameModeFromName(mode);
  if (!target) {
    Engine::LogError("A house advert for the unknown mode '" + mode + "' was followed; nothing is opened");
    return;
  }
  const auto [adName, position] = AdReportName(format);
  // The values are taken at the tap, because the callback may run after the save and scene change
  // below.
  Services::AnalyticsService::Current().CheckAndFixDependenciesAsync(
      [adName = adName, position = position, values = TrackedValues::Now()](Services::DependencyStatus status) {
        AnalyticsConnector::Instance()->Tracking_AdClick(status, adName, position, values);
      });
  // Saving comes before the scene load, while the board still exists; the result is ignored, as
  // having nothing to save does not stop the new game.
  SaveGameInPlay();
  Engine::Runtime* rt = Engine::Runtime::Current();
  if (!rt) return;
  Engine::LogInfo("House advert followed: a " + mode + " game starts");
  // The gameplay scene starts afresh in the mode, as a mode picked in the menu does.
  GameController::gameMode() = *target;
  GameController::modeChosenInMenu() = true;
  rt->scenes().LoadScene(StackManager::kGameplayScene);
}

bool HouseAdLanding::SaveGameInPlay() {
  GamePlay* play = GamePlay::FindExisting();
  GameProgressManager* progress = GameProgressManager::FindExisting();
  // These checks come before willSave is set, so a refused game leaves the progress manager
  // untouched.
  if (!play || !progress || play->lostBoard || play->gameOverRunning || !play->isPlayed) return false;
  progress->willSave = true;
  progress->SaveGame();
  return true;
}

}  // namespace Project::Game
