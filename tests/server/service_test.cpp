// The leaderboard service on loopback, through a plain HTTP client, on SQLite and on PostgreSQL with the
// same cases: the answer forms the game reads, what it answers for players it does not know, the
// validation and its status codes, ties, best scores, and concurrent writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/service_log.h"
#include "tests/server/backend_test.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

using Project::Service::ServiceSettings;

// An empty fixture whose only job is to give these cases a suite name of their own, so that the
// INSTANTIATE_TEST_SUITE_P at the end can run each TEST_P once per Backend value. Settings(),
// which the cases start from, is inherited.
class ServiceTest : public BackendTest {
 protected:
};

// The size check of 5 makes an extra field fail as surely as a missing one. The defaults -99 and
// "?" turn an absent key into a reported mismatch instead of an exception. ASSERT_TRUE leaves only
// this helper, so the calling test carries on after a row that is no object.
void ExpectUser(const nlohmann::json& user, int rank, int id, const std::string& name, int score, int avatar) {
  ASSERT_TRUE(user.is_object()) << user;
  EXPECT_EQ(user.size(), 5u) << user;
  EXPECT_EQ(user.value("u_rank", -99), rank) << user;
  EXPECT_EQ(user.value("_id_tmp", -99), id) << user;
  EXPECT_EQ(user.value("name_tmp", std::string("?")), name) << user;
  EXPECT_EQ(user.value("score_tmp", -99), score) << user;
  EXPECT_EQ(user.value("avatar_tmp", -99), avatar) << user;
}

TEST_P(ServiceTest, AnswersInTheFormsTheGameReads) {
  ServiceHarness service(Settings());
  const Reply created = service.Write(-1, "Ann", 50, 3);
  ASSERT_EQ(created.status, 200);
  // The object test comes first because indexing another JSON type by key throws. It is an ASSERT
  // because the lines below take new_id out of this body and use it for every further request.
  ASSERT_TRUE(created.body.is_object() && created.body.size() == 2 && created.body["new_id"].is_number_integer())
      << created.body;
  ASSERT_TRUE(created.body["secret"].is_string() && created.body["secret"].get<std::string>().size() == 32)
      << created.body;
  const int ann = created.body["new_id"];
  const int bob = service.Create("Bob", 70, 5);
  EXPECT_GE(ann, 1);
  EXPECT_NE(bob, ann);

  // Ann began at 50, below Bob's 70. The 80 takes her past him, so the board below must show her
  // first with the new score.
  const Reply updated = service.Write(ann, "Ann", 80, 3);
  EXPECT_EQ(updated.status, 200);
  // Comparing the whole object makes any further key fail the test, such as the secret that only
  // the creation is expected to return.
  EXPECT_EQ(updated.body, (nlohmann::json{{"id", ann}, {"score", 80}}));

  const Reply board = service.Query(20, bob);
  ASSERT_EQ(board.status, 200);
  ASSERT_TRUE(board.body["users"].is_array()) << board.body;
  ASSERT_EQ(board.body["users"].size(), 2u);
  ExpectUser(board.body["users"][0], 1, ann, "Ann", 80, 3);
  ExpectUser(board.body["users"][1], 2, bob, "Bob", 70, 5);
  // Bob is in the list and is also the player asked for, so the same row with the same rank has to
  // appear in both places.
  ExpectUser(board.body["player"], 2, bob, "Bob", 70, 5);
}

TEST_P(ServiceTest, PlayersItDoesNotKnowGetNoRowOfTheirOwn) {
  ServiceHarness service(Settings());
  const int ann = service.Create("Ann", 50, 1);
  // Ann is the only player created here, so ann + 1000 belongs to nobody. The query still answers
  // 200 with the list, because only the player's own row depends on the id.
  for (int id : {-1, 0, ann + 1000}) {
    const Reply board = service.Query(20, id);
    ASSERT_EQ(board.status, 200) << id;
    EXPECT_EQ(board.body["users"].size(), 1u) << id;
    // The key itself must be absent: contains() is also true for a key whose value is null, so a
    // null player would fail here.
    EXPECT_FALSE(board.body.contains("player")) << board.body;
  }
  // An update of an id that was never given (0 is what a client without an id sends) changes nothing.
  for (int id : {0, ann + 1000}) {
    const Reply write = service.Write(id, "Ghost", 900, 1);
    EXPECT_EQ(write.status, 404) << id;
    EXPECT_TRUE(write.body["error"].is_string()) << write.body;
  }
  // Still one row, so neither refused write created a player called Ghost on the way to its 404.
  EXPECT_EQ(service.Query(20, ann).body["users"].size(), 1u);
}

