/*
 * Supplies the default table of game modes, looks entries up by mode and picks the review link at
 * start.
 */
#include "game/board/game_info.h"

#include <algorithm>

namespace Project::Game {

std::vector<GameModesInfo> GameInfo::DefaultModes() {
  static constexpr const char* kTitles[] = {"Classic", "Timed", "Blast", "Advance", "Challenge"};
  std::vector<GameModesInfo> modes;
  // Titles pair with kAllGameModes by index, so both must keep the same order.
  for (std::size_t i = 0; i < kAllGameModes.size(); ++i)
    modes.push_back({kTitles[i], kAllGameModes[i], static_cast<std::int32_t>(i), true});
  return modes;
}

const GameModesInfo* GameInfo::Find(GameMode mode) const {
  auto it = std::find_if(gameModesInfo.begin(), gameModesInfo.end(),
                         [mode](const GameModesInfo& m) { return m.gameMode == mode; });
  // Points into gameModesInfo, so changing that vector can invalidate it.
  return it == gameModesInfo.end() ? nullptr : &*it;
}

void GameInfo::OnStart() { ReviewURL = ReviewURL_Google; }

}  // namespace Project::Game
