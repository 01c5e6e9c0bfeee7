// The two leaderboard clients against a scripted service on loopback, in the headless game: every
// request's fields in order, what each answer stores and starts, and the failures that store nothing.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/analytics/global_internet.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/user_profile_manager.h"
#include "game/screens/application_status.h"
#include "tests/game/leaderboard/leaderboard_client_fixture.h"

namespace Project::Game {
namespace {
using TestSupport::Caller;
using TestSupport::FakeHttpService;
using TestSupport::LeaderboardClientWorld;
using TestSupport::QueryForm;
using TestSupport::UpdateForm;
using TestSupport::UpdateFormWith;
using World = LeaderboardClientWorld;
using Form = std::vector<std::pair<std::string, std::string>>;
using Forms = std::vector<Form>;

const char* kTop = World::kTop;
const char* kPlayer = World::kPlayer;

// The text is joined without escaping, so a name given here must not contain quotes or
// backslashes. The arguments run rank, id, name, score, avatar, which puts three integers where a
// swap would compile.
std::string Row(int rank, int id, const std::string& name, int score, int avatar) {
  return "{\"u_rank\":" + std::to_string(rank) + ",\"_id_tmp\":" + std::to_string(id) + ",\"name_tmp\":\"" + name +
         "\",\"score_tmp\":" + std::to_string(score) + ",\"avatar_tmp\":" + std::to_string(avatar) + "}";
}

// The names of the events sent, with the button name of button reports ("BUTTON_TRACKING avatar").
std::vector<std::string> Events(World& w) {
  // Lets the reports arrive, then takes them, so a second call returns what was sent in between.
  // When the first parameter holds no text, the event's name stands alone.
  w.game.analytics.Settle(5);
  std::vector<std::string> out;
  for (const auto& e : w.game.analytics.TakeSent().events) {
    std::string first;
    if (!e.parameters.empty())
      if (const auto* text = std::get_if<std::string>(&e.parameters[0].value)) first = " " + *text;
    out.push_back(e.name + first);
  }
  return out;
}

// A registered player: id 12, "Ann", avatar 4, a classic best of 300.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Call this before the first frame of a client: one that finds no stored id registers a new
// player, and that request would upset the counts in these tests.
void StoreRegisteredPlayer(World& w) {
  w.prefs().SetInt("playerID", 12);
  w.prefs().SetString("playerName", "Ann");
  w.prefs().SetInt("avatarID", 4);
  w.prefs().SetInt("BestScore_CLASSIC", 300);
  w.prefs().SetString("createKey", kKey);  // made by its registration
}

TEST(LeaderboardClient, AFirstRunNamesTheProfileRegistersItStoresTheNewIdAndFetchesWithIt) {
  World w;
  w.prefs().SetInt("BestScore_CLASSIC", 300);
  w.service.Always(kPlayer, {200, "{\"new_id\": 57}"});
  w.service.Always(kTop, {200, "{\"users\":[],\"player\":" + Row(9, 57, "Player-1", 0, 0) + "}"});
  UserProfileManager& profile = w.Add<UserProfileManager>();
  w.Settle();

  const std::string name = w.service.RequestsTo(kPlayer).at(0).Field("name");
  // The number has one to four digits and no leading zero: "Player-0" and "Player-9999" match,
  // "Player-012" does not.
  EXPECT_TRUE(std::regex_match(name, std::regex("Player-(0|[1-9][0-9]{0,3})"))) << name;
  // The name is made up at run time, so it is taken from the request itself. The other fields are
  // fixed, and there must be exactly one registration.
  EXPECT_EQ(w.Forms(kPlayer), (Forms{UpdateForm("-1", name, "300", "0")})) << "the best played before registering";
  EXPECT_EQ(w.prefs().GetInt("playerID", 0), 57);
  EXPECT_EQ(w.prefs().GetInt("BestScore_CLASSIC", -1), 300) << "the registration keeps the best";
  EXPECT_EQ(w.Forms(kTop), (Forms{QueryForm("57")}));
  EXPECT_EQ(profile.leaderBoardData.player.id, 57);
  EXPECT_EQ(profile.AvatarID(), -1);
}

TEST(LeaderboardClient, AKeptClientWithoutAProfileManagerRegistersWithTheBestScoreAndKeepsTheId) {
  World w;
  w.prefs().SetString("playerName", "Player-12");
  w.prefs().SetInt("BestScore_CLASSIC", 300);
  // Here the new id arrives as text, where the test above has a number. Both must be stored as an
  // integer.
  w.service.Always(kPlayer, {200, "{\"new_id\": \"58\"}"});
  w.service.Always(kTop, {200, "{\"users\":[]}"});
  w.Add<GetFromDatabase>();
  w.Settle();
  EXPECT_EQ(w.Forms(kPlayer), (Forms{UpdateForm("-1", "Player-12", "300", "0")}));
  EXPECT_EQ(w.prefs().GetInt("playerID", 0), 58) << "the one registration of the run keeps its id";
  EXPECT_EQ(w.Forms(kTop), (Forms{QueryForm("58")}));
  EXPECT_EQ(w.prefs().GetString("playerName", ""), "Player-12") << "an answer without the player's row stores nothing";
}

TEST(LeaderboardClient, AFetchOfThreeUsersReplacesTheListAndStoresThePlayersNameAndAvatar) {
  World w;
  StoreRegisteredPlayer(w);
  w.service.Always(kTop, {200, "{\"users\":[" + Row(1, 5, "Zed", 900, 2) + "," + Row(2, 6, "Yan", 800, 3) + "]}"});
  GetFromDatabase& client = w.Add<GetFromDatabase>();
  w.Settle();
  ASSERT_EQ(client.leaderBoardData.users.size(), 2u);

  // Numbers as numbers or as text, unknown keys anywhere.
  w.service.Always(kTop, {200, R"({"extra":1,"users":[
      {"u_rank":1,"_id_tmp":"31","name_tmp":"Cy","score_tmp":"700","avatar_tmp":1,"flag":true},
      {"u_rank":"2","_id_tmp":32,"name_tmp":"Di","score_tmp":600,"avatar_tmp":"0"},
      {"u_rank":3,"_id_tmp":12,"name_tmp":"Ann B","score_tmp":500,"avatar_tmp":6}],
      "player":{"u_rank":3,"_id_tmp":12,"name_tmp":"Ann B","score_tmp":"500","avatar_tmp":6,"since":"2020"}})"});
  // The routine runs on a component of its own, as when another part of the game asks the kept
  // client for a new list.
  w.AddCaller().StartRoutine(client.GetLeaderBoardDataFromDatabase());
  w.Settle();
  const auto& users = client.leaderBoardData.users;
  ASSERT_EQ(users.size(), 3u);
  EXPECT_EQ((std::vector{users[0].name, users[1].name, users[2].name}), (std::vector<std::string>{"Cy", "Di", "Ann B"}));
  // Text and numbers end up as the same integers: the id "31" becomes 31, the rank "2" becomes 2,
  // the avatar "0" becomes 0 and the score "700" becomes 700.
  EXPECT_EQ((std::vector{users[0].id, users[1].rank, users[1].avatarId, users[0].score}), (std::vector{31, 2, 0, 700}));
  EXPECT_EQ(client.leaderBoardData.player.score, 500);
  EXPECT_EQ(w.prefs().GetString("playerName", ""), "Ann B");
  EXPECT_EQ(w.prefs().GetInt("avatarID", 0), 6);
  // The fetch also passes the player's own score on to the analytics side.
  EXPECT_EQ(GlobalInternet::score(), 500);
  EXPECT_EQ(w.Forms(kTop).back(), QueryForm("12"));
}

TEST(LeaderboardClient, AFetchWithoutPlayerKeepsTheRowAndStoresItsNameAndAvatarAgain) {
  World w;
  StoreRegisteredPlayer(w);
  // The single answer is used by the client's first fetch and gives it a player row. All later
  // fetches get the standing answer, which has none.
  w.service.Next(kTop, {200, "{\"users\":[],\"player\":" + Row(4, 12, "Ann", 300, 4) + "}"});
  w.service.Always(kTop, {200, "{\"users\":[" + Row(1, 5, "Zed", 900, 2) + "]}"});
  GetFromDatabase& client = w.Add<GetFromDatabase>();
  w.Settle();
  // These values appear in neither answer. Finding "Ann" and 4 again afterwards shows that the
  // fetch wrote the kept row back into the preferences, over what was there.
  w.prefs().SetString("playerName", "Typed");
  w.prefs().SetInt("avatarID", 9);
  w.AddCaller().StartRoutine(client.GetLeaderBoardDataFromDatabase());
  w.Settle();
  EXPECT_EQ(client.leaderBoardData.users.size(), 1u);
  EXPECT_EQ(client.leaderBoardData.player.name, "Ann");
  EXPECT_EQ(client.leaderBoardData.player.rank, 4);
  EXPECT_EQ(w.prefs().GetString("playerName", ""), "Ann");
  EXPECT_EQ(w.prefs().GetInt("avatarID", 0), 4);
}

// One create-or-update operation of either client, started as the game starts it.
struct Operation {
  // The start function gets both clients and uses the one it needs. The expected form depends on
  // the values of StoreRegisteredPlayer(), so a change there has to be made here as well.
  const char* what;
  std::function<void(World&, GetFromDatabase&, UserProfileManager&)> start;
  std::vector<std::pair<std::string, std::string>> form;  // for the registered player of StoreRegisteredPlayer
  const char* event;                                      // the analytics report after success, or ""
  std::size_t fetches;  // a fetch by the client that asked; the profile's changes refresh the kept list too
};

// The score submission sends the 0 it is given and not the stored best of 300, while the renames
// and the avatar change send 300. The avatar change sends 7 in place of the stored 4. No secret is
// stored in these tests, so the sixth field is the create key.
std::vector<Operation> Operations() {
  return {
      {"score submission", [](World& w, GetFromDatabase& g, UserProfileManager&) { w.AddCaller().StartRoutine(g.UpdateCurrentUserScore(0)); },
       UpdateFormWith("12", "Ann", "0", "4", "create_key", kKey), "", 1},
      {"leaderboard rename", [](World& w, GetFromDatabase& g, UserProfileManager&) { w.AddCaller().StartRoutine(g.RenameCurrentUser(12, "Ann & Bo")); },
       UpdateFormWith("12", "Ann & Bo", "300", "4", "create_key", kKey), "EVT_RENAME False", 1},
      {"profile rename", [](World&, GetFromDatabase&, UserProfileManager& p) { p.RenameCurrentUserFunction("Bo Ek"); },
       UpdateFormWith("12", "Bo Ek", "300", "4", "create_key", kKey), "", 2},
      {"avatar change", [](World&, GetFromDatabase&, UserProfileManager& p) { p.ChangeUserAvatarFunction(7); },
       UpdateFormWith("12", "Ann", "300", "7", "create_key", kKey), "BUTTON_TRACKING avatar", 2},
  };
}

TEST(LeaderboardClient, EachUpdateSendsItsFieldsInOrderThenFetchesAndReports) {
  for (const Operation& op : Operations()) {
    SCOPED_TRACE(op.what);
    World w;
    StoreRegisteredPlayer(w);
    w.service.Always(kTop, {200, "{\"users\":[]}"});
    w.service.Always(kPlayer, {200, "{}"});
    GetFromDatabase& g = w.Add<GetFromDatabase>();
    UserProfileManager& p = w.Add<UserProfileManager>();
    w.Settle();
    // Both clients fetch when they start, so the count is taken after that has settled and the
    // operation is judged by the increase.
    const std::size_t fetchesBefore = w.Forms(kTop).size();
    // The result is dropped on purpose: the call empties the list of reports from the start, and
    // the later call returns those of the operation.
    Events(w);
    op.start(w, g, p);
    w.Settle();
    EXPECT_EQ(w.Forms(kPlayer), (Forms{op.form}));
    // An avatar change adds two fetches, one by the profile and one by the kept client. A score
    // submission adds one.
    EXPECT_EQ(w.Forms(kTop).size(), fetchesBefore + op.fetches);
    const std::vector<std::string> events = Events(w);
    // An empty event text stands for no report at all, and the comparison then expects an empty
    // list.
    EXPECT_EQ(events, op.event[0] ? std::vector<std::string>{op.event} : std::vector<std::string>{});
  }
}

TEST(LeaderboardClient, AProfileRenameShowsInTheKeptListThatTheLeaderboardPopupReads) {
  World w;
  StoreRegisteredPlayer(w);
  w.service.Always(kTop, {200, "{\"users\":[" + Row(1, 12, "Ann", 300, 4) + "],\"player\":" + Row(1, 12, "Ann", 300, 4) + "}"});
  w.service.Always(kPlayer, {200, "{}"});
  GetFromDatabase& kept = w.Add<GetFromDatabase>();
  UserProfileManager& profile = w.Add<UserProfileManager>();
  w.Settle();
  ASSERT_EQ(kept.leaderBoardData.player.name, "Ann");

  // The answer changes before the rename starts, so the kept client can learn the name "Bo" only
  // from a fetch made after it.
  w.service.Always(kTop, {200, "{\"users\":[" + Row(1, 12, "Bo", 300, 4) + "],\"player\":" + Row(1, 12, "Bo", 300, 4) + "}"});
  profile.RenameCurrentUserFunction("Bo");
  w.Settle();
  EXPECT_EQ(kept.leaderBoardData.player.name, "Bo");
  ASSERT_EQ(kept.leaderBoardData.users.size(), 1u);
  EXPECT_EQ(kept.leaderBoardData.users[0].name, "Bo");
}

TEST(LeaderboardClient, AnUpdateFailingWithAnHttpErrorStoresNothingReportsNothingAndFetchesNothing) {
  for (const int status : {500, 401}) {
    for (const Operation& op : Operations()) {
      // A server error leaves the best to send again (the unsent-best tests); a refusal drops it.
      if (status >= 500 && std::string(op.what) == "score submission") continue;
      SCOPED_TRACE(std::string(op.what) + " " + std::to_string(status));
      World w;
      StoreRegisteredPlayer(w);
      w.service.Always(kTop, {200, "{\"users\":[],\"player\":" + Row(4, 12, "Ann", 300, 4) + "}"});
      w.service.Always(kPlayer, {status, "{\"error\":\"no\"}"});
      GetFromDatabase& g = w.Add<GetFromDatabase>();
      UserProfileManager& p = w.Add<UserProfileManager>();
      w.Settle();
      Events(w);
      // The whole store is copied, not just the name and the avatar, so a key added or changed by
      // a failed update shows up wherever it is.
      const auto before = w.prefs().All();
      const std::size_t fetchesBefore = w.Forms(kTop).size();
      op.start(w, g, p);
      w.Settle();
      EXPECT_EQ(w.Forms(kPlayer).size(), 1u) << "no retry";
      EXPECT_EQ(w.Forms(kTop).size(), fetchesBefore) << "no fetch";
      EXPECT_EQ(Events(w), std::vector<std::string>{});
      const auto after = w.prefs().All();
      // Equal sizes are asserted first because the loop below reads both lists with one index. It
      // also relies on All() listing the keys in the same order both times.
      ASSERT_EQ(after.size(), before.size());
      for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].intValue, before[i].intValue) << after[i].key;
        EXPECT_EQ(after[i].textValue, before[i].textValue) << after[i].key;
      }
    }
  }
}