// One row of the table in ChecksEveryField. Despite the name it also holds good requests, whose
// status is 200, so that each limit is tested from both sides. The text in what labels a failure,
// since all rows share the same EXPECT lines.
struct BadRequest {
  const char* what;
  const char* path;
  Fields fields;
  int status;
};

const char* kTop = "/leaderboard/top";
const char* kPlayer = "/leaderboard/player";
const std::string kToken = ServiceHarness::kToken;

// Builds the form only and sends nothing, unlike the harness method of the same name. Every value
// is text so that a case can send what no int could carry, such as "12a" or "2147483648". The
// token defaults to the right one, so a case about another field cannot fail for its token.
Fields Write(const std::string& id, const std::string& name, const std::string& score, const std::string& aid,
             const std::string& token = kToken) {
  return {{"id", id}, {"name", name}, {"score", score}, {"aid", aid}, {"token", token}};
}

// The counterpart for the top list. sort_type is a parameter here so that a case can send "asc",
// which is refused with 400.
Fields Query(const std::string& num, const std::string& id, const std::string& sort,
             const std::string& token = kToken) {
  return {{"num", num}, {"id", id}, {"sort_type", sort}, {"token", token}};
}

// Repeats a whole string rather than one char, because the name limit is tested with a character
// of two bytes. A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST_P(ServiceTest, ChecksEveryField) {
  ServiceHarness service(Settings());
  // Most rows change one thing in a good request, so the status points at that field. The 24
  // accepted characters take 48 bytes while 25 plain letters take only 25, which shows that the
  // limit counts code points and not bytes. Scores run from 0 to 2147483647, avatars from 0 to 11,
  // and -1 is the lowest id. A missing or wrong token expects 401, every other refusal in the
  // table 400.
  const std::vector<BadRequest> cases = {
      {"24 code points", kPlayer, Write("-1", Repeat("\xC3\xA9", 24), "1", "0"), 200},
      {"25 code points", kPlayer, Write("-1", Repeat("a", 25), "1", "0"), 400},
      {"a control character", kPlayer, Write("-1", "Ann\x01", "1", "0"), 400},
      {"a line break", kPlayer, Write("-1", "An\nn", "1", "0"), 400},
      {"DEL", kPlayer, Write("-1", "Ann\x7F", "1", "0"), 400},
      {"a direction override", kPlayer, Write("-1", "Ann\xE2\x80\xAE", "1", "0"), 400},
      {"broken UTF-8", kPlayer, Write("-1", "Ann\xFF", "1", "0"), 400},
      {"an overlong slash", kPlayer, Write("-1", "\xC0\xAF", "1", "0"), 400},
      {"the highest score", kPlayer, Write("-1", "Max", "2147483647", "0"), 200},
      {"a score too high", kPlayer, Write("-1", "Ann", "2147483648", "0"), 400},
      {"a negative score", kPlayer, Write("-1", "Ann", "-1", "0"), 400},
      {"a score with letters", kPlayer, Write("-1", "Ann", "12a", "0"), 400},
      {"an empty score", kPlayer, Write("-1", "Ann", "", "0"), 400},
      {"the highest avatar", kPlayer, Write("-1", "Ann", "1", "11"), 200},
      {"an avatar too high", kPlayer, Write("-1", "Ann", "1", "12"), 400},
      {"a negative avatar", kPlayer, Write("-1", "Ann", "1", "-1"), 400},
      {"an id below -1", kPlayer, Write("-2", "Ann", "1", "0"), 400},
      {"an id with letters", kPlayer, Write("x1", "Ann", "1", "0"), 400},
      {"a fractional id", kPlayer, Write("1.5", "Ann", "1", "0"), 400},
      {"no name", kPlayer, {{"id", "-1"}, {"score", "1"}, {"aid", "0"}, {"token", kToken}}, 400},
      {"no score", kPlayer, {{"id", "-1"}, {"name", "Ann"}, {"aid", "0"}, {"token", kToken}}, 400},
      {"no avatar", kPlayer, {{"id", "-1"}, {"name", "Ann"}, {"score", "1"}, {"token", kToken}}, 400},
      {"no id", kPlayer, {{"name", "Ann"}, {"score", "1"}, {"aid", "0"}, {"token", kToken}}, 400},
      {"a field twice",
       kPlayer,
       {{"id", "-1"}, {"id", "-1"}, {"name", "A"}, {"score", "1"}, {"aid", "0"}, {"token", kToken}},
       400},
      {"no token on a write", kPlayer, {{"id", "-1"}, {"name", "Ann"}, {"score", "1"}, {"aid", "0"}}, 401},
      {"a wrong token on a write", kPlayer, Write("-1", "Ann", "1", "0", kToken + "x"), 401},
      {"a token's prefix", kPlayer, Write("-1", "Ann", "1", "0", kToken.substr(0, kToken.size() - 1)), 401},
      {"a good query", kTop, Query("20", "-1", "desc"), 200},
      {"no num", kTop, {{"id", "-1"}, {"sort_type", "desc"}, {"token", kToken}}, 400},
      {"a negative num", kTop, Query("-1", "-1", "desc"), 400},
      {"another sort", kTop, Query("20", "-1", "asc"), 400},
      {"a query id below -1", kTop, Query("20", "-5", "desc"), 400},
      {"no token on a query", kTop, {{"num", "20"}, {"id", "-1"}, {"sort_type", "desc"}}, 401},
      {"a wrong token on a query", kTop, Query("20", "-1", "desc", "local-leaderboard-token"), 401},
  };
  // EXPECT instead of ASSERT lets the remaining rows run after a failure, so one run lists every
  // field that is checked wrongly.
  for (const BadRequest& c : cases) {
    const Reply reply = service.Post(c.path, EncodeForm(c.fields));
    EXPECT_EQ(reply.status, c.status) << c.what;
    if (c.status != 200) {
      EXPECT_TRUE(reply.body.is_object() && reply.body["error"].is_string()) << c.what;
    }
  }
  // A broken percent escape is no form at all.
  EXPECT_EQ(service.Post(kPlayer, "id=-1&name=A%G1&score=1&aid=0&token=" + kToken).status, 400);
  // Only the three good writes made players.
  EXPECT_EQ(service.Store().PlayerCount(), 3);
}

