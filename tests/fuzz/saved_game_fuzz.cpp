// The saved game as the store hands it back: any text under "GameProgress" + mode. The reader must
// answer a session or a reason, never crash, and a session it accepts must keep the board's bounds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/board/game_mode.h"
#include "game/board/game_progress_manager.h"

using Project::Game::GameMode;
using Project::Game::GameProgressManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"}) {
    std::string problem;
    const auto session = GameProgressManager::ParseSession(text, *Project::Game::GameModeFromName(name), problem);
    if (!session && problem.empty()) std::abort();  // a refusal always says why (it is logged)
  }
  return 0;
}
