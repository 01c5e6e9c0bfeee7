// The registration as a first run meets it: it carries the best and name stored on the device, keeps
// both, and happens once however many scenes start while it is on its way.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/user_profile_manager.h"
#include "tests/game/leaderboard/leaderboard_client_fixture.h"

namespace Project::Game {
namespace {
using TestSupport::QueryForm;
using TestSupport::UpdateForm;
using World = TestSupport::LeaderboardClientWorld;
using Form = std::vector<std::pair<std::string, std::string>>;
using Forms = std::vector<Form>;

const char* kTop = World::kTop;
const char* kPlayer = World::kPlayer;
const char* kUnsent = "unsentBestScore";

std::optional<int> Unsent(World& w) {
  if (!w.prefs().HasKey(kUnsent)) return std::nullopt;
  return w.prefs().GetInt(kUnsent, 0);
}

// Which clients the scene holds: the kept client and the profile, or one of them alone.
enum class Clients { Both, KeptOnly, ProfileOnly };

void AddClients(World& w, Clients clients) {
  if (clients != Clients::ProfileOnly) w.Add<GetFromDatabase>();
  if (clients != Clients::KeptOnly) w.Add<UserProfileManager>();
}

TEST(LeaderboardRegistration, ItCarriesTheStoredNameAndBestAndKeepsBoth) {
  const struct {
    const char* what;
    std::optional<std::string> name;  // stored before the first start
    int best;                         // the classic best played before the service was reached
    std::optional<int> unsent;        // a best an earlier run could not send
    const char* score;                // what the registration sends
  } cases[] = {
      {"a named player with a best", "Ann", 300, std::nullopt, "300"},
      {"no name yet: a default is made and kept", std::nullopt, 120, std::nullopt, "120"},
      {"a best that never reached the service counts too", "Bo", 100, 450, "450"},
      {"a fresh install", std::nullopt, 0, std::nullopt, "0"},
  };
  for (Clients clients : {Clients::Both, Clients::KeptOnly, Clients::ProfileOnly}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " / clients " + std::to_string(static_cast<int>(clients)));
      if (clients == Clients::ProfileOnly && c.unsent) continue;  // only the kept client keeps unsent bests
      World w;
      if (c.name) w.prefs().SetString("playerName", *c.name);
      w.prefs().SetInt("BestScore_CLASSIC", c.best);
      if (c.unsent) w.prefs().SetInt(kUnsent, *c.unsent);
      w.service.Always(kPlayer, {200, "{\"new_id\":57}"});
      w.service.Always(kTop, {200, "{\"users\":[]}"});
      AddClients(w, clients);
      w.Settle();

      const auto creations = w.service.RequestsTo(kPlayer);
      ASSERT_EQ(creations.size(), 1u);
      const std::string name = creations[0].Field("name");
      if (c.name) EXPECT_EQ(name, *c.name);
      else EXPECT_TRUE(std::regex_match(name, std::regex("Player-(0|[1-9][0-9]{0,3})"))) << name;
      EXPECT_EQ(creations[0].fields, UpdateForm("-1", name, c.score, "0"));
      EXPECT_EQ(w.prefs().GetString("playerName", ""), name) << "the name registered is the one stored";
      EXPECT_EQ(w.prefs().GetInt("playerID", 0), 57);
      EXPECT_EQ(w.prefs().GetInt("BestScore_CLASSIC", -1), c.best) << "the best is never reset";
      EXPECT_FALSE(Unsent(w)) << "the registration took the unsent best along";
      EXPECT_EQ(w.Forms(kTop).back(), QueryForm("57"));
    }
  }
}

TEST(LeaderboardRegistration, SceneStartsDuringTheRegistrationKeepTheNameAndRegisterOnce) {
  World w;
  w.service.Next(kPlayer, {200, "{\"new_id\":57}", 0.5});
  w.service.Always(kPlayer, {200, "{}"});
  w.service.Always(kTop, {200, "{\"users\":[]}"});
  w.Add<GetFromDatabase>();
  Engine::Object* profile = &w.Add<UserProfileManager>().object();
  w.game.rt.StepFrames(2);
  const std::string first = w.prefs().GetString("playerName", "");
  ASSERT_FALSE(first.empty());
  // Each scene start brings a new profile manager; the registration is still waiting for its answer.
  for (int start = 0; start < 3; ++start) {
    profile->Destroy();
    w.game.rt.StepFrames(1);
    profile = &w.Add<UserProfileManager>().object();
    w.game.rt.StepFrames(2);
    EXPECT_EQ(w.prefs().GetString("playerName", ""), first) << "scene start " << start;
  }
  w.Settle();
  EXPECT_EQ(w.Forms(kPlayer), (Forms{UpdateForm("-1", first, "0", "0")})) << "one player on the service";
  EXPECT_EQ(w.prefs().GetInt("playerID", 0), 57);
  EXPECT_EQ(w.prefs().GetString("playerName", ""), first);
}

}  // namespace
}  // namespace Project::Game
