#pragma once
// GameContext: the state of one run of the game that is not any scene's: the mode chosen, the values the
// analytics reports read, the pending advert call-backs and the services' start-up answers. The game's
// classes reach it through accessors of their own names (GameController::gameMode()); a run or a test
// starts from a clean one with Reset().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/board/game_mode.h"
#include "services/analytics/dependency_status.h"

namespace Project::Game {

/// The run's shared state (one per program).
class GameContext {
 public:
  /// The run's context.
  static GameContext& Current();
  /// Back to the state of a program that just started.
  void Reset() { *this = GameContext{}; }

  // ---- Play (GameController) ----
  GameMode gameMode = GameMode::CLASSIC;  ///< mode of the next or current game
  bool modeChosenInMenu = false;          ///< the menu chose the mode: the launcher keeps it once
  bool developmentShortcuts = false;      ///< Space adds points, P sets coins (a --dev run)

  // ---- Themes (ChangeThemeManager) ----
  /// A calendar day of the run.
  struct Day {
    int year = 0, month = 0, day = 0;  ///< month and day from 1
  };
  std::optional<Day> runDate;  ///< the day the themes are chosen for, in place of today (a --date run)

  // ---- Analytics values (GlobalInternet) ----
  std::int32_t rewardAdResult = 0;  ///< 0 until a rewarded video reports; 0 granted, 1 closed
  std::int32_t score = 0;           ///< the score at the start of play, or the leaderboard's
  bool rename = false;              ///< the rename report's flag

  // ---- Adverts (AdManager) ----
  bool useTestAd = false;                         ///< every request uses the network's test unit
  std::function<void()> onInterstitialAdFinished;  ///< runs once when the interstitial closes
  std::function<void()> onRewardedAdSucceeded;     ///< runs once when the reward is earned
  std::function<void()> onRewardedAdFailed;        ///< runs once when the video fails to load or show
  std::function<void()> onRewardAdClosed;          ///< runs once when the video closes

  // ---- Services (CloudServicesInitializer) ----
  Services::DependencyStatus dependencyStatus = Services::DependencyStatus::UnavailableOther;  ///< first check's answer
  std::optional<std::string> app;  ///< the service's default application object, once available
};

}  // namespace Project::Game
