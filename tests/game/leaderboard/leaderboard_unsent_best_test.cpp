// What the leaderboard client does so that the service ends up with the player's best and name: a name
// typed before the player has an id goes with the registration, a best the service did not take is kept
// and sent again, and a rename the service refuses is not kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/user_profile_manager.h"
#include "tests/game/leaderboard/leaderboard_client_fixture.h"

namespace Project::Game {
namespace {
using TestSupport::FakeHttpService;
using TestSupport::QueryForm;
using TestSupport::UpdateForm;
using World = TestSupport::LeaderboardClientWorld;
using Form = std::vector<std::pair<std::string, std::string>>;
using Forms = std::vector<Form>;

// The two paths keep the requests apart: kTop answers the list fetches and kPlayer takes
// registrations, scores and renames, so each kind can be counted by itself.
const char* kTop = World::kTop;
const char* kPlayer = World::kPlayer;
const char* kUnsent = "unsentBestScore";

// Gives the player an id, so a client that starts afterwards does not register. Call it before
// adding clients. The values return in the expected forms as id 12, name Ann and avatar 4, and the
// stored best of 300 lies below every score submitted for this player.
void StoreRegisteredPlayer(World& w) {
  w.prefs().SetInt("playerID", 12);
  w.prefs().SetString("playerName", "Ann");
  w.prefs().SetInt("avatarID", 4);
  w.prefs().SetInt("BestScore_CLASSIC", 300);
}

std::optional<int> Unsent(World& w) {
  // A missing key means that no best is waiting. Reading it with the default 0 would make that
  // look the same as a stored best of 0.
  if (!w.prefs().HasKey(kUnsent)) return std::nullopt;
  return w.prefs().GetInt(kUnsent, 0);
}

TEST(LeaderboardRegistration, ANameTypedDuringTheRegistrationIsKeptAndSentAfterIt) {
  for (bool fromProfile : {true, false}) {
    SCOPED_TRACE(fromProfile ? "profile popup" : "leaderboard popup");
    World w;
    w.prefs().SetInt("BestScore_CLASSIC", 80);
    // The third value delays the answer, so the two frames stepped below leave the registration
    // sent but unanswered when the new name is typed.
    w.service.Next(kPlayer, {200, "{\"new_id\":57}", 0.4});
    w.service.Always(kPlayer, {200, "{}"});
    w.service.Always(kTop, {200, "{\"users\":[]}"});
    GetFromDatabase& kept = w.Add<GetFromDatabase>();
    UserProfileManager& profile = w.Add<UserProfileManager>();
    w.game.rt.StepFrames(2);
    // The default name made for the registration. It has to be read before the rename overwrites
    // it, because the first form is expected to carry it.
    const std::string first = w.prefs().GetString("playerName", "");
    std::optional<RenameOutcome> outcome;
    auto heard = [&](RenameOutcome o) { outcome = o; };
    if (fromProfile) profile.RenameCurrentUserFunction("Cara", heard);
    else w.AddCaller().StartRoutine(kept.RenameCurrentUser(0, "Cara", heard));
    // The outcome is heard before the registration is answered, so acceptance here means stored
    // locally. The service gets Cara in a second write, once id 57 is known.
    EXPECT_EQ(outcome, RenameOutcome::Accepted) << "kept on the device at once";
    EXPECT_EQ(w.prefs().GetString("playerName", ""), "Cara");
    w.Settle();
    EXPECT_EQ(w.Forms(kPlayer), (Forms{UpdateForm("-1", first, "80", "0"), UpdateForm("57", "Cara", "80", "0")}));
    EXPECT_EQ(w.prefs().GetString("playerName", ""), "Cara");
  }
}

// A registered player with a kept client; submissions are made as the scoring flow makes them, from a
// component of the game scene.
struct Submitting {
  World w;
  GetFromDatabase* client = nullptr;
  // The start of a registered player writes nothing to kPlayer, so firstAnswer is still unused
  // after the settle and goes to the first Submit. Answers a test adds with Next come after it,
  // and then the standing 200 applies.
  explicit Submitting(const FakeHttpService::Answer& firstAnswer) {
    StoreRegisteredPlayer(w);
    w.service.Always(kTop, {200, "{\"users\":[]}"});
    w.service.Next(kPlayer, firstAnswer);
    w.service.Always(kPlayer, {200, "{\"id\":12,\"score\":700}"});
    client = &w.Add<GetFromDatabase>();
    w.Settle();
  }
  // This starts the routine and returns. The caller has to step or settle the world before looking
  // at what was sent or stored.
  void Submit(int score) { w.AddCaller().StartRoutine(client->UpdateCurrentUserScore(score)); }
  // Counts requests that reached the fake service, so an attempt against a dead address leaves it
  // unchanged.
  std::size_t Sent() const { return w.service.RequestsTo(kPlayer).size(); }
  // Real requests take real time: step a second of frames, then let what went out come back.
  void Seconds(double s) {
    w.game.Seconds(s);
    w.Settle();
  }
};

TEST(LeaderboardUnsentBest, AFailedSubmissionIsKeptAndSentAgainWithAGrowingWait) {
  const struct {
    const char* what;
    FakeHttpService::Answer answer;
  } failures[] = {
      {"server error", {500, "{\"error\":\"db\"}"}},
      {"unavailable", {503, ""}},
      {"too many writes", {429, "{\"error\":\"slow down\"}"}},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.what);
    Submitting s(f.answer);
    s.w.service.Next(kPlayer, f.answer);  // the first retry fails the same way
    s.Submit(700);
    s.w.Settle();
    ASSERT_EQ(s.Sent(), 1u);
    EXPECT_EQ(Unsent(s.w), 700) << "kept in the store, so a quit does not lose it";
    // Taken after the first failure, so the count at the end shows that neither failed attempt led
    // to a list fetch and the successful one led to exactly one.
    const std::size_t fetches = s.w.Forms(kTop).size();
    s.Seconds(GetFromDatabase::kFirstRetrySeconds - 0.5);
    EXPECT_EQ(s.Sent(), 1u) << "not before the wait";
    s.Seconds(1.0);
    EXPECT_EQ(s.Sent(), 2u) << "sent again after the first wait";
    s.Seconds(2 * GetFromDatabase::kFirstRetrySeconds - 1.0);
    EXPECT_EQ(s.Sent(), 2u) << "the second wait is longer";
    s.Seconds(1.5);
    ASSERT_EQ(s.Sent(), 3u);
    EXPECT_EQ(s.w.Forms(kPlayer).back(), UpdateForm("12", "Ann", "700", "4"));
    EXPECT_FALSE(Unsent(s.w)) << "taken at last";
    EXPECT_EQ(s.w.Forms(kTop).size(), fetches + 1) << "then the list is fetched";
    s.Seconds(10);
    EXPECT_EQ(s.Sent(), 3u) << "nothing more to send";
  }
}

TEST(LeaderboardUnsentBest, ABestThatFindsNoServiceIsSentOnceTheServiceIsBack) {
  Submitting s({200, "{}"});
  const std::string live = s.client->dataCreateURL;
  // The address is changed on the running client, so the submission fails without any HTTP status.
  // That has to count as not taken, just like a 503.
  s.client->dataCreateURL = FakeHttpService::DeadBase() + kPlayer;
  s.Submit(700);
  s.w.Settle();
  EXPECT_EQ(s.Sent(), 0u);
  EXPECT_EQ(Unsent(s.w), 700);
  s.client->dataCreateURL = live;  // the network is back
  s.Seconds(GetFromDatabase::kFirstRetrySeconds + 0.5);
  ASSERT_EQ(s.Sent(), 1u);
  EXPECT_EQ(s.w.Forms(kPlayer).back(), UpdateForm("12", "Ann", "700", "4"));
  EXPECT_FALSE(Unsent(s.w));
}

// Two different values show that the wait follows the header and is not a fixed length. For 30 the
// checks fall at about 29 seconds, with nothing sent, and 31 seconds, with the retry out.
TEST(LeaderboardUnsentBest, ARetryAfterIsObeyed) {
  for (const char* retryAfter : {"30", "45"}) {
    SCOPED_TRACE(retryAfter);
    Submitting s({429, "{\"error\":\"too many writes\"}"});
    s.w.service.RetryAfter(kPlayer, retryAfter);
    s.Submit(700);
    s.w.Settle();
    ASSERT_EQ(s.Sent(), 1u);
    const double asked = std::stod(retryAfter);
    s.Seconds(asked - 1);
    EXPECT_EQ(s.Sent(), 1u) << "not before the service said";
    s.Seconds(2);
    EXPECT_EQ(s.Sent(), 2u);
    EXPECT_FALSE(Unsent(s.w));
  }
}

// The waiting best is the highest submitted: 700 is stored, 900 replaces it and 650 leaves it
// alone. While a retry is pending a new submission sends nothing itself, so one request later
// delivers 900.
TEST(LeaderboardUnsentBest, ANewerBestReplacesTheUnsentOneAndALowerOneDoesNot) {
  Submitting s({503, ""});
  s.Submit(700);
  s.w.Settle();
  s.Submit(900);  // a better game meanwhile
  s.Submit(650);  // a lower best of another mode
  s.w.Settle();
  EXPECT_EQ(s.Sent(), 1u) << "the newer best waits for the same retry";
  EXPECT_EQ(Unsent(s.w), 900);
  s.Seconds(GetFromDatabase::kFirstRetrySeconds + 0.5);
  ASSERT_EQ(s.Sent(), 2u);
  EXPECT_EQ(s.w.Forms(kPlayer).back(), UpdateForm("12", "Ann", "900", "4"));
  EXPECT_FALSE(Unsent(s.w));
}

TEST(LeaderboardUnsentBest, AnUnsentBestOfAnEarlierRunIsSentAtTheNextStart) {
  World w;
  StoreRegisteredPlayer(w);
  w.service.Always(kTop, {200, "{\"users\":[]}"});
  // A standing failure, so no attempt of the first client can succeed before it is destroyed and
  // the best must come through in the store.
  w.service.Always(kPlayer, {503, ""});
  GetFromDatabase* first = &w.Add<GetFromDatabase>();
  w.Settle();
  w.AddCaller().StartRoutine(first->UpdateCurrentUserScore(800));
  w.Settle();
  ASSERT_EQ(Unsent(w), 800);
  first->object().Destroy();  // the game is closed during the wait
  w.game.rt.StepFrames(1);
  EXPECT_EQ(Unsent(w), 800) << "the quit keeps it";

  w.service.Always(kPlayer, {200, "{}"});
  w.Add<GetFromDatabase>();  // the next start
  w.Settle();
  const Forms sent = w.Forms(kPlayer);
  // One failed attempt from the first client and one from the second. The new client sends the
  // stored best at its start without a new submission and without sitting out the old wait.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back(), UpdateForm("12", "Ann", "800", "4"));
  EXPECT_FALSE(Unsent(w));
}

TEST(LeaderboardUnsentBest, TheSubmissionOutlivesTheSceneThatMadeIt) {
  // The answer is delayed so that the caller can be destroyed before it arrives. Clearing the
  // stored best and fetching the list must then not depend on the object that started the routine.
  Submitting s({200, "{}", 0.3});
  TestSupport::Caller& caller = s.w.AddCaller();
  caller.StartRoutine(s.client->UpdateCurrentUserScore(700));
  const std::size_t fetches = s.w.Forms(kTop).size();
  caller.object().Destroy();  // the game scene ends while the submission is on its way
  s.w.Settle();
  EXPECT_EQ(s.Sent(), 1u);
  EXPECT_FALSE(Unsent(s.w));
  EXPECT_EQ(s.w.Forms(kTop).size(), fetches + 1);
}

// These statuses are final for a player with an id, unlike 429, 500 and 503, which keep the best
// for a retry. Stepping past the longest retry wait shows that no resend was scheduled.
TEST(LeaderboardUnsentBest, ARefusedSubmissionIsNotSentAgain) {
  for (int status : {400, 401, 404}) {
    SCOPED_TRACE(status);
    Submitting s({status, "{\"error\":\"no\"}"});
    s.Submit(700);
    s.Seconds(GetFromDatabase::kLongestRetrySeconds + 1);
    EXPECT_EQ(s.Sent(), 1u);
    EXPECT_FALSE(Unsent(s.w));
  }
}

// A 404 normally drops the best, but here it answers a write made without a valid id, so 900 has
// to stay. The next registration then sends 900, the higher of the unsent best and the stored 300,
// and clears the unsent one.
TEST(LeaderboardUnsentBest, WithoutAnIdARefusedBestWaitsForTheRegistration) {
  World w;
  w.prefs().SetString("playerName", "Ann");
  w.prefs().SetInt("BestScore_CLASSIC", 300);
  w.service.Next(kPlayer, {500, "{}"});  // the first registration fails
  w.service.Next(kPlayer, {404, "{\"error\":\"no player has this id\"}"});  // a best sent with id 0
  w.service.Always(kPlayer, {200, "{\"new_id\":57}"});
  w.service.Always(kTop, {200, "{\"users\":[]}"});
  GetFromDatabase& client = w.Add<GetFromDatabase>();
  w.Settle();
  w.AddCaller().StartRoutine(client.UpdateCurrentUserScore(900));
  w.Settle();
  EXPECT_EQ(Unsent(w), 900) << "kept for the registration";
  // A failed registration must not use up the one attempt: calling this again while there is still
  // no id sends a new request.
  client.RegisterOnce();  // the next scene start
  w.Settle();
  const Forms sent = w.Forms(kPlayer);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent.back(), UpdateForm("-1", "Ann", "900", "0"));
  EXPECT_FALSE(Unsent(w));
  EXPECT_EQ(w.prefs().GetInt("playerID", 0), 57);
}

