#pragma once
// FuzzGame: the whole game, headless, built once per fuzzing process and driven through the automation
// driver, for the readers that only show their faults in play (the driver's commands, a saved game laid
// out on the board). Its store is in memory; Reset gives each input a fresh one and the menu again.
#include <functional>
#include <memory>
#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/platform/prefs.h"
#include "scenes/game_runtime.h"
#include "services/analytics/local_analytics.h"

namespace Fuzzing {

class FuzzGame {
 public:
  /// The process's game, built on first use.
  static FuzzGame& Get();
  /// A fresh in-memory store (every tutorial seen unless tutorials), filled by fill (when given), and the
  /// scene loaded anew.
  void Reset(const std::string& scene, const std::function<void(Engine::Prefs&)>& fill = {}, bool tutorials = false);
  /// One driver command line and its answer.
  std::string Command(const std::string& line) { return driver_->Handle(line); }
  /// The game's runtime.
  Engine::Runtime& Runtime() { return game_->runtime(); }
  /// The store the game uses.
  Engine::Prefs& prefs() { return prefs_; }

 private:
  FuzzGame();

  Engine::Prefs prefs_;
  Services::LocalAnalytics analytics_{Services::AnalyticsSettings{}, ""};
  std::unique_ptr<Scenes::GameRuntime> game_;
  std::unique_ptr<Engine::AutomationDriver> driver_;
};

}  // namespace Fuzzing