TEST_P(ServiceTest, StoresNamesInNfcAndRefusesInvisibleOnes) {
  ServiceHarness service(Settings());
  const Reply created = service.Write(-1, "Zoe\xCC\x88", 1, 0);  // e + combining diaeresis
  ASSERT_EQ(created.status, 200);
  const int zoe = created.body["new_id"];
  // Five bytes were sent and four come back: the letter and its combining mark have become one
  // character.
  EXPECT_EQ(service.Query(1, zoe).body["player"]["name_tmp"], "Zo\xC3\xAB");
  // Each entry is tried twice, first as the name of a new player and then as a rename of the
  // existing one, because the empty name is treated differently in the two.
  for (const char* hidden : {"", "\xE3\x85\xA4", "\xE2\xA0\x80", "\xE3\x80\x80", "\xC2\xA0", "\xEE\x80\x80"}) {
    const Reply create = service.Write(-1, hidden, 1, 0);
    EXPECT_EQ(create.status, 400) << hidden;
    EXPECT_TRUE(create.body["error"].is_string()) << create.body;
    // A rename to it is refused too; only an empty name means "keep the stored one".
    EXPECT_EQ(service.Write(zoe, hidden, 2, 0).status, std::string(hidden).empty() ? 200 : 400) << hidden;
  }
  // By now one write with an empty name has been accepted and five renames have been refused, and
  // none of them may have touched the stored name. The count of 1 below shows that the six refused
  // creations stored nothing either.
  EXPECT_EQ(service.Query(1, zoe).body["player"]["name_tmp"], "Zo\xC3\xAB");
  EXPECT_EQ(service.Store().PlayerCount(), 1);
}

TEST_P(ServiceTest, AnswersJsonForHugeBodiesAndUnknownPaths) {
  ServiceHarness service(Settings());
  // Without the padding this is a good write with the right token, so its size is the only reason
  // to refuse it. The PlayerCount of 0 at the end shows that it was not stored before being
  // refused.
  const Reply huge =
      service.Post(kPlayer, EncodeForm(Write("-1", "Ann", "1", "0")) + "&pad=" + std::string(100000, 'x'));
  EXPECT_EQ(huge.status, 413);
  EXPECT_TRUE(huge.body.is_object() && huge.body["error"].is_string()) << huge.body;
  // The form and token are good, so the 404 comes from the path alone, and even this answer must
  // carry a JSON error.
  const Reply unknown = service.Post("/leaderboard/other", EncodeForm(Query("20", "-1", "desc")));
  EXPECT_EQ(unknown.status, 404);
  EXPECT_TRUE(unknown.body.is_object() && unknown.body["error"].is_string()) << unknown.body;
  EXPECT_EQ(service.Store().PlayerCount(), 0);
}

