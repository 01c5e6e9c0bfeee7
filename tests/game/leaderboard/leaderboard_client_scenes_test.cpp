// The leaderboard clients as the scenes set them up, in process and through the real program's driver:
// a first run in the menu names and registers the player once, the kept client carries its fetch into
// the game scene, and the driver's "leaderboard" command answers what the client holds.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/leaderboard/user_profile_manager.h"
#include "scenes/main_scene.h"
#include "scenes/menu_scene.h"
#include "services/http/http_client.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/services/http/fake_http_service.h"
#include "tests/services/http/network_frames.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_process.h"

namespace Project::Game {
namespace {
using Json = nlohmann::json;
using TestSupport::FakeHttpService;

constexpr const char* kTop = "/leaderboard/top";
constexpr const char* kPlayer = "/leaderboard/player";
// The player's score is text in the player record and a number in the list, and both forms have to
// be read. Name and avatar differ from what the registration sends, so finding them in the
// preferences shows that the fetch stored them.
const std::string kAnswer =
    R"({"users":[{"u_rank":1,"_id_tmp":3,"name_tmp":"Zed","score_tmp":900,"avatar_tmp":2},)"
    R"({"u_rank":2,"_id_tmp":57,"name_tmp":"Player-9","score_tmp":0,"avatar_tmp":5}],)"
    R"("player":{"u_rank":2,"_id_tmp":57,"name_tmp":"Player-9","score_tmp":"0","avatar_tmp":5}})";

// Two frames come first because a request has to be started before it can be waited for; with none
// in flight yet, the wait would end at once.
void Settle(TestSupport::GameFixture& game) {
  game.rt.StepFrames(2);
  TestSupport::StepUntil(game.rt, [] { return Services::HttpClient::Instance().InFlight() == 0; });
}

TEST(LeaderboardClientScenes, AFirstRunInTheMenuRegistersOnceAndBothClientsFetchWithTheNewId) {
  FakeHttpService service;
  service.Always(kPlayer, {200, "{\"new_id\":57}"});
  service.Always(kTop, {200, kAnswer});
  TestSupport::GameFixture game;
  // The address is replaced before the scene loads, because the clients in the scene are set up
  // during the load.
  LeaderboardSettings::SetBaseOverride(service.Base());
  game.prefs.SetInt("BestScore_CLASSIC", 40);
  ASSERT_TRUE(game.Load(Scenes::MenuScene::kName));
  Settle(game);

  // The player is named and registered once, with the best played before, so the player is on the
  // leaderboard once and with that score.
  const auto creations = service.RequestsTo(kPlayer);
  ASSERT_EQ(creations.size(), 1u);
  const std::string name = creations[0].Field("name");
  EXPECT_TRUE(std::regex_match(name, std::regex("Player-[0-9]{1,4}"))) << name;
  EXPECT_EQ(creations[0].Names(), (std::vector<std::string>{"id", "name", "score", "aid", "token", "create_key"}));
  // The id -1 asks for a new player. The score is the stored best of 40, and the avatar is 0
  // because none has been chosen.
  EXPECT_EQ((std::vector{creations[0].Field("id"), creations[0].Field("score"), creations[0].Field("aid")}),
            (std::vector<std::string>{"-1", "40", "0"}));
  EXPECT_EQ(game.prefs.GetInt("playerID", 0), 57);
  EXPECT_EQ(game.prefs.GetInt("BestScore_CLASSIC", -1), 40);
  const auto fetches = service.RequestsTo(kTop);
  ASSERT_EQ(fetches.size(), 2u) << "the profile's fetch and the kept client's";
  // Both fetches carry the new id, so neither client may ask for the list before the registration
  // is answered.
  for (const auto& f : fetches) EXPECT_EQ(f.Field("id"), "57");
  EXPECT_EQ(game.prefs.GetString("playerName", ""), "Player-9");
  EXPECT_EQ(game.prefs.GetInt("avatarID", 0), 5);

  GetFromDatabase* kept = GetFromDatabase::instance.get();
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(kept->leaderBoardData.users.size(), 2u);
  EXPECT_EQ(kept->leaderBoardData.player.id, 57) << "the leaderboard popup has the player's own row";
  ASSERT_TRUE(game.Load(Scenes::MainScene::kName));
  Settle(game);
  // Comparing the pointers shows that it is the same client, still holding its two users, and not
  // a new one that fetched an equal list.
  EXPECT_EQ(GetFromDatabase::instance.get(), kept) << "the kept client survives the load; the scene's copy gives way";
  EXPECT_EQ(kept->leaderBoardData.users.size(), 2u);
  EXPECT_TRUE(UserProfileManager::Exists());
  EXPECT_EQ(service.RequestsTo(kPlayer).size(), 1u) << "a registered player does not register again";
}

#ifdef BP_GAME_BINARY
TEST(LeaderboardClientScenes, TheDriverAnswersTheClientsRecordTheStoredProfileAndTheRequestsInFlight) {
  FakeHttpService service;
  service.Always(kPlayer, {200, "{\"new_id\":57}"});
  service.Always(kTop, {200, kAnswer});
  Engine::Testing::TempDir dir;
  // The preferences go into a new temporary folder, so the program finds no stored player and goes
  // through a first run.
  TestSupport::GameProcess game(BP_GAME_BINARY, {"--headless", "--automation", "--scene", "Main Menu", "--prefs",
                                                 dir.File("prefs.db"), "--leaderboard", service.Base()});
  const Json answer = game.Ask({{"cmd", "leaderboard"}, {"wait", 3000}});
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_EQ(answer["client"], true);
  EXPECT_EQ(answer["inFlight"], 0);
  EXPECT_GT(answer["frames"].get<int>(), 0);
  EXPECT_EQ(answer["id"], 57);
  EXPECT_EQ(answer["name"], "Player-9");
  EXPECT_EQ(answer["avatar"], 5);
  ASSERT_EQ(answer["users"].size(), 2u);
  // The row comes back just as the service sent it, under the same field names.
  EXPECT_EQ(answer["users"][0], Json::parse(kAnswer)["users"][0]);
  EXPECT_EQ(answer["player"]["_id_tmp"], 57);
  // The service sent this score as the text "0" and the driver answers the number 0, so it reports
  // the parsed record and not the raw answer.
  EXPECT_EQ(answer["player"]["score_tmp"], 0);

  // A negative wait is refused in the answer, but the program goes on running and still ends with
  // code 0.
  const Json bad = game.Ask({{"cmd", "leaderboard"}, {"wait", -1}});
  EXPECT_EQ(bad["ok"], false);
  EXPECT_EQ(game.Quit(), 0);
}

TEST(LeaderboardClientScenes, TheOptionRefusesABaseThatIsNotASchemeAndAHost) {
  // The first has no scheme, the second has a path after the host, and the third has a scheme
  // other than HTTP. All must end the program with code 2.
  for (const char* base : {"127.0.0.1:9", "http://host/path", "ftp://host"}) {
    TestSupport::GameProcess game(BP_GAME_BINARY, {"--headless", "--frames", "1", "--leaderboard", base});
    EXPECT_EQ(game.Quit(), 2) << base;
  }
}
#endif

}  // namespace
}  // namespace Project::Game
