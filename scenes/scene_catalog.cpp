/*
 * Ties names to builders at start-up and applies the options of a run. RegisterAll hands the
 * runtime a build function for each scene name and the prefab store a template for each path; a
 * scene or screen is built later, when it is asked for by that key. The option functions write
 * state shared by the whole run or replace the ad network. SetStartMode and SetRunDate check their
 * text first: a bad one fills in the message and leaves the state as it was.
 */
#include "scenes/scene_catalog.h"

#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "game/foundation/game_context.h"
#include "game/screens/change_theme_manager.h"
#include "game/screens/game_controller.h"
#include "game/leaderboard/leaderboard_automation.h"
#include "game/screens/game_state_report.h"
#include "game/screens/localization_automation.h"
#include "game/screens/place_command.h"
#include "game/shapes/game_over.h"
#include "game/shapes/popup_over.h"
#include "scenes/game_over_screen.h"
#include "scenes/game_play_screen.h"
#include "game/screens/load_scene.h"
#include "scenes/help_screens.h"
#include "scenes/house_ad_presenter.h"
#include "scenes/launcher_screen.h"
#include "scenes/leaderboard_popup.h"
#include "scenes/loading_layout.h"
#include "scenes/logo_layout.h"
#include "scenes/main_scene.h"
#include "scenes/native_ad_panel.h"
#include "scenes/menu_scene.h"
#include "services/analytics/analytics_automation.h"
#include "scenes/paused_popup.h"
#include "scenes/quit_confirm_popup.h"
#include "scenes/select_language_popup.h"
#include "scenes/select_mode_popup.h"
#include "scenes/settings_popup.h"
#include "scenes/new_record_screen.h"
#include "scenes/popup_over_screen.h"
#include "scenes/replay_screen.h"
#include "scenes/rescue_screen.h"
#include "scenes/shop_scene.h"
#include "scenes/statistics_screen.h"
#include "services/ads/ads_commands.h"
#include "services/ads/local_ad_network.h"

namespace Scenes {

// The keys are constants, mostly of the builder classes, so the code that opens a scene or screen
// must use the same constant. The scene builders are passed as functions, not called here.
void RegisterAll(Engine::Runtime& rt) {
  // A scene with nothing in it: the frame loop alone, for engine checks.
  rt.scenes().Register("Empty", [](Engine::Scene&) {});
  HouseAdPresenter::Install();
  rt.scenes().Register(LogoLayout::kName, &LogoLayout::Build);
  rt.scenes().Register(LoadingLayout::kName, &LoadingLayout::Build);
  rt.scenes().Register(LoadingLayout::kLogoName, &LoadingLayout::BuildLogo);
  rt.scenes().Register(MenuScene::kName, &MenuScene::Build);
  rt.scenes().Register(MainScene::kName, &MainScene::Build);
  rt.scenes().Register(ShopScene::kName, &ShopScene::Build);
  // A static of LoadScene, so the list is set once for the run and not for each loading object.
  Project::Game::LoadScene::buildScenes = LoadingLayout::BuildList();
  LoadingLayout::RegisterPreparations();
  // Registering a template builds no screen. SelectModePopup, for one, reads the current mode
  // inside its builder, so a mode set after this call still shows when that screen is built.
  Engine::Prefabs::Register(LauncherScreen::kPath, LauncherScreen::Template());
  Engine::Prefabs::Register(GamePlayScreen::kPath, GamePlayScreen::Template());
  Engine::Prefabs::Register(GameOverScreen::kPath, GameOverScreen::Template());
  Engine::Prefabs::Register(PausedPopup::kPath, PausedPopup::Template());
  Engine::Prefabs::Register(SettingsPopup::kPath, SettingsPopup::Template());
  Engine::Prefabs::Register(SelectModePopup::kPath, SelectModePopup::Template());
  Engine::Prefabs::Register(SelectLanguagePopup::kPath, SelectLanguagePopup::Template());
  Engine::Prefabs::Register(QuitConfirmPopup::kPath, QuitConfirmPopup::Template());
  Engine::Prefabs::Register(HelpScreens::kTimedPath, HelpScreens::Timed());
  Engine::Prefabs::Register(HelpScreens::kAdvancePath, HelpScreens::Advance());
  Engine::Prefabs::Register(NativeAdPanel::kPath, NativeAdPanel::Template());
  Engine::Prefabs::Register(RescueScreen::kPath, RescueScreen::Template());
  Engine::Prefabs::Register(StatisticsScreen::kPath, StatisticsScreen::Template());
  Engine::Prefabs::Register(ReplayScreen::kPath, ReplayScreen::Template());
  // The path is a constant of GameOver, not of the screen's builder; change it there and both
  // sides follow.
  Engine::Prefabs::Register(Project::Game::GameOver::kNewRecordPopup, NewRecordScreen::Template());
  Engine::Prefabs::Register(PopupOver::kPath, PopupOverScreen::Template());
  Engine::Prefabs::Register(LeaderboardPopup::kPath, LeaderboardPopup::Template());
}

// Has to be a name that RegisterAll registers, as it does for LogoLayout.
std::string FirstScene() { return LogoLayout::kName; }

void RegisterAutomation() {
  Project::Game::GameStateReport::Register();
  Project::Game::PlaceCommand::Register();
  Services::AnalyticsAutomation::Register();
  Services::AdsCommands::Register();
  Project::Game::LeaderboardAutomation::Register();
  Project::Game::LocalizationAutomation::Register();
}

// Builds a fresh network from the settings and installs it as the ad network. The rate is passed
// on as given, with no range check here.
void SetAdFillRate(double rate) {
  auto network = std::make_unique<Services::LocalAdNetwork>(Services::LocalAdSettings::Load());
  // Before Install, which takes over ownership: after the move this pointer is empty.
  network->SetFillRate(rate);
  Services::AdNetwork::Install(std::move(network));
}

void SetDevelopmentShortcuts(bool on) { Project::Game::GameController::developmentShortcuts() = on; }

// The message is written only on failure and not cleared on success, so callers must go by the
// returned value.
bool SetStartMode(const std::string& name, std::string& problem) {
  const auto mode = Project::Game::GameModeFromName(name);
  if (!mode) {
    problem = "no mode named '" + name + "'; the modes are " + Project::Game::GameModeNameList();
    return false;
  }
  Project::Game::GameController::gameMode() = *mode;
  Project::Game::GameController::modeChosenInMenu() = true;  // so the launcher keeps it
  return true;
}

// The run's day is written only after the shape, the year and the calendar have all been checked.
bool SetRunDate(const std::string& date, std::string& problem) {
  int year = 0, month = 0, day = 0;
  char extra = 0;
  // The length is tested first, so that indexes 4 and 7 exist. The final %c must find nothing:
  // "2024-05-1x" has the right length and dashes, but sscanf then fills four fields instead of
  // three and the text is refused.
  const bool shaped = date.size() == 10 && date[4] == '-' && date[7] == '-' &&
                      std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &extra) == 3;
  // A DayOfYear of 0 counts as no such day; year 0, as in "0000-01-01", is refused before that
  // call.
  if (!shaped || year < 1 || Project::Game::ChangeThemeManager::DayOfYear(year, month, day) == 0) {
    problem = "--date needs a calendar day as YYYY-MM-DD, not '" + date + "'";
    return false;
  }
  Project::Game::GameContext::Current().runDate = Project::Game::GameContext::Day{year, month, day};
  return true;
}

}  // namespace Scenes