TEST_P(ServiceTest, CapsTheRowsAQueryAnswers) {
  ServiceSettings settings = Settings();
  settings.maxRows = 5;
  ServiceHarness service(settings);
  for (int i = 0; i < 8; ++i) service.Create("P" + std::to_string(i), 100 + i);
  // Eight players exist and maxRows is 5: asking for 1000 is cut to 5 rows, 3 is below the cap and
  // stays 3, and 0 is a valid request for an empty list.
  const struct {
    int num;
    size_t rows;
  } cases[] = {{1000, 5}, {3, 3}, {0, 0}};
  for (const auto& c : cases) {
    const Reply board = service.Query(c.num, -1);
    ASSERT_EQ(board.body["users"].size(), c.rows) << c.num;
    for (size_t i = 0; i < c.rows; ++i) {
      EXPECT_EQ(board.body["users"][i]["u_rank"], static_cast<int>(i) + 1);
      // The scores are 100 to 107 in order of creation, so row 0 must hold 107 and row 4 must hold
      // 103. A cap that kept the first five players created would fail here.
      EXPECT_EQ(board.body["users"][i]["score_tmp"], 107 - static_cast<int>(i));
    }
  }
}

// Ranks from the top list and from each player's own query, which the service counts differently.
std::vector<std::pair<int, int>> RanksOf(const ServiceHarness& service, const std::vector<int>& ids) {
  std::vector<std::pair<int, int>> ranks;
  const nlohmann::json top = service.Query(100, -1).body["users"];
  for (int id : ids) {
    // Stays 0 when the id is not in the list. Ranks start at 1, so a player missing from the list
    // cannot match an expected pair.
    int listed = 0;
    for (const auto& user : top)
      if (user["_id_tmp"] == id) listed = user["u_rank"];
    // The first number of the pair is the place in the list and the second is the rank from the
    // player's own query. The ids must be known to the service, because the player row is read
    // without a check.
    ranks.emplace_back(listed, service.Query(20, id).body["player"]["u_rank"].get<int>());
  }
  return ranks;
}

TEST_P(ServiceTest, TiesGoToWhoReachedTheScoreFirst) {
  ServiceHarness service(Settings());
  const int ann = service.Create("Ann", 100);
  const int bob = service.Create("Bob", 100);
  const int cid = service.Create("Cid", 90);
  ASSERT_EQ(service.Write(cid, "Cid", 100, 0).status, 200);
  using Ranks = std::vector<std::pair<int, int>>;
  // Cid was created with 90 and reached 100 only after Ann and Bob had it, so the three-way tie
  // leaves Cid last.
  EXPECT_EQ(RanksOf(service, {ann, bob, cid}), (Ranks{{1, 1}, {2, 2}, {3, 3}}));
  // Sending the same best again is not reaching it anew.
  ASSERT_EQ(service.Write(ann, "Ann", 100, 0).status, 200);
  EXPECT_EQ(RanksOf(service, {ann, bob, cid}), (Ranks{{1, 1}, {2, 2}, {3, 3}}));
  ASSERT_EQ(service.Write(cid, "Cid", 101, 0).status, 200);
  // With 101 Cid is alone at the top. Ann and Bob each move down one place and keep their order
  // from the tie.
  EXPECT_EQ(RanksOf(service, {ann, bob, cid}), (Ranks{{2, 2}, {3, 3}, {1, 1}}));
}

TEST_P(ServiceTest, ALowerScoreNeverLowersTheBest) {
  ServiceHarness service(Settings());
  const int ann = service.Create("Ann", 500, 1);
  const int bob = service.Create("Bob", 400, 1);
  // The score is the only part held back: 300 is below the best of 500, yet the new name and
  // avatar are stored, and the reply reports the best rather than the score sent.
  const Reply lower = service.Write(ann, "Annie", 300, 7);
  EXPECT_EQ(lower.status, 200);
  EXPECT_EQ(lower.body["score"], 500);
  ExpectUser(service.Query(20, ann).body["player"], 1, ann, "Annie", 500, 7);
  // An empty name (a client that lost its own) keeps the stored one.
  ASSERT_EQ(service.Write(bob, "", 450, 2).status, 200);
  // Bob's 450 is a new best but still below Ann's 500, so he stays second.
  ExpectUser(service.Query(20, bob).body["player"], 2, bob, "Bob", 450, 2);
}

