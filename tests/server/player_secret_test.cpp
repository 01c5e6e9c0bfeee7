// Who may write a player: the per-player secret (kept hashed, claimed by players from before secrets,
// found again with the create key), one player per create key, the bound on a best's rise, and the
// upgrade of a database from before secrets; on SQLite and on PostgreSQL with the same cases.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/player_secret.h"
#include "server/postgres_store.h"
#include "server/service_log.h"
#include "tests/server/backend_test.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

using Project::Service::ServiceSettings;

// Runs a service over the database of the current backend, posts form-encoded writes to it and
// judges each by its status, its JSON body and a query made afterwards. Form builds the fields of
// a write, while AddPlayers puts rows straight into the store, which gives players that have no
// secret yet. RawRows and RunSql go around the service on a connection of their own, and the tests
// that use them first let the harness go out of scope. The database outlives a harness, so a
// second one in the same test finds the rows of the first.
const std::string kToken = ServiceHarness::kToken;
const char* kPlayer = "/leaderboard/player";
// Two create keys that differ, so a test can show that what one of them opens, the other does not.
const std::string kKey = "9f86d081884c7d659a2feaa0c55ad015";
const std::string kOtherKey = "a3f390d88e4c41f2747bfa2f1b5f87db";

// The backend parameter picks the client library here, and database_ from the base class says
// where the data is, so both helpers reach the same rows as the service under test.
class PlayerSecretTest : public BackendTest {
 protected:
  // Every text of every player row, as the database holds it.
  std::string RawRows() const {
    // Joins every column of every row with '|' into one string, which is enough for a caller that
    // only searches it. It returns a value, so it can use EXPECT but not ASSERT, which needs a
    // void function.
    std::string all;
    if (GetParam() == Backend::Sqlite) {
      sqlite3* db = nullptr;
      EXPECT_EQ(sqlite3_open(database_->Setting().c_str(), &db), SQLITE_OK);
      sqlite3_exec(
          db, "SELECT * FROM lb_players",
          [](void* out, int columns, char** values, char**) {
            // SQLite hands over a NULL column as a null pointer, from which no std::string may be
            // built, so it becomes empty text. PQgetvalue below already gives an empty string for
            // NULL.
            for (int i = 0; i < columns; ++i) *static_cast<std::string*>(out) += std::string(values[i] ? values[i] : "") + "|";
            // Anything but zero would make sqlite3_exec stop after this row.
            return 0;
          },
          &all, nullptr);
      sqlite3_close(db);
      return all;
    }
    PGconn* connection = PQconnectdb(Project::Service::PostgresStore::ConnectionString(database_->Setting()).c_str());
    PGresult* result = PQexec(connection, "SELECT * FROM lb_players");
    for (int row = 0; row < PQntuples(result); ++row)
      for (int column = 0; column < PQnfields(result); ++column) all += std::string(PQgetvalue(result, row, column)) + "|";
    PQclear(result);
    PQfinish(connection);
    return all;
  }
  // Runs a statement that returns no rows: on PostgreSQL a SELECT would end as PGRES_TUPLES_OK and
  // fail the check. A failed ASSERT in here leaves only this helper, and the calling test goes on.
  void RunSql(const char* sql) const {
    if (GetParam() == Backend::Sqlite) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(database_->Setting().c_str(), &db), SQLITE_OK);
      char* error = nullptr;
      EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
      // The message is allocated by sqlite3_exec and belongs to the caller. After a success the
      // pointer is null, which sqlite3_free accepts.
      sqlite3_free(error);
      sqlite3_close(db);
      return;
    }
    PGconn* connection = PQconnectdb(Project::Service::PostgresStore::ConnectionString(database_->Setting()).c_str());
    PGresult* result = PQexec(connection, sql);
    EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(connection);
    // A result is not freed with its connection, so it needs its own PQclear.
    PQclear(result);
    PQfinish(connection);
  }
};

