// The program blockpuzzle-leaderboard itself: it serves on the port it says, SIGTERM and SIGINT end it
// cleanly with exit code 0, and it refuses to start, with one clear line and the database untouched,
// when the settings or the database are wrong.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/sqlite_store.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/server/postgres_test_database.h"
#include "tests/support/spawn_program.h"

#ifdef BP_LEADERBOARD_BINARY
namespace {

// One test searches the stderr lines for this value, so it must be text that no ordinary message
// would contain.
constexpr const char* kToken = "program-test-token";

// The program with a chosen environment (nothing inherited, so no token leaks in) and its stderr on a pipe.
class Program {
 public:
  // Gives the child the write end of a pipe as its stderr and keeps the read end in err_, from
  // which WaitForLine and Wait collect its lines.
  Program(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
    int err[2];
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&files, err[0]);
    std::vector<std::string> env = environment;
    // The one setting passed through from the test's own environment, so leak checker options also
    // reach the child.
    if (const char* lsan = getenv("LSAN_OPTIONS")) env.push_back(std::string("LSAN_OPTIONS=") + lsan);
    // envp holds pointers into the strings of env, so env must be complete before this point: a
    // later push_back could move the strings and leave the pointers dangling.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = TestSupport::SpawnProgram(BP_LEADERBOARD_BINARY, args, &files, envp.data());
    EXPECT_GT(pid_, 0);
    posix_spawn_file_actions_destroy(&files);
    // The parent has to give up its copy of the write end, or reading would never reach the end of
    // the pipe after the child exits.
    close(err[1]);
    err_ = err[0];
  }
  ~Program() {
    // Wait sets pid_ to -1 once it has reaped the child. Without this check kill would get -1,
    // which means every process the caller may signal. A child still running is killed and reaped,
    // so none outlives its test.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(err_);
  }

  // Reads stderr until a line matches pattern (its match) or the program ends or seconds pass.
  std::optional<std::smatch> WaitForLine(const std::regex& pattern, double seconds) {
    // Fixes one deadline for the whole call, so a program that keeps writing other lines cannot
    // extend the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      size_t newline;
      // Moves complete lines from buffer_ to lines_ and leaves an unfinished one for the next
      // read: "a\nb" yields the line "a" and keeps "b". Lines after a match stay in buffer_ for
      // the next call, so no line is tested twice.
      while ((newline = buffer_.find('\n')) != std::string::npos) {
        lines_.push_back(buffer_.substr(0, newline));
        buffer_.erase(0, newline + 1);
        std::smatch match;
        // The match holds iterators into the string stored in lines_, so a caller must read its
        // groups before the next WaitForLine or Wait, which may move that string.
        if (std::regex_search(lines_.back(), match, pattern)) return match;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      // Checked only after the buffered lines, so a line that has already arrived is still found
      // when the time is up.
      if (left.count() <= 0) return std::nullopt;
      pollfd fd{err_, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t got = read(err_, chunk, sizeof chunk);
      // A read of 0 is the end of the pipe, which comes once no process holds the write end any
      // more.
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(got));
    }
  }

  // Waits for the program to end; its exit code, or -1 when it did not end normally within seconds.
  int Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Polls instead of blocking in waitpid, because a child that fills the pipe would stall in its
    // write and never exit unless someone keeps reading.
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        // The pattern asks for a character that is neither space nor non-space, so no line matches
        // and the call only gathers output. After this, Lines().back() is the last complete line
        // the program wrote.
        WaitForLine(std::regex("[^\\s\\S]"), 10);  // the last lines, up to the end of the pipe
        // Death by a signal gives -1, so a crash cannot pass for one of the expected exit codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      // While the child is silent, this also paces the loop to about one waitpid every 50 ms.
      WaitForLine(std::regex("[^\\s\\S]"), 0.05);  // keep the pipe drained meanwhile
    }
    return -1;
  }

  // Call it only before Wait has returned an exit code, since pid_ is -1 from then on and kill
  // would address far more than this child.
  void Signal(int signal) const { kill(pid_, signal); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  std::string buffer_;
  std::vector<std::string> lines_;
};