// A rename is stored only when the service accepts it. Both a refusal and a failure to reach the
// service leave Ann in place, and the outcome tells the popup which of the two happened. Unlike a
// best, the name is not kept for a later try.
TEST(LeaderboardRename, ARefusedRenameKeepsTheStoredNameAndSaysSo) {
  const struct {
    const char* what;
    FakeHttpService::Answer answer;
    RenameOutcome outcome;
  } cases[] = {
      {"taken", {200, "{}"}, RenameOutcome::Accepted},
      {"a name the service does not take", {400, "{\"error\":\"name must be printable text\"}"}, RenameOutcome::Refused},
      {"service down", {503, ""}, RenameOutcome::NotReached},
  };
  for (bool fromProfile : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (fromProfile ? " / profile" : " / leaderboard"));
      World w;
      StoreRegisteredPlayer(w);
      w.service.Always(kTop, {200, "{\"users\":[{\"u_rank\":1,\"_id_tmp\":12,\"name_tmp\":\"Ann\",\"score_tmp\":300,"
                                   "\"avatar_tmp\":4}],\"player\":{\"u_rank\":1,\"_id_tmp\":12,\"name_tmp\":\"Ann\"}}"});
      GetFromDatabase& kept = w.Add<GetFromDatabase>();
      UserProfileManager& profile = w.Add<UserProfileManager>();
      w.Settle();
      w.service.Always(kTop, {503, ""});  // no fetch helps after the rename: what is shown comes from the answer
      w.service.Next(kPlayer, c.answer);
      std::optional<RenameOutcome> outcome;
      // The outcome stays empty until the callback runs, so the comparison below also fails if a
      // client never reports back.
      auto heard = [&](RenameOutcome o) { outcome = o; };
      if (fromProfile) profile.RenameCurrentUserFunction("Bo Ek", heard);
      else w.AddCaller().StartRoutine(kept.RenameCurrentUser(12, "Bo Ek", heard));
      w.Settle();
      EXPECT_EQ(outcome, c.outcome);
      const bool taken = c.outcome == RenameOutcome::Accepted;
      EXPECT_EQ(w.prefs().GetString("playerName", ""), taken ? "Bo Ek" : "Ann");
      ASSERT_EQ(kept.leaderBoardData.users.size(), 1u);
      // The profile manager's rename has to show up here too, in the list held by the other
      // client, so the two must share the result within the scene.
      EXPECT_EQ(kept.leaderBoardData.users[0].name, taken ? "Bo Ek" : "Ann") << "the list shows it at once";
    }
  }
}

}  // namespace
}  // namespace Project::Game