TEST(LeaderboardClient, AFailedRegistrationStoresNoIdAndFetchesNothing) {
  // The first answer has a valid id but an error status. The others have status 200 and no usable
  // id: no JSON, a wrong key, an id of 0, and an array instead of an object. A good status alone
  // must not store anything.
  const std::vector<FakeHttpService::Answer> answers = {
      {500, "{\"new_id\":57}"}, {200, "not json"}, {200, "{\"id\":57}"}, {200, "{\"new_id\":0}"}, {200, "[57]"}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(std::to_string(answer.status) + " " + answer.body);
    World w;
    w.prefs().SetInt("BestScore_CLASSIC", 300);
    w.service.Always(kPlayer, answer);
    w.Add<UserProfileManager>();
    w.Settle();
    EXPECT_EQ(w.Forms(kPlayer).size(), 1u);
    // HasKey() is asked because a stored 0 and a missing id would look the same through GetInt()
    // with a default of 0.
    EXPECT_FALSE(w.prefs().HasKey("playerID"));
    EXPECT_EQ(w.prefs().GetInt("BestScore_CLASSIC", 0), 300);
    // The fetch waits for a successful registration, so a failed one sends no list request.
    EXPECT_TRUE(w.Forms(kTop).empty());
  }
}

TEST(LeaderboardClient, WithoutAStoredIdUpdatesSendIdZeroAndFetchesIdMinusOne) {
  World w;
  w.prefs().SetString("playerName", "Cy");
  w.service.Always(kPlayer, {200, "{}"});
  w.service.Always(kTop, {200, ""});
  GetFromDatabase& client = w.Add<GetFromDatabase>();
  w.game.rt.StepFrames(1);
  w.Settle();
  // The standing answer holds no new id, so that registration stored none, and the store is still
  // without a player id when the update runs.
  const std::size_t before = w.Forms(kPlayer).size();  // the first frame's registration
  w.AddCaller().StartRoutine(client.UpdateCurrentUserScore(0));
  w.Settle();
  ASSERT_EQ(w.Forms(kPlayer).size(), before + 1);
  // The two requests stand in differently for the missing id: an update sends 0 and a fetch sends
  // -1. With -1 an update would read as a registration.
  EXPECT_EQ(w.Forms(kPlayer).back(), UpdateForm("0", "Cy", "0", "0"));
  EXPECT_EQ(w.Forms(kTop).back(), QueryForm("-1"));
  EXPECT_EQ(w.prefs().GetString("playerName", ""), "Cy") << "an empty answer stores nothing";
}