// Port 0 lets the system pick a free port, so programs running side by side do not collide; a test
// learns the port from the "listening on" line.
std::vector<std::string> Environment(const std::string& database) {
  return {std::string("BLOCKPUZZLE_LEADERBOARD_TOKEN=") + kToken, "BLOCKPUZZLE_LEADERBOARD_DATABASE=" + database,
          "BLOCKPUZZLE_LEADERBOARD_PORT=0"};
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LeaderboardProgram, ServesAndStopsCleanlyOnEachStopSignal) {
  for (int signal : {SIGTERM, SIGINT}) {
    // Each signal gets its own empty database, which is why the created player has id 1 in both
    // rounds.
    Engine::Testing::TempDir folder;
    Program program({}, Environment(folder.File("lb.db")));
    // Waiting for this line both yields the port and ensures that the program accepts connections
    // before the client posts.
    const auto listening = program.WaitForLine(std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)"), 60);
    ASSERT_TRUE(listening) << "signal " << signal;
    httplib::Client client("127.0.0.1", std::stoi((*listening)[1]));
    auto created = client.Post("/leaderboard/player", std::string("id=-1&name=Ann&score=7&aid=2&token=") + kToken,
                               "application/x-www-form-urlencoded");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->status, 200);
    const nlohmann::json answer = nlohmann::json::parse(created->body, nullptr, false);
    EXPECT_EQ(answer.value("new_id", 0), 1) << created->body;
    EXPECT_EQ(answer.value("secret", std::string()).size(), 32u) << created->body;
    program.Signal(signal);
    EXPECT_EQ(program.Wait(30), 0) << "signal " << signal;
    EXPECT_EQ(program.Lines().back(), "blockpuzzle-leaderboard: stopped");
    // Runs after Wait, so the check covers the output of the shutdown too.
    for (const std::string& line : program.Lines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
  }
}

TEST(LeaderboardProgram, RefusesToStartOnBadSettingsOrABadDatabase) {
  Engine::Testing::TempDir folder;
  const std::string notes = folder.File("notes.db");
  // 14 + 4096 = 4110 bytes of text: SQLite would accept an empty file as a new database, but not
  // this one.
  const std::string garbage = "not a database" + std::string(4096, '#');
  std::ofstream(notes, std::ios::binary) << garbage;
  // Each case gives the arguments and environment of one start, the exit code, and a fragment of
  // the last stderr line. Code 2 stands for a refused command line, 1 for refused settings or a
  // refused database.
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int code;
    const char* says;
  } cases[] = {
      {"no token",
       {},
       {"BLOCKPUZZLE_LEADERBOARD_DATABASE=" + folder.File("a.db"), "BLOCKPUZZLE_LEADERBOARD_PORT=0"},
       1,
       "settings: no token"},
      {"a token argument", {"--token=abc"}, Environment(folder.File("a.db")), 2, "never from the command line"},
      {"a bad port",
       {},
       {std::string("BLOCKPUZZLE_LEADERBOARD_TOKEN=") + kToken, "BLOCKPUZZLE_LEADERBOARD_PORT=http"},
       1,
       "not a whole number"},
      {"a missing settings file",
       {"--config", folder.File("none.json")},
       Environment(folder.File("a.db")),
       1,
       "cannot read the settings file"},
      {"a file that is no database", {}, Environment(notes), 1, "database: "},
  };
  for (const auto& c : cases) {
    Program program(c.args, c.env);
    EXPECT_EQ(program.Wait(30), c.code) << c.what;
    // Stops here when nothing was written, since back() on an empty vector is undefined.
    ASSERT_FALSE(program.Lines().empty()) << c.what;
    EXPECT_NE(program.Lines().back().find(c.says), std::string::npos) << c.what << ": " << program.Lines().back();
  }
  // The bytes must be the same as before, which shows that the refused start did not initialise or
  // overwrite the file.
  EXPECT_EQ(Contents(notes), garbage);
}

