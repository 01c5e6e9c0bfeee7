// What the leaderboard service (or anything posing as it) answers: the top rows and the player's row,
// the registration's new id, the player's secret. Each is read or refused; a refused answer changes
// nothing stored.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/prefs.h"
#include "game/leaderboard/leader_board_data.h"
#include "game/leaderboard/leaderboard_json.h"
#include "game/leaderboard/leaderboard_wire.h"

using Project::Game::LeaderboardJson;
using Project::Game::LeaderboardWire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Engine::Prefs* prefs = [] {
    auto* store = new Engine::Prefs();
    store->Open(":memory:");
    Engine::Prefs::SetCurrent(store);
    return store;
  }();
  const std::string body(reinterpret_cast<const char*>(data), size);
  Project::Game::LeaderBoardData board;
  bool playerRead = false;
  if (!LeaderboardJson::FillLeaderBoard(body, board, &playerRead) && !board.users.empty()) std::abort();
  if (const auto created = LeaderboardJson::ReadNewUser(body); created && created->newId <= 0) std::abort();
  if (const auto secret = LeaderboardJson::ReadSecret(body); secret && (secret->size() < 16 || secret->size() > 128))
    std::abort();
  bool playerKnown = false;
  Project::Game::LeaderBoardData stored;
  LeaderboardWire::StoreFetch(body, stored, playerKnown, "FuzzName", "FuzzAvatar");
  LeaderboardWire::KeepAnsweredSecret(body);
  prefs->DeleteKey(LeaderboardWire::kSecretKey);
  return 0;
}
