// The leaderboard seen from outside: the real game program, from a fresh install, talks to the real
// leaderboard service on loopback. It registers, plays a game to its end, and the leaderboard popup
// shows the player's own row with the new best score, as the service ranks it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/service_log.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/server/service_harness.h"
#include "tests/support/game_process.h"
#include "tests/support/state_fit.h"

#if defined(BP_GAME_BINARY) && defined(BP_LEADERBOARD_BINARY)
namespace {
using Json = nlohmann::json;
using TestSupport::GameProcess;

// The token the game ships with, so the service under test accepts the game's requests.
std::string GameToken() {
  std::ifstream in(std::string(BP_SOURCE_DATA_DIR) + "/settings.json");
  return Json::parse(std::string(std::istreambuf_iterator<char>(in), {}))["leaderboard"]["token"];
}

// Text of the object whose path ends with suffix in a tree answer, or null when it is not shown.
Json TextAt(const Json& tree, const std::string& suffix) {
  for (const Json& o : tree["objects"]) {
    const std::string path = o["path"];
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return o.contains("text") ? o["text"] : Json("");
  }
  return nullptr;
}

// Waits (stepping the game) until no leaderboard request is in flight; the leaderboard answer.
Json Settle(GameProcess& game) { return game.Ask({{"cmd", "leaderboard"}, {"wait", 6000}}); }

// Plays the tray's first fitting shape until the game is lost; the final score.
long long PlayToTheEnd(GameProcess& game) {
  Json state = game.Ask({{"cmd", "state"}})["state"];
  for (int moves = 0; state["gameOverReason"].is_null() && moves < 500; ++moves) {
    if (auto fit = TestSupport::FirstFit(state))
      game.Ask({{"cmd", "place"}, {"slot", (*fit)[0]}, {"row", (*fit)[1]}, {"col", (*fit)[2]}});
    else
      game.Ask({{"cmd", "step"}, {"seconds", 0.5}});
    state = game.Ask({{"cmd", "state"}})["state"];
  }
  EXPECT_EQ(state["gameOverReason"], "OUT_OF_MOVES");
  return state["score"].get<long long>();
}

// The real service on a free loopback port over a fresh SQLite file, accepting the game's token, and the
// real game from a fresh install pointed at it.
class LeaderboardEndToEnd : public ::testing::Test {
 protected:
  static Project::Service::ServiceSettings Settings(const Engine::Testing::TempDir& folder) {
    Project::Service::ServiceSettings settings = ServiceTesting::TestSettings();
    settings.token = GameToken();
    settings.database = folder.File("leaderboard.db");
    return settings;
  }
  std::unique_ptr<GameProcess> Game(int seed, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{"--headless", "--automation", "--seed", std::to_string(seed), "--prefs",
                                  folder.File("prefs.db"), "--leaderboard",
                                  "http://127.0.0.1:" + std::to_string(service.Port())};
    args.insert(args.end(), more.begin(), more.end());
    return std::make_unique<GameProcess>(BP_GAME_BINARY, args);
  }
  // The query and create-or-update forms the game sends, for reading and seeding the service directly.
  ServiceTesting::Reply Top(int id) const {
    return service.Post("/leaderboard/top", ServiceTesting::EncodeForm({{"num", "20"}, {"id", std::to_string(id)},
                                                                        {"sort_type", "desc"}, {"token", token}}));
  }
  ServiceTesting::Reply Create(const std::string& name, int score, int avatar) const {
    return service.Post("/leaderboard/player",
                        ServiceTesting::EncodeForm({{"id", "-1"}, {"name", name}, {"score", std::to_string(score)},
                                                    {"aid", std::to_string(avatar)}, {"token", token}}));
  }

