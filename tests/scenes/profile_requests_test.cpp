// What the profile and the leaderboard popups send to the leaderboard service, on a service of the
// test's own on loopback: every tap on an avatar sends its number, the chosen one again too; a rename
// with a name sends it, an empty one sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/input_field.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/leader_board.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/screens/application_status.h"
#include "game/screens/stack_manager.h"
#include "services/http/http_client.h"
#include "tests/services/http/fake_http_service.h"
#include "tests/services/http/network_frames.h"
#include "tests/support/game_fixture.h"

namespace Scenes {
namespace {
using namespace Project::Game;
using TestSupport::FakeHttpService;

// Runs the menu and the leaderboard popup against a loopback service and checks the requests that
// reach it. The fixture points the client at that service and stores a player before the menu
// loads, then waits until nothing is in flight. The tests count the player requests first, act
// through taps or the board's own methods, settle, and look at what was added after that count.
constexpr const char* kTop = "/leaderboard/top";
constexpr const char* kPlayer = "/leaderboard/player";
// The ranking row and the player entry both carry id 900, the number SetUp stores under playerID,
// so the answer describes the stored player.
const std::string kAnswer =
    R"({"users":[{"u_rank":1,"_id_tmp":900,"name_tmp":"Player-407","score_tmp":40,"avatar_tmp":3}],)"
    R"("player":{"u_rank":1,"_id_tmp":900,"name_tmp":"Player-407","score_tmp":40,"avatar_tmp":3}})";

class ProfileRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    service.Always(kPlayer, {200, "{}"});
    service.Always(kTop, {200, kAnswer});
    // The address, the canned answers and the preferences are in place before Load, so a request
    // made while the menu starts already meets them.
    LeaderboardSettings::SetBaseOverride(service.Base());
    game.prefs.SetInt("playerID", 900);
    game.prefs.SetString("playerName", "Player-407");
    game.prefs.SetInt("avatarID", 3);
    game.prefs.SetInt("BestScore_CLASSIC", 40);
    ASSERT_TRUE(game.Load("Main Menu"));
    Settle();
  }
  // Two frames run first, so a request begun by the last action can show in InFlight before the
  // wait for zero starts.
  void Settle() {
    game.rt.StepFrames(2);
    TestSupport::StepUntil(game.rt, [] { return Services::HttpClient::Instance().InFlight() == 0; });
  }
  // A failed ASSERT here leaves only this helper; the calling test goes on and is marked as
  // failed.
  void Tap(const std::string& path) { ASSERT_TRUE(game.Tap(path)) << path; }
  // The "aid" of every create-or-update request so far.
  std::vector<std::string> AvatarsSent() const {
    std::vector<std::string> sent;
    for (const auto& r : service.RequestsTo(kPlayer)) sent.push_back(r.Field("aid"));
    return sent;
  }

  // Declared before game, so it is destroyed after it and outlives the runtime that talks to it.
  FakeHttpService service;
  TestSupport::GameFixture game;
};

TEST_F(ProfileRequests, EveryTapOnAnAvatarSendsItsNumberTheChosenOneAgainToo) {
  const std::size_t before = service.RequestsTo(kPlayer).size();
  Tap("Canvas/btn-profile");
  game.Seconds(0.5);
  // The repeated 5 matters: if a tap on the chosen avatar were skipped, two requests would follow
  // instead of three.
  for (const char* number : {"5", "5", "11"}) {
    Tap(std::string("Canvas/Profile/WindowContent/Body/Avatars/AvatarCell-") + number);
    Settle();
  }
  const std::vector<std::string> sent = AvatarsSent();
  ASSERT_EQ(sent.size(), before + 3);
  EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()),
            (std::vector<std::string>{"5", "5", "11"}));
  EXPECT_EQ(service.RequestsTo(kPlayer).back().Field("id"), "900");
}

TEST_F(ProfileRequests, TheLeaderboardSendsATypedNameAndNothingForAnEmptyOne) {
  ApplicationStatus::instance->internetApp = true;
  Engine::Object* screen = StackManager::Checked().SpawnUIScreen("LeaderBoard", true);
  ASSERT_NE(screen, nullptr);
  game.rt.StepFrames(2);
  LeaderBoard& board = *screen->GetComponent<LeaderBoard>();
  const std::size_t before = service.RequestsTo(kPlayer).size();
  // Both names go through the same rename and okay steps, so the expected total of before + 1
  // leaves room for the typed name alone.
  for (const std::string typed : {"", "Ada Lovelace"}) {
    board.OnButtonRenamePressed();
    board.playerNameInput->SetText(typed);
    board.OnButtonOkayPressed();
    Settle();
  }
  const auto sent = service.RequestsTo(kPlayer);
  ASSERT_EQ(sent.size(), before + 1) << "the empty name sends nothing";
  EXPECT_EQ(sent.back().Field("name"), "Ada Lovelace");
  EXPECT_EQ(sent.back().Field("id"), "900");
}

}  // namespace
}  // namespace Scenes