TEST(LeaderboardClient, TheProfileRenameAllowsTheFocusCallBeforeSendingAndAgainAfterSuccess) {
  for (const int status : {200, 500}) {
    SCOPED_TRACE(status);
    World w;
    StoreRegisteredPlayer(w);
    ApplicationStatus& app = w.game.rt.ActiveScene().CreateObject("ApplicationStatus").AddComponent<ApplicationStatus>();
    w.service.Always(kPlayer, {status, "{}"});
    w.service.Always(kTop, {200, "{\"users\":[]}"});
    UserProfileManager& p = w.Add<UserProfileManager>();
    w.Settle();
    // Cleared by hand before the call, and again below, so that each check sees a new write and
    // not a value left from before.
    app.focusCall = false;
    p.RenameCurrentUserFunction("Bo");
    // No frame has run since the rename was called, so the flag must have been set inside the call
    // itself.
    EXPECT_TRUE(app.focusCall) << "set before the request goes out";
    app.focusCall = false;
    w.Settle();
    // After success the flag is raised a second time. After status 500 it stays as the test left
    // it.
    EXPECT_EQ(app.focusCall, status == 200);
  }
}

TEST(LeaderboardClient, ATransportFailureStoresNothingAndABadAnswerOnlyEmptiesTheList) {
  // The field listKept separates two kinds of failure. When no complete answer arrives, the old
  // list stays; when an answer arrives but cannot be read, the list is emptied. The player's row
  // and the stored values survive both.
  struct Case {
    const char* what;
    FakeHttpService::Answer answer;
    bool deadPort;
    bool listKept;
    int minFramesInFlight;
  };
  // The slow answer comes after 5 seconds, far beyond the 0.4 allowed below. The oversized one has
  // 70000 spaces against a limit of 65536 bytes. In the last case a fractional score spoils the
  // whole answer, so the player "X" beside it is not taken over either.
  const std::vector<Case> cases = {
      {"dead port", {}, true, true, 0},
      {"slow past the timeout", {200, "{\"users\":[]}", 5.0}, false, true, 20},
      {"oversized", {200, "{\"users\":[" + std::string(70000, ' ') + "]}"}, false, true, 0},
      {"garbage", {200, "<html>busy</html>"}, false, false, 0},
      {"wrong shape", {200, "{\"users\":{\"u_rank\":1}}"}, false, false, 0},
      {"wrong type", {200, "{\"users\":[{\"score_tmp\":1.5}],\"player\":{\"name_tmp\":\"X\"}}"}, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    StoreRegisteredPlayer(w);
    w.service.Next(kTop, {200, "{\"users\":[" + Row(1, 5, "Zed", 900, 2) + "],\"player\":" + Row(4, 12, "Ann", 300, 4) + "}"});
    w.service.Always(kTop, c.answer);
    GetFromDatabase& client = w.Add<GetFromDatabase>();
    w.Settle();
    ASSERT_EQ(client.leaderBoardData.users.size(), 1u);
    // Neither value is in the record. A fetch that is read but has no player row would write "Ann"
    // and 4 over them, so their survival shows that nothing was stored at all.
    w.prefs().SetString("playerName", "Typed");
    w.prefs().SetInt("avatarID", 9);

    LeaderboardSettings settings = w.Settings();
    // The short limits are set after the first fetch, which runs with the normal ones and must
    // succeed to give the client a list to lose.
    settings.http = {0.4, 0.4, 65536};
    if (c.deadPort) settings.requestURL = FakeHttpService::DeadBase() + kTop;
    settings.Configure(client);
    w.AddCaller().StartRoutine(client.GetLeaderBoardDataFromDatabase());
    const int frames = w.Settle();
    // The slow case must take at least 20 frames, which shows that the wait does not block the
    // game loop.
    EXPECT_GE(frames, c.minFramesInFlight) << "the game's frames go on while the answer is awaited";
    EXPECT_EQ(client.leaderBoardData.users.size(), c.listKept ? 1u : 0u);
    EXPECT_EQ(client.leaderBoardData.player.name, "Ann");
    EXPECT_EQ(w.prefs().GetString("playerName", ""), "Typed");
    EXPECT_EQ(w.prefs().GetInt("avatarID", 0), 9);
  }
}

TEST(LeaderboardClient, ARequestWhoseOwnerIsDestroyedEndsWithoutHandlingItsAnswer) {
  struct Case {
    // In the submission case the routine runs on the caller, which stays alive while the client
    // that made the request goes. In the registration case the profile runs its own routine.
    const char* what;
    bool destroyCaller;  // else the client itself goes
    bool profile;        // the profile's registration, else a score submission started on a caller
  };
  const std::vector<Case> cases = {
      {"the kept client under a running submission", false, false},
      {"the profile during its registration", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    // The submission needs a stored player, or the client would register first and its request
    // would be the one caught below. The registration case needs the store empty.
    if (!c.profile) StoreRegisteredPlayer(w);
    w.service.Always(kTop, {200, "{\"users\":[]}"});
    // The delay of 0.3 seconds keeps the request open long enough for its owner to be destroyed
    // while the answer is pending.
    w.service.Always(kPlayer, {200, "{\"new_id\":57}", 0.3});
    Caller& caller = w.AddCaller();
    Engine::Component* client = nullptr;
    if (c.profile) {
      client = &w.Add<UserProfileManager>();
    } else {
      GetFromDatabase& g = w.Add<GetFromDatabase>();
      w.Settle();
      caller.StartRoutine(g.UpdateCurrentUserScore(350));
      client = &g;
    }
    const std::size_t fetches = w.Forms(kTop).size();
    // Waits until the service has received the request, so the owner is destroyed after sending
    // and not before.
    TestSupport::StepUntil(w.game.rt, [&] { return !w.service.RequestsTo(kPlayer).empty(); });
    ASSERT_EQ(Services::HttpClient::Instance().InFlight(), 1u);
    (c.destroyCaller ? caller.object() : client->object()).Destroy();
    w.game.rt.StepFrames(1);
    EXPECT_EQ(Services::HttpClient::Instance().InFlight(), 0u) << "the request is released with its routine";
    // The service must have sent all its answers before the last checks, otherwise a late one
    // could still be handled after the test had passed.
    TestSupport::StepUntil(w.game.rt, [&] { return w.service.Answered() >= static_cast<int>(w.service.Requests().size()); });
    w.Settle();
    EXPECT_EQ(w.Forms(kTop).size(), fetches) << "no follow-up";
    // The submission case has an id from its setup, so this check counts for the registration case
    // alone.
    EXPECT_FALSE(w.prefs().HasKey("playerID") && c.profile);
  }
}

TEST(LeaderboardClient, TheTokenTravelsInTheBodyAndNeverReachesTheLog) {
  Engine::Log::SetEnabled(true);
  Engine::Log::Clear();
  World w;
  // Only the first update, the registration, succeeds. The rename after it meets status 500, and
  // fetches after the first one get a body that is not JSON.
  w.service.Next(kPlayer, {200, "{\"new_id\":57}"});
  w.service.Always(kPlayer, {500, "{}"});
  w.service.Next(kTop, {200, "{\"users\":[" + Row(1, 57, "Player-1", 0, 0) + "]}"});
  w.service.Always(kTop, {200, "garbage"});
  UserProfileManager& p = w.Add<UserProfileManager>();
  GetFromDatabase& g = w.Add<GetFromDatabase>();
  w.Settle();
  p.RenameCurrentUserFunction("Bo");
  w.AddCaller().StartRoutine(g.GetLeaderBoardDataFromDatabase());
  LeaderboardSettings dead = w.Settings();
  // A port where nothing listens adds a connection failure to the bad status and the unreadable
  // body, so different log messages are searched for the token.
  dead.requestURL = FakeHttpService::DeadBase() + kTop;
  dead.Configure(g);
  w.AddCaller().StartRoutine(g.GetLeaderBoardDataFromDatabase());
  w.Settle();
  LeaderboardSettings::Parse(R"({"leaderboard":{"token":5,"requestURL":"x"}})", "test settings");

  // The token must be in the form of every request that arrived; a search of the log would mean
  // little if it had not been sent at all.
  for (const auto& r : w.service.Requests()) EXPECT_EQ(r.Field("token"), World::kToken) << r.path;
  const std::vector<std::string> lines = Engine::Log::Lines();
  int leaderboardLines = 0;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(World::kToken), std::string::npos) << line;
    if (line.find("Leaderboard") != std::string::npos) ++leaderboardLines;
  }
  // Without this lower limit the test would also pass with an empty log.
  EXPECT_GE(leaderboardLines, 3) << "the failures were logged, without the token";
}

TEST(LeaderboardClient, PlainHttpToAnotherMachineIsNotSentTheToken) {
  World w;
  StoreRegisteredPlayer(w);
  LeaderboardSettings remote = w.Settings();
  // This address is plain HTTP to a host other than the loopback service the remaining tests use.
  // The request must be refused before it is sent, so after settling nothing is in flight and the
  // list is empty.
  remote.requestURL = "http://leaderboard.example.org:8407/leaderboard/top";
  GetFromDatabase& client = w.Add<GetFromDatabase>(remote);
  w.Settle();
  EXPECT_TRUE(client.leaderBoardData.users.empty());
  EXPECT_EQ(Services::HttpClient::Instance().InFlight(), 0u);
  // The log is searched for the host name, so the message has to say which machine was refused.
  bool refused = false;
  for (const std::string& line : Engine::Log::Lines())
    refused = refused || line.find("leaderboard.example.org") != std::string::npos;
  EXPECT_TRUE(refused) << "the refusal is logged";
}

}  // namespace
}  // namespace Project::Game