TEST(LeaderboardProgram, TheAdminCommandResetsAScoreWithoutTheToken) {
  Engine::Testing::TempDir folder;
  const std::string database = folder.File("lb.db");
  {
    // The inner block closes this store before the admin program opens the same file. Ids follow
    // the order of creation: Ann is 1, Cheater is 2 with the largest 32-bit score.
    Project::Service::SqliteStore store(database);
    store.CreatePlayer("Ann", 300, 0);
    store.CreatePlayer("Cheater", 2147483647, 0);
  }
  // The environment holds only the database, so success here proves that the command needs no
  // token.
  Program reset({"admin", "reset-score", "2"}, {"BLOCKPUZZLE_LEADERBOARD_DATABASE=" + database});
  EXPECT_EQ(reset.Wait(30), 0);
  // Only ids 1 and 2 exist, so resetting 9 has to fail with exit code 1.
  Program unknown({"admin", "reset-score", "9"}, {"BLOCKPUZZLE_LEADERBOARD_DATABASE=" + database});
  EXPECT_EQ(unknown.Wait(30), 1);
  Project::Service::SqliteStore store(database);
  // Before the reset, player 2 led with 2147483647 against 300; now Ann is first and player 2
  // second.
  EXPECT_EQ(store.Query(1, 2).player.rank, 2);
  EXPECT_EQ(store.Query(1, 1).player.rank, 1);
}

// Two programs on one PostgreSQL database, as two machines would run them.
TEST(LeaderboardProgram, TwoOnOnePostgresDatabaseRankAlike) {
  if (!ServiceTesting::PostgresTestDatabase::Configured())
    GTEST_SKIP() << ServiceTesting::PostgresTestDatabase::kEnvironment << " names no test server (ctest's fixture sets it)";
  // Declared before the two programs so that it is destroyed after them: they are gone before the
  // database is dropped.
  ServiceTesting::PostgresTestDatabase database;
  // The score bound off: the test raises a best at once.
  Engine::Testing::TempDir folder;
  const std::string config = folder.File("leaderboard.json");
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // program reads it.
  std::ofstream(config) << R"({"maxPointsPerSecond": 0})";
  // Both programs are started before either reports its port, so they may meet the empty database
  // at the same moment.
  Program one({"--config", config}, Environment(database.Setting()));
  Program two({"--config", config}, Environment(database.Setting()));
  std::vector<int> ports;
  for (Program* program : {&one, &two}) {
    const auto listening = program->WaitForLine(std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)"), 60);
    ASSERT_TRUE(listening);
    ports.push_back(std::stoi((*listening)[1]));
  }
  httplib::Client first("127.0.0.1", ports[0]);
  httplib::Client second("127.0.0.1", ports[1]);
  const std::string form = "application/x-www-form-urlencoded";
  const std::string token = std::string("&token=") + kToken;
  std::string secret;
  for (const char* write : {"id=-1&name=Ann&score=300&aid=1", "id=-1&name=Bob&score=200&aid=2"}) {
    auto created = first.Post("/leaderboard/player", write + token, form);
    ASSERT_EQ(created->status, 200);
    secret = nlohmann::json::parse(created->body)["secret"];  // Bob's, the last
  }
  // Bob was created through the first program and is updated through the second, which works only
  // if his id and secret come from the shared database.
  ASSERT_EQ(second.Post("/leaderboard/player", "id=2&name=Bob&score=400&aid=2" + token + "&secret=" + secret, form)->status,
            200);
  // Both programs must give the same ranking: Bob's 400 is first and Ann's 300 second, at index 1
  // of users.
  for (httplib::Client* client : {&first, &second}) {
    auto board = client->Post("/leaderboard/top", "num=20&id=2&sort_type=desc" + token, form);
    ASSERT_TRUE(board);
    const auto json = nlohmann::json::parse(board->body);
    EXPECT_EQ(json["player"]["u_rank"], 1);
    EXPECT_EQ(json["player"]["score_tmp"], 400);
    EXPECT_EQ(json["users"][1]["name_tmp"], "Ann");
    EXPECT_EQ(json["users"][1]["u_rank"], 2);
  }
  // Both are signalled before either is awaited, so they shut down side by side.
  one.Signal(SIGTERM);
  two.Signal(SIGTERM);
  EXPECT_EQ(one.Wait(30), 0);
  EXPECT_EQ(two.Wait(30), 0);
}

}  // namespace
#endif
