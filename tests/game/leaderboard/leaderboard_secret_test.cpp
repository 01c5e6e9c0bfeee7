// The player's secret on the service, as both clients keep it: the registration stores the secret its
// answer carries (never logging it) and every later write sends it after the token; without a secret a
// write carries the install's create key instead, made once, and a claim's answer gives the secret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "game/leaderboard/user_profile_manager.h"
#include "tests/game/leaderboard/leaderboard_client_fixture.h"

namespace Project::Game {
namespace {
using TestSupport::UpdateFormWith;
using World = TestSupport::LeaderboardClientWorld;
using Form = std::vector<std::pair<std::string, std::string>>;
using Forms = std::vector<Form>;

const char* kTop = World::kTop;
const char* kPlayer = World::kPlayer;
// The r in this value and the m in kClaimed are not hex digits, while the create key is checked
// below to be hex throughout, so neither secret can pass for a create key in a form or a log line.
const std::string kSecret = "5ecre7000000000000000000000000a1";
const std::string kClaimed = "c1a1m3d00000000000000000000000b2";

// Every log line since the last call, joined.
std::string LogText() {
  std::string text;
  for (const std::string& line : Engine::Log::TakeLines()) text += line + "\n";
  return text;
}

enum class Clients { Both, KeptOnly, ProfileOnly };

TEST(LeaderboardSecret, TheRegistrationStoresTheSecretAndEveryWriteSendsIt) {
  // With both clients present the registration must still go out once and both must use the same
  // stored secret. With one client alone, that client has to register and keep the secret by
  // itself.
  for (Clients clients : {Clients::Both, Clients::KeptOnly, Clients::ProfileOnly}) {
    SCOPED_TRACE(static_cast<int>(clients));
    World w;
    // Logging is forced on so that the later searches for the secret and the key look through real
    // output. Without it an empty log would pass them.
    Engine::Log::SetForcedOn(true);
    // Throws away lines left from earlier rounds, so the search at the end covers this round's
    // world.
    LogText();
    w.prefs().SetString("playerName", "Ann");
    w.service.Next(kPlayer, {200, "{\"new_id\":57,\"secret\":\"" + kSecret + "\"}"});
    // The standing answer carries no secret. The writes after the registration still have to send
    // kSecret, so an ordinary write's answer must leave the stored secret in place.
    w.service.Always(kPlayer, {200, "{\"id\":57,\"score\":0}"});
    w.service.Always(kTop, {200, "{\"users\":[]}"});
    // A client left out of the scene is a null pointer, which skips its two writes below and
    // lowers the expected request count.
    GetFromDatabase* kept = clients != Clients::ProfileOnly ? &w.Add<GetFromDatabase>() : nullptr;
    UserProfileManager* profile = clients != Clients::KeptOnly ? &w.Add<UserProfileManager>() : nullptr;
    w.Settle();
    const std::string key = w.prefs().GetString(LeaderboardWire::kCreateKeyKey, "");
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    EXPECT_EQ(w.prefs().GetInt("playerID", 0), 57);
    EXPECT_EQ(w.prefs().GetString(LeaderboardWire::kSecretKey, ""), kSecret);
    // Each client's writes after the registration.
    if (kept) {
      // Each write is settled before the next starts, so the requests arrive one at a time, each
      // after the answer to the one before.
      w.AddCaller().StartRoutine(kept->UpdateCurrentUserScore(40));
      w.Settle();
      w.AddCaller().StartRoutine(kept->RenameCurrentUser(57, "Ann B"));
      w.Settle();
    }
    if (profile) {
      profile->RenameCurrentUserFunction("Ann C");
      w.Settle();
      profile->ChangeUserAvatarFunction(3);
      w.Settle();
    }
    const Forms sent = w.Forms(kPlayer);
    // One registration plus two writes for each client present: 1 + 2 + 2 = 5 with both, 1 + 2 = 3
    // with either alone.
    ASSERT_EQ(sent.size(), 1u + (kept ? 2 : 0) + (profile ? 2 : 0));
    EXPECT_EQ(sent[0], UpdateFormWith("-1", "Ann", "0", "0", "create_key", key));
    for (std::size_t i = 1; i < sent.size(); ++i) {
      // The token is the fifth field and the secret the sixth and last. A create_key sent beside
      // the secret would make seven fields and fail here.
      ASSERT_EQ(sent[i].size(), 6u);
      EXPECT_EQ(sent[i][4].first, "token");
      EXPECT_EQ(sent[i][5], (std::pair<std::string, std::string>{"secret", kSecret})) << i;
    }
    // The secret is in the store and in no log line; the answer that carried it is not logged either.
    const std::string log = LogText();
    EXPECT_EQ(log.find(kSecret), std::string::npos) << log;
    EXPECT_EQ(log.find(key), std::string::npos) << log;
    // Shows that the log was being captured and that the registration is reported by its id, which
    // gives the two absence checks above their meaning.
    EXPECT_NE(log.find("registered as player 57"), std::string::npos) << log;
    Engine::Log::SetForcedOn(false);
  }
}

// The store has an id but no secret, so no registration is due. The first write is identified by
// the create key, its answer brings the secret, and the second write sends that secret in place of
// the key.
TEST(LeaderboardSecret, APlayerFromBeforeSecretsSendsItsCreateKeyAndKeepsTheClaimedSecret) {
  World w;
  w.prefs().SetInt("playerID", 12);
  w.prefs().SetString("playerName", "Old");
  w.service.Always(kTop, {200, "{\"users\":[]}"});
  w.service.Next(kPlayer, {200, "{\"id\":12,\"score\":90,\"secret\":\"" + kClaimed + "\"}"});
  w.service.Always(kPlayer, {200, "{\"id\":12,\"score\":95}"});
  GetFromDatabase& kept = w.Add<GetFromDatabase>();
  w.Settle();
  EXPECT_FALSE(w.prefs().HasKey(LeaderboardWire::kCreateKeyKey)) << "made only when a write needs it";
  // This is the first write of the run, and so the moment the create key comes into being. The
  // start before it only fetched the list.
  w.AddCaller().StartRoutine(kept.UpdateCurrentUserScore(90));
  w.Settle();
  const std::string key = w.prefs().GetString(LeaderboardWire::kCreateKeyKey, "");
  ASSERT_EQ(key.size(), 32u);
  EXPECT_EQ(w.prefs().GetString(LeaderboardWire::kSecretKey, ""), kClaimed);
  w.AddCaller().StartRoutine(kept.UpdateCurrentUserScore(95));
  w.Settle();
  EXPECT_EQ(w.Forms(kPlayer), (Forms{UpdateFormWith("12", "Old", "90", "0", "create_key", key),
                                     UpdateFormWith("12", "Old", "95", "0", "secret", kClaimed)}));
  // The key stays the install's: made once.
  EXPECT_EQ(LeaderboardWire::CreateKey(), key);
}

TEST(LeaderboardSecret, AnswersWithoutAUsableSecretStoreNone) {
  // Every answer has a usable new_id, so the registration itself succeeds as player 57 in each
  // case and the secret is the one thing turned down.
  const struct {
    const char* what;
    std::string answer;
  } cases[] = {
      {"no secret", "{\"new_id\":57}"},
      {"a number", "{\"new_id\":57,\"secret\":5}"},
      {"too short", "{\"new_id\":57,\"secret\":\"abc\"}"},
      {"not a token's characters", "{\"new_id\":57,\"secret\":\"0123456789abcdef&id=1\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    // The store holds a secret but no id, so the client registers anew. The old secret has to go
    // even when the answer offers no replacement, or later writes for player 57 would send a
    // secret that was not issued for that id.
    w.prefs().SetString(LeaderboardWire::kSecretKey, "left-from-an-old-install-0000000");
    w.service.Always(kPlayer, {200, c.answer});
    w.service.Always(kTop, {200, "{\"users\":[]}"});
    w.Add<GetFromDatabase>();
    w.Settle();
    EXPECT_EQ(w.prefs().GetInt("playerID", 0), 57);
    EXPECT_FALSE(w.prefs().HasKey(LeaderboardWire::kSecretKey));  // the next write claims one with the key
  }
}

// The four answers are used in order: 5000000 is refused at registration, 0 is accepted and gives
// id 57, 5000000 is refused again as an update, and the later resend is taken. Both registration
// attempts carry the same create key.
TEST(LeaderboardSecret, AFirstScoreTheServiceWillNotTakeRegistersAtZeroAndSendsTheBestLater) {
  World w;
  w.prefs().SetString("playerName", "Ann");
  w.prefs().SetInt("BestScore_CLASSIC", 5000000);
  w.service.Next(kPlayer, {422, "{\"error\":\"a new player's score may be at most 1000000\"}"});
  w.service.Next(kPlayer, {200, "{\"new_id\":57,\"secret\":\"" + kSecret + "\"}"});
  w.service.Next(kPlayer, {422, "{\"error\":\"the score rose faster than this service allows\"}"});
  w.service.Always(kPlayer, {200, "{\"id\":57,\"score\":5000000}"});
  w.service.Always(kTop, {200, "{\"users\":[]}"});
  w.Add<GetFromDatabase>();
  w.Settle();
  const std::string key = w.prefs().GetString(LeaderboardWire::kCreateKeyKey, "");
  Forms sent = w.Forms(kPlayer);
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0], UpdateFormWith("-1", "Ann", "5000000", "0", "create_key", key));
  EXPECT_EQ(sent[1], UpdateFormWith("-1", "Ann", "0", "0", "create_key", key));
  EXPECT_EQ(sent[2], UpdateFormWith("57", "Ann", "5000000", "0", "secret", kSecret));
  EXPECT_EQ(w.prefs().GetInt("unsentBestScore", 0), 5000000) << "refused for now: kept for the next send";
  // The refusal says "not yet": the best goes again after the wait, and is then taken.
  TestSupport::StepUntil(w.game.rt, [&] { return w.Forms(kPlayer).size() == 4; }, 20000);
  w.Settle();
  // The earlier copy of the forms does not grow with new requests, so the list is read again to
  // see the fourth.
  sent = w.Forms(kPlayer);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3], UpdateFormWith("57", "Ann", "5000000", "0", "secret", kSecret));
  EXPECT_FALSE(w.prefs().HasKey("unsentBestScore"));
}

}  // namespace
}  // namespace Project::Game