  Engine::Testing::TempDir folder;
  const std::string token = GameToken();
  ServiceTesting::ServiceHarness service{Settings(folder)};
};

TEST_F(LeaderboardEndToEnd, AFreshInstallRegistersPlaysAndSeesItsNewBestOnTheLeaderboard) {
  // Someone already far ahead, so the player's rank is the service's, not a lone first place.
  const ServiceTesting::Reply veteran = Create("Veteran", 1000000, 3);
  ASSERT_EQ(veteran.status, 200) << veteran.body;

  const std::unique_ptr<GameProcess> session = Game(11);
  GameProcess& game = *session;
  // A fresh start: logo, loading, then the menu, whose profile manager names and registers the player.
  game.Ask({{"cmd", "step"}, {"seconds", 7}});
  Json board = Settle(game);
  ASSERT_TRUE(board["id"].is_number_integer()) << board;
  const int id = board["id"];
  const std::string name = board["name"];
  EXPECT_EQ(name.rfind("Player-", 0), 0u) << name;
  EXPECT_EQ(board["player"]["_id_tmp"], id) << board;

  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-play"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 2}});
  const long long score = PlayToTheEnd(game);
  ASSERT_GT(score, 0);
  game.Ask({{"cmd", "step"}, {"seconds", 4}});
  board = Settle(game);

  // The service holds the new best, ranked second behind the veteran, and the game fetched it.
  const ServiceTesting::Reply top = Top(id);
  ASSERT_EQ(top.status, 200);
  EXPECT_EQ(top.body["player"]["score_tmp"], score) << top.body;
  EXPECT_EQ(top.body["player"]["u_rank"], 2) << top.body;
  EXPECT_EQ(board["player"]["score_tmp"], score) << board;
  EXPECT_EQ(board["player"]["u_rank"], 2) << board;
  ASSERT_EQ(board["users"].size(), 2u) << board;

  // A first game is a new record: its popup covers the game-over screen until it is closed; then the
  // game-over screen's ranking button.
  ASSERT_FALSE(TextAt(game.Ask({{"cmd", "tree"}}), "NewRecordPopup").is_null());
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-close"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 0.5}});
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-leaderboard"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 1}});
  EXPECT_EQ(game.Ask({{"cmd", "state"}})["state"]["stack"].back(), "LeaderBoard");
  const Json tree = game.Ask({{"cmd", "tree"}});
  EXPECT_EQ(TextAt(tree, "PlayerRow/Name"), name) << tree;
  EXPECT_EQ(TextAt(tree, "PlayerRow/Score"), std::to_string(score));
  EXPECT_EQ(TextAt(tree, "PlayerRow/Rank"), "2");
  EXPECT_EQ(TextAt(tree, "Row-1/Name"), "Veteran");
  // Ranked second, the player's own data is drawn again in the second row.
  EXPECT_EQ(TextAt(tree, "Row-2/Name"), name);
  EXPECT_EQ(TextAt(tree, "Row-2/Score"), std::to_string(score));
  EXPECT_TRUE(TextAt(tree, "Row-3/Name").is_null());
}

TEST_F(LeaderboardEndToEnd, ARenameTypedInTheMenuLeaderboardReachesTheServiceAndComesBackStored) {
  const std::unique_ptr<GameProcess> session = Game(4, {"--ad-fill", "0"});
  GameProcess& game = *session;
  game.Ask({{"cmd", "step"}, {"seconds", 7}});
  const int id = Settle(game)["id"];

  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-leaderboard"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 1}});
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-rename"}})["ok"], true);
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "PlayerNameInput"}})["ok"], true);
  const Json typed = game.Ask({{"cmd", "type"}, {"backspaces", 40}, {"text", "Robin"}, {"enter", true}});
  EXPECT_EQ(typed["focused"], true) << typed;
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-ok"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"frames", 2}});
  EXPECT_EQ(TextAt(game.Ask({{"cmd", "tree"}}), "PlayerRow/Name"), "Robin");

  const Json board = Settle(game);
  EXPECT_EQ(board["name"], "Robin") << board;
  EXPECT_EQ(board["player"]["name_tmp"], "Robin") << board;
  EXPECT_EQ(Top(id).body["player"]["name_tmp"], "Robin");
}

// Every line the game logged since the last call, joined.
std::string GameLog(GameProcess& game) {
  std::string text;
  const Json answer = game.Ask({{"cmd", "log"}});
  for (const Json& line : answer["lines"]) text += line.get<std::string>() + "\n";
  return text;
}

TEST_F(LeaderboardEndToEnd, TheGameWritesWithItsOwnSecretWhichTheSharedTokenAloneCannotReplace) {
  std::mutex mutex;
  std::vector<std::string> serviceLog;
  Project::Service::ServiceLog::Instance().SetSink([&](const std::string& line) {
    std::lock_guard lock(mutex);
    serviceLog.push_back(line);
  });
  const std::unique_ptr<GameProcess> session = Game(11, {"--ad-fill", "0", "--log"});
  GameProcess& game = *session;
  game.Ask({{"cmd", "step"}, {"seconds", 7}});
  const int id = Settle(game)["id"];
  // The secret is in the game's store, beside the create key it registered with.
  const Json prefs = game.Ask({{"cmd", "prefs"}})["prefs"];
  ASSERT_TRUE(prefs["playerSecret"].is_string()) << prefs;
  const std::string secret = prefs["playerSecret"];
  const std::string key = prefs["createKey"];
  EXPECT_EQ(secret.size(), 32u);
  EXPECT_EQ(key.size(), 32u);

  // It plays (each new best an update carrying the secret) and renames itself.
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-play"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 2}});
  const long long score = PlayToTheEnd(game);
  ASSERT_GT(score, 0);
  game.Ask({{"cmd", "step"}, {"seconds", 4}});
  Settle(game);
  EXPECT_EQ(Top(id).body["player"]["score_tmp"], score);
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-close"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 0.5}});
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-leaderboard"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 1}});
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-rename"}})["ok"], true);
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "PlayerNameInput"}})["ok"], true);
  game.Ask({{"cmd", "type"}, {"backspaces", 40}, {"text", "Robin"}, {"enter", true}});
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-ok"}})["ok"], true);
  EXPECT_EQ(Settle(game)["player"]["name_tmp"], "Robin");
  EXPECT_EQ(Top(id).body["player"]["name_tmp"], "Robin");

  // Anyone else holds only the shipped token: the overwrite is refused and the row stays the player's.
  const ServiceTesting::Reply attack =
      service.Post("/leaderboard/player", "id=" + std::to_string(id) + "&name=Cheater&score=2147483647&aid=0&token=" + token);
  EXPECT_EQ(attack.status, 403) << attack.body;
  const Json row = Top(id).body["player"];
  EXPECT_EQ(row["name_tmp"], "Robin");
  EXPECT_EQ(row["score_tmp"], score);
  EXPECT_EQ(game.Ask({{"cmd", "prefs"}})["prefs"]["playerSecret"], secret) << "kept";

  // Neither the game's log nor the service's holds the secret or the key.
  const std::string log = GameLog(game);
  EXPECT_NE(log.find("registered as player " + std::to_string(id)), std::string::npos) << log;
  EXPECT_EQ(log.find(secret), std::string::npos) << log;
  EXPECT_EQ(log.find(key), std::string::npos) << log;
  game.Quit();
  Project::Service::ServiceLog::Instance().SetSink(nullptr);
  ASSERT_FALSE(serviceLog.empty());
  for (const std::string& line : serviceLog) {
    EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_EQ(line.find(key), std::string::npos) << line;
  }
}

}  // namespace
#endif