// An id of -1 asks for a new player. The extra fields are appended and replace nothing, so a name
// already among the first five would be sent twice.
Fields Form(int id, const std::string& name, long long score, const std::vector<std::pair<std::string, std::string>>& more) {
  Fields fields{{"id", std::to_string(id)}, {"name", name}, {"score", std::to_string(score)}, {"aid", "0"}, {"token", kToken}};
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

TEST_P(PlayerSecretTest, TheOverwriteAttackWithOnlyTheSharedTokenIsRefused) {
  ServiceHarness service(Settings());
  // The ids must come out as 1 to 7, because the bodies below name id 7 in plain text and expect
  // it to be P7 with 700 points.
  for (int i = 1; i <= 7; ++i) ASSERT_EQ(service.Create("P" + std::to_string(i), 100 * i), i);
  // What anyone holding the shipped token could send, with and without a guessed secret.
  for (const std::string& body :
       {std::string("id=7&name=Cheater&score=2147483647&aid=0&token=") + kToken,
        std::string("id=7&name=Cheater&score=2147483647&aid=0&token=") + kToken + "&secret=",
        std::string("id=7&name=Cheater&score=2147483647&aid=0&token=") + kToken + "&secret=" + std::string(32, '0'),
        std::string("id=7&name=Cheater&score=2147483647&aid=0&token=") + kToken + "&secret=" + service.SecretOf(6),
        std::string("id=7&name=Cheater&score=2147483647&aid=0&token=") + kToken + "&create_key=" + kKey}) {
    const Reply reply = service.Post(kPlayer, body);
    EXPECT_EQ(reply.status, 403) << body;
    EXPECT_TRUE(reply.body["error"].is_string()) << reply.body;
  }
  // A 403 alone would not show that nothing was written, so the name, the score and the first
  // place are read back. P7 leads with 700, and the refused bodies tried to change both its name
  // and its score.
  const Reply board = service.Query(20, 7);
  EXPECT_EQ(board.body["player"]["name_tmp"], "P7");
  EXPECT_EQ(board.body["player"]["score_tmp"], 700);
  EXPECT_EQ(board.body["users"][0]["name_tmp"], "P7");
}

TEST_P(PlayerSecretTest, AnUpdateNeedsThePlayersOwnSecretAndALegacyPlayerClaimsOne) {
  std::mutex mutex;
  std::vector<std::string> lines;
  Project::Service::ServiceLog::Instance().SetSink([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  std::vector<std::string> secrets;
  {
    ServiceHarness service(Settings());
    const int ann = service.Create("Ann", 10);
    const int bob = service.Create("Bob", 10);
    // AddPlayers returns no id here, so the next line counts on ids being handed out in order: the
    // row after Bob's.
    service.Store().AddPlayers({{"Old", 10, 0}});  // a player from before secrets
    const int old = bob + 1;
    const std::string annSecret = service.SecretOf(ann);
    ASSERT_EQ(annSecret.size(), 32u);
    ASSERT_NE(annSecret, service.SecretOf(bob));
    std::string claimed;
    // The cases run in order and build on each other: the legacy player is unclaimed until its
    // first case, and the three cases after that one depend on the claim it made.
    const struct {
      const char* what;
      int id;
      std::vector<std::pair<std::string, std::string>> more;
      int status;
      bool answersSecret;
    } cases[] = {
        {"no secret", ann, {}, 403, false},
        {"an empty secret", ann, {{"secret", ""}}, 403, false},
        {"a wrong secret", ann, {{"secret", std::string(32, 'f')}}, 403, false},
        {"another player's secret", ann, {{"secret", service.SecretOf(bob)}}, 403, false},
        {"the secret with one digit changed", ann, {{"secret", annSecret.substr(0, 31) + (annSecret[31] == '0' ? "1" : "0")}}, 403, false},
        {"the right secret", ann, {{"secret", annSecret}}, 200, false},
        {"a legacy player's first update claims", old, {{"create_key", kKey}}, 200, true},
        {"then it needs the claimed secret", old, {}, 403, false},
        {"another game's key does not open it", old, {{"create_key", kOtherKey}}, 403, false},
        {"its own key asks for it again", old, {{"create_key", kKey}}, 200, true},
    };
    // The score grows with each case, so a write that was kept can be told from one that was
    // refused. The first case sends 11 while Ann has 10, and reading back 10 proves the refusal;
    // the sixth sends 16 and must read back 16.
    int score = 10;
    for (const auto& c : cases) {
      const Reply reply = service.Post(kPlayer, EncodeForm(Form(c.id, "", ++score, c.more)));
      EXPECT_EQ(reply.status, c.status) << c.what << " " << reply.body;
      EXPECT_EQ(reply.body.contains("secret"), c.answersSecret) << c.what << " " << reply.body;
      if (c.answersSecret) {
        const std::string secret = reply.body["secret"];
        // The first answer with a secret only fills claimed, so its comparison holds by itself.
        // The real check is the last case, where the same key must bring back the same secret.
        if (claimed.empty()) claimed = secret;
        EXPECT_EQ(secret, claimed) << c.what;  // asked again, the same secret
      }
      if (c.status == 200) {
        EXPECT_EQ(service.Query(1, c.id).body["player"]["score_tmp"], score) << c.what;
      } else {
        EXPECT_LT(service.Query(1, c.id).body["player"]["score_tmp"].get<int>(), score) << c.what;
      }
    }
    EXPECT_EQ(service.Post(kPlayer, EncodeForm(Form(old, "", 99, {{"secret", claimed}}))).status, 200);
    // Copied out of the block because the search through the rows and the log happens after the
    // harness is gone.
    secrets = {annSecret, service.SecretOf(bob), claimed};
  }
  // The sink refers to lines and mutex, which are locals of this test, so it has to be removed
  // before they go out of scope.
  Project::Service::ServiceLog::Instance().SetSink(nullptr);
  // Only hashes and sealed copies in the database; no secret in the service's log.
  const std::string raw = RawRows();
  for (const std::string& secret : secrets) {
    EXPECT_EQ(raw.find(secret), std::string::npos) << secret;
    // Finding the hash also shows that the search sees the real rows. With an empty string in raw,
    // the check for the plain secret would pass without proving anything.
    EXPECT_NE(raw.find(Project::Service::PlayerSecret::Hash(secret)), std::string::npos);
    for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
  EXPECT_EQ(raw.find(kKey), std::string::npos);
}

TEST_P(PlayerSecretTest, ClosedClaimsRefuseALegacyPlayerAndStoreNothing) {
  ServiceSettings settings = Settings();
  // Only the first harness gets this setting. The second one opens the same rows with claims
  // allowed, and there the same key succeeds, so the refusal came from the setting and left no
  // claim behind.
  settings.legacyClaims = false;
  {
    ServiceHarness service(settings);
    service.Store().AddPlayers({{"Old", 10, 0}});
    const Reply refused = service.Post(kPlayer, EncodeForm(Form(1, "Thief", 20, {{"create_key", kKey}})));
    EXPECT_EQ(refused.status, 403);
    EXPECT_FALSE(refused.body.contains("secret"));
    EXPECT_EQ(service.Query(1, 1).body["player"]["name_tmp"], "Old");
  }
  ServiceHarness reopened(Settings());  // open again: the player is still unclaimed
  const Reply claim = reopened.Post(kPlayer, EncodeForm(Form(1, "Owner", 20, {{"create_key", kKey}})));
  EXPECT_EQ(claim.status, 200);
  EXPECT_TRUE(claim.body.contains("secret"));
}

TEST_P(PlayerSecretTest, ACreateSentAgainWithItsKeyGivesTheSamePlayerAndSecret) {
  ServiceHarness service(Settings());
  const Reply first = service.Post(kPlayer, EncodeForm(Form(-1, "Ann", 40, {{"create_key", kKey}})));
  ASSERT_EQ(first.status, 200) << first.body;
  // The answer got lost: the game sends the same create again (its name or best may have changed).
  const Reply again = service.Post(kPlayer, EncodeForm(Form(-1, "Annie", 90, {{"create_key", kKey}})));
  ASSERT_EQ(again.status, 200);
  // The whole body is compared, so the id and the secret must both match although the name and the
  // score sent differ.
  EXPECT_EQ(again.body, first.body);
  const Reply other = service.Post(kPlayer, EncodeForm(Form(-1, "Bob", 5, {{"create_key", kOtherKey}})));
  EXPECT_NE(other.body["new_id"], first.body["new_id"]);
  EXPECT_EQ(service.Store().PlayerCount(), 2);
  // The same create from many connections at once still makes one player.
  const std::string key = "c0ffee00c0ffee00c0ffee00c0ffee00";
  std::mutex mutex;
  // Equal answers collapse into one entry, and a failed request adds its status as another. If all
  // 16 failed alike there would still be one entry, which the player count of 3 below rules out.
  std::set<std::string> answers;
  std::vector<std::thread> senders;
  for (int i = 0; i < 16; ++i)
    senders.emplace_back([&] {
      const Reply reply = service.Post(kPlayer, EncodeForm(Form(-1, "Cid", 1, {{"create_key", key}})));
      // Locked only once the answer is there. Taking the lock before the post would send the
      // creates one after another, and they would no longer race.
      std::lock_guard lock(mutex);
      answers.insert(reply.status == 200 ? reply.body.dump() : "status " + std::to_string(reply.status));
    });
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(answers.size(), 1u) << *answers.begin();
  EXPECT_EQ(service.Store().PlayerCount(), 3);
  // A bad key is refused rather than taken for no key.
  for (const std::string& bad : {std::string("short"), std::string(65, 'a'), std::string("0123456789abcdef!")})
    EXPECT_EQ(service.Post(kPlayer, EncodeForm(Form(-1, "Dan", 1, {{"create_key", bad}}))).status, 400) << bad;
  // The three keys are 5 characters long, 65 characters long, and 17 characters ending in '!'. The
  // count is still 3, so a refused create leaves no player behind.
  EXPECT_EQ(service.Store().PlayerCount(), 3);
}

TEST_P(PlayerSecretTest, ABestMayRiseAtMostMaxPointsPerSecondSinceItsLastRaise) {
  ServiceSettings settings = Settings();
  settings.maxPointsPerSecond = 10;
  settings.maxCreateScore = 500;
  // The service's clock in milliseconds, moved by the test alone, so the allowed rise is exact and
  // does not depend on how fast the test runs. It is atomic so that another thread may read it
  // during a change.
  std::atomic<std::int64_t> now{1'000'000'000'000};
  ServiceHarness service(settings, [&] { return now.load(); });
  const Reply over = service.Post(kPlayer, EncodeForm(Form(-1, "Ann", 501, {})));
  EXPECT_EQ(over.status, 422);
  EXPECT_TRUE(over.body["error"].is_string()) << over.body;
  const int ann = service.Create("Ann", 500);  // a create at the bound is taken
  ASSERT_GT(ann, 0);
  // One player goes through all the cases, so each starts from the best and the raise time left by
  // those before. The raise to 700 at 20 s allows 800 at 30 s, so 801 is refused. That refusal
  // must not restart the count: at 31 s, 11 s allow 110 points and 810 is taken, where a restart
  // would allow only 710.
  const struct {
    double atSeconds;  // since the create
    const char* name;
    long long score;
    int status;
    int best;  // kept afterwards
  } cases[] = {
      {0, "", 501, 422, 500},       // no time, no rise
      {10, "", 601, 422, 500},      // 10 s: 100 points, not 101
      {10, "", 600, 200, 600},      // exactly 100
      {15, "Annie", 600, 200, 600},  // a rename at the same best is no raise...
      {20, "", 700, 200, 700},      // ...so the 10 s since the last raise count
      {20, "", 5, 200, 700},        // a lower score: nothing rises
      {30, "", 801, 422, 700},
      {31, "", 810, 200, 810},
  };
  for (const auto& c : cases) {
    now = 1'000'000'000'000 + static_cast<std::int64_t>(c.atSeconds * 1000);
    const Reply reply = service.Write(ann, c.name, c.score, 0);
    EXPECT_EQ(reply.status, c.status) << c.atSeconds << " s, " << c.score << ": " << reply.body;
    if (c.status == 422) {
      EXPECT_TRUE(reply.body["error"].is_string()) << reply.body;
    }
    EXPECT_EQ(service.Query(1, ann).body["player"]["score_tmp"], c.best) << c.atSeconds << " s";
  }
}

TEST_P(PlayerSecretTest, WithTheBoundsOffAnyScoreIsTaken) {
  ServiceHarness service(Settings());  // the tests' settings switch both bounds off
  // One below the largest 32-bit int, so the write that follows is still a rise and not a repeat
  // of the same best.
  const int ann = service.Create("Ann", 2147483646);
  ASSERT_GT(ann, 0);
  EXPECT_EQ(service.Write(ann, "", 2147483647, 0).status, 200);
}

TEST_P(PlayerSecretTest, ADatabaseFromBeforeSecretsKeepsItsPlayersAndTheyClaimOnTheirFirstUpdate) {
  {
    ServiceHarness service(Settings());
    service.Store().AddPlayers({{"Ann", 300, 1}, {"Bob", 200, 2}, {"Cid", 100, 3}});
  }
  // Back to the shape the program before secrets left: no secret columns, schema version 1.
  RunSql("DROP INDEX lb_players_create_key");
  for (const char* drop : {"ALTER TABLE lb_players DROP COLUMN secret_hash", "ALTER TABLE lb_players DROP COLUMN secret_sealed",
                           "ALTER TABLE lb_players DROP COLUMN create_key_hash", "ALTER TABLE lb_players DROP COLUMN best_at",
                           "UPDATE lb_meta SET value = 1 WHERE key = 'schema_version'"})
    RunSql(drop);
  ServiceSettings settings = Settings();
  // At this rate one millisecond allows a million points, so Cid's rise from 100 to 400 fits.
  settings.maxPointsPerSecond = 1e9;  // the bound on, counting from the upgrade
  ServiceHarness service(settings);
  const Reply board = service.Query(20, 2);
  ASSERT_EQ(board.status, 200);
  ASSERT_EQ(board.body["users"].size(), 3u);
  EXPECT_EQ(board.body["users"][0]["name_tmp"], "Ann");
  EXPECT_EQ(board.body["player"]["u_rank"], 2);
  // Id 3 is Cid, last with 100 points. With 400 he passes Ann's 300, so the rank of 1 below shows
  // that a claiming update also moves an old player in the ranking.
  const Reply claim = service.Post(kPlayer, EncodeForm(Form(3, "", 400, {{"create_key", kKey}})));
  ASSERT_EQ(claim.status, 200) << claim.body;
  ASSERT_TRUE(claim.body["secret"].is_string());
  EXPECT_EQ(service.Query(1, 3).body["player"]["u_rank"], 1);
  EXPECT_EQ(service.Post(kPlayer, EncodeForm(Form(3, "", 500, {}))).status, 403);
  EXPECT_EQ(service.Post(kPlayer, EncodeForm(Form(3, "", 500, {{"secret", claim.body["secret"]}}))).status, 200);
  // New players get secrets as usual beside the old ones.
  const Reply created = service.Post(kPlayer, EncodeForm(Form(-1, "Dan", 1, {{"create_key", kOtherKey}})));
  // Ids continue after the three old players, so the upgrade has neither renumbered them nor
  // started the count again.
  EXPECT_EQ(created.body["new_id"], 4);
  EXPECT_TRUE(created.body["secret"].is_string());
}

// The last argument turns each backend into the suffix of its test names, which must be unique and
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PlayerSecretTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

TEST(PlayerSecret, IsRandomHashedAndOpensOnlyWithItsKey) {
  const std::string secret = Project::Service::PlayerSecret::Make();
  EXPECT_EQ(secret.size(), 32u);
  EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(Project::Service::PlayerSecret::Make(), secret);
  const std::string hash = Project::Service::PlayerSecret::Hash(secret);
  EXPECT_EQ(hash.size(), 64u);
  EXPECT_TRUE(Project::Service::PlayerSecret::Matches(secret, hash));
  EXPECT_FALSE(Project::Service::PlayerSecret::Matches(secret + "0", hash));
  // A hash that lacks its first character must give a plain false, as must the secret that is one
  // digit too long above.
  EXPECT_FALSE(Project::Service::PlayerSecret::Matches(secret, hash.substr(1)));
  const std::string sealed = Project::Service::PlayerSecret::Seal(secret, kKey);
  EXPECT_NE(sealed, secret);
  EXPECT_EQ(Project::Service::PlayerSecret::Open(sealed, kKey), secret);
  // Open returns an optional, so this holds both for no value and for some other text; only
  // getting the real secret back would fail it.
  EXPECT_NE(Project::Service::PlayerSecret::Open(sealed, kOtherKey), secret);
  EXPECT_EQ(Project::Service::PlayerSecret::Open("not hex", kKey), std::nullopt);
}

}  // namespace
}  // namespace ServiceTesting