TEST_P(ServiceTest, TwoHundredConcurrentWritersLoseNoUpdate) {
  ServiceSettings settings = Settings();
  settings.threads = 16;
  ServiceHarness service(settings);
  constexpr int kPlayers = 20;
  constexpr int kWriters = 200;
  constexpr int kWritesEach = 3;
  std::vector<int> ids;
  // Everyone starts at 0 and the lowest score sent later is 1000, so no starting score can survive
  // as a best.
  for (int p = 0; p < kPlayers; ++p) ids.push_back(service.Create("P" + std::to_string(p), 0));
  // Writer w sends rising scores to player w % kPlayers; every score is different, so each player's
  // final best and the order of all players are known in advance.
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  // w is captured by value because the loop goes on changing it while the threads run. The rest is
  // captured by reference and outlives the threads, which are joined below.
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      const int player = ids[static_cast<size_t>(w % kPlayers)];
      for (int k = 0; k < kWritesEach; ++k) {
        // Writer 0 sends 1000 to 1002, writer 1 sends 1003 to 1005, and so on up to 1599 from
        // writer 199. Ten writers share each player, so a rising score may well arrive after a
        // higher one from another thread.
        const Reply reply = service.Write(player, "P" + std::to_string(w % kPlayers), 1000 + w * kWritesEach + k, 0);
        if (reply.status != 200) {
          ++failures;
          ADD_FAILURE() << "status " << reply.status << " " << reply.error;
        }
      }
    });
  // The board may be read only after every writer has ended, or a write still under way could
  // change it between the queries below.
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures.load(), 0);

  std::map<int, int> expectedBest;
  // The last writer for player p is 180 + p, so the best is 1542 + 3p: 1542 for the first player
  // and 1599 for the last. The map starts each id at 0, which any real score replaces.
  for (int w = 0; w < kWriters; ++w)
    expectedBest[ids[static_cast<size_t>(w % kPlayers)]] =
        std::max(expectedBest[ids[static_cast<size_t>(w % kPlayers)]], 1000 + w * kWritesEach + kWritesEach - 1);
  const nlohmann::json top = service.Query(100, -1).body["users"];
  ASSERT_EQ(top.size(), static_cast<size_t>(kPlayers));
  for (size_t i = 0; i < top.size(); ++i) {
    const int id = top[i]["_id_tmp"];
    EXPECT_EQ(top[i]["score_tmp"], expectedBest[id]) << id;
    if (i > 0) {
      // Strictly greater, because all scores sent are different and no two players can end on a
      // tie.
      EXPECT_GT(top[i - 1]["score_tmp"], top[i]["score_tmp"]);
    }
    // The band counts saw every move: the own rank agrees with the list.
    EXPECT_EQ(service.Query(1, id).body["player"]["u_rank"], static_cast<int>(i) + 1) << id;
  }
}

TEST_P(ServiceTest, LogsOneAccessLineARequestAndNeverTheToken) {
  // The sink can be called from the service's own threads, so every push into lines is made under
  // this mutex.
  std::mutex mutex;
  std::vector<std::string> lines;
  Project::Service::ServiceLog::Instance().SetSink([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  {
    // The inner block destroys the service before the sink is removed and before lines is read
    // below without the lock.
    ServiceHarness service(Settings());
    const int ann = service.Create("Ann", 5);
    service.Query(20, ann);
    service.Write(ann, "Bad\x01", 5, 0);
    service.Post(kTop, EncodeForm(Query("20", "-1", "desc", "guessed-token")));
  }
  // The sink refers to local variables of this test, so it must be gone before they are, or a
  // later test's log line would reach destroyed objects.
  Project::Service::ServiceLog::Instance().SetSink(nullptr);
  const std::vector<std::string> expected = {"POST /leaderboard/player 200", "POST /leaderboard/top 200",
                                             "POST /leaderboard/player 400", "POST /leaderboard/top 401"};
  std::vector<std::string> access;
  for (const std::string& line : lines) {
    // Every line is checked here and not just the access lines, for the right token as well as for
    // the wrong one that was sent.
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    EXPECT_EQ(line.find("guessed-token"), std::string::npos) << line;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    if (line.rfind("access ", 0) == 0) access.push_back(line);
  }
  ASSERT_EQ(access.size(), expected.size());
  // Each line is written once its answer has gone out, so two quick requests may log in either order.
  std::vector<std::string> found;
  // No expected text is part of another, so a line adds at most one entry. A line that matches
  // none leaves found short, and the comparison below fails.
  for (const std::string& line : access)
    for (const std::string& want : expected)
      if (line.find(want) != std::string::npos) found.push_back(want);
  std::vector<std::string> wanted = expected;
  std::sort(found.begin(), found.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(found, wanted);
}

// The lambda turns the parameter into the test's name, so a failure shows which backend it
// happened on.
INSTANTIATE_TEST_SUITE_P(Backends, ServiceTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace ServiceTesting
