/*
 * Turns the stored games into the labels of the statistics screen. OnEnable reads all records,
 * GameStatistics reduces them to totals and per-mode figures, and Show writes those out as text.
 * No figures are kept here, so each enabling works them out again.
 */
#include "game/screens/statistics_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/prefs.h"
#include "game/foundation/game_record_store.h"
#include "game/screens/audio_manager.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {
namespace {
// A reference that yields no text object is skipped, so the other labels are still filled.
void Set(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.get()) t->text = value;
}
}  // namespace

void StatisticsPanel::Open() {
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
  if (StackManager* stack = StackManager::FindExisting()) stack->SpawnUIScreen(kScreen, true);
}

std::string StatisticsPanel::Duration(double seconds) {
  // Fractions are dropped and negative times count as 0: 3909.7 becomes 3909 and prints as
  // "1:05:09", while 242 stays below an hour and prints as "4:02".
  const auto total = static_cast<long long>(std::max(0.0, std::floor(seconds)));
  char text[48];
  if (total >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
  return text;
}

void StatisticsPanel::Show(const GameStatistics& s) {
  Set(games, std::to_string(s.games));
  Set(lines, std::to_string(s.lines));
  Set(longestRun, std::to_string(s.longestRun));
  Set(timePlayed, Duration(s.seconds));
  // Rows are matched by index alone, so modes and s.modes must keep the same mode order.
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const GameStatistics::Mode& m = s.modes[i];
    Set(modes[i].games, std::to_string(m.games));
    // A mode never finished shows dashes rather than a best score of 0 nobody made.
    Set(modes[i].best, m.games ? std::to_string(m.best) : "-");
    Set(modes[i].average, m.games ? std::to_string(m.average) : "-");
  }
}

void StatisticsPanel::OnEnable() { Show(GameStatistics::Of(GameRecordStore(Engine::Prefs::Current()).All())); }

}  // namespace Project::Game
