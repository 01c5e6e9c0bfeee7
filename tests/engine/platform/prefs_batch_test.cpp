#include "engine/platform/prefs_batch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "tests/engine/platform/temp_dir.h"

namespace Engine {
namespace {

// What another connection (another process, or the next start) finds under key right now.
std::optional<std::string> Peek(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  std::optional<std::string> found;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW) {
    found = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return found;
}

bool LogHas(const std::string& text) {
  for (const std::string& line : Log::Lines()) {
    if (line.starts_with("error: ") && line.find(text) != std::string::npos) return true;
  }
  return false;
}

// Waits for the child and says whether it died of SIGKILL (and not of anything before it).
bool KilledBySigkill(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class PrefsBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEchoToStderr(false);
    ASSERT_TRUE(store_.Open(path_));
    ASSERT_TRUE(store_.SetInt("Coin", 250));  // committed before any batch
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  Testing::TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
  Prefs store_;
};

TEST_F(PrefsBatchTest, TheWritesOfABatchReachOtherConnectionsTogetherWhenTheOutermostEnds) {
  {
    PrefsBatch move(store_);
    EXPECT_TRUE(store_.SetInt("Coin", 240));
    EXPECT_TRUE(store_.SetString("GameProgressCLASSIC", "<Board/>"));
    {
      PrefsBatch inner(store_);
      EXPECT_TRUE(store_.SetInt("BestScoreCLASSIC", 1200));
      EXPECT_TRUE(store_.DeleteKey("Coin"));
      EXPECT_TRUE(store_.SetInt("Coin", 230));
    }
    // The store's own reads see the batch; nobody else does yet, not even after the inner scope.
    EXPECT_EQ(store_.GetInt("Coin", 0), 230);
    EXPECT_EQ(store_.GetString("GameProgressCLASSIC", ""), "<Board/>");
    EXPECT_EQ(Peek(path_, "Coin"), "250");
    EXPECT_EQ(Peek(path_, "GameProgressCLASSIC"), std::nullopt);
    EXPECT_EQ(Peek(path_, "BestScoreCLASSIC"), std::nullopt);
    EXPECT_TRUE(move.Commit());
  }
  EXPECT_EQ(Peek(path_, "Coin"), "230");
  EXPECT_EQ(Peek(path_, "GameProgressCLASSIC"), "<Board/>");
  EXPECT_EQ(Peek(path_, "BestScoreCLASSIC"), "1200");
  EXPECT_TRUE(store_.SetInt("Coin", 5));  // after the batch, a write commits at once again
  EXPECT_EQ(Peek(path_, "Coin"), "5");
  EXPECT_TRUE(Log::Lines().empty());
}

// The child writes a batch and is killed, after the scope ended or inside it. The values are large enough
// to overflow SQLite's page cache, so pages of the unfinished batch do reach the log before the kill.
TEST_F(PrefsBatchTest, AKilledProcessKeepsAFinishedBatchWholeAndNothingOfAnUnfinishedOne) {
  constexpr int kKeys = 10;
  const auto value = [](int i) { return std::string(300000, static_cast<char>('a' + i)); };
  for (const bool finished : {true, false}) {
    SCOPED_TRACE(finished ? "killed after the scope" : "killed inside the scope");
    store_.Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Prefs store;
      if (!store.Open(path_)) _exit(2);
      {
        PrefsBatch move(store);
        for (int i = 0; i < kKeys; ++i) store.SetString("GameProgress" + std::to_string(i), value(i));
        if (!finished) raise(SIGKILL);
      }
      raise(SIGKILL);
    }
    ASSERT_TRUE(KilledBySigkill(child));
    EXPECT_GT(std::filesystem::file_size(path_ + "-wal"), 1000000u);  // the batch's pages are in the log
    ASSERT_TRUE(store_.Open(path_));
    EXPECT_EQ(store_.GetInt("Coin", 0), 250);
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = "GameProgress" + std::to_string(i);
      EXPECT_EQ(store_.GetString(key, "absent"), finished ? value(i) : "absent") << key;
      store_.DeleteKey(key);  // the next case starts from the same store
    }
  }
}

// A batch is one move: a scope left by an exception keeps none of it, even when an outer scope goes on.
TEST_F(PrefsBatchTest, AScopeLeftByAnExceptionDropsTheWholeBatch) {
  for (const bool caughtInside : {false, true}) {
    SCOPED_TRACE(caughtInside ? "an inner scope, caught inside the outer one" : "the outermost scope");
    Log::Clear();
    bool committed = false;  // stays so when the exception leaves the outermost scope
    try {
      PrefsBatch move(store_);
      store_.SetInt("Coin", 240);
      try {
        PrefsBatch inner(store_);
        store_.SetString("GameProgressCLASSIC", "<Board/>");
        throw std::runtime_error("the move failed");
      } catch (const std::runtime_error&) {
        if (!caughtInside) throw;
      }
      EXPECT_FALSE(store_.SetInt("BestScoreCLASSIC", 1200));  // the rest of a dropped batch is refused
      committed = move.Commit();
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(store_.GetInt("Coin", 0), 250);
    EXPECT_FALSE(store_.HasKey("GameProgressCLASSIC"));
    EXPECT_FALSE(store_.HasKey("BestScoreCLASSIC"));
    EXPECT_EQ(Peek(path_, "Coin"), "250");
    EXPECT_TRUE(LogHas("left by an exception"));
    EXPECT_TRUE(store_.SetInt("Coin", 250));  // the store itself is fine afterwards
  }
}

// A file size limit makes the disk refuse the log's growth, as a full disk would. What the child found is
// in its exit code: one bit per thing that went wrong.
TEST_F(PrefsBatchTest, AWriteOrCommitTheDiskRefusesIsLoggedAndNotReportedAsSaved) {
  store_.Close();
  const std::string big(1 << 20, 'x');  // far past the limit, yet small enough to stay in the page cache
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Prefs store;
    if (!store.Open(path_)) _exit(64);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing the process
    const rlimit limit{256 * 1024, 256 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(64);
    int wrong = 0;
    {
      PrefsBatch move(store);
      if (!store.SetInt("Coin", 0)) wrong |= 1;  // fits: only the commit can fail
      store.SetString("GameProgressCLASSIC", big);
      if (move.Commit()) wrong |= 2;
    }
    if (!LogHas("none of it was saved") && !LogHas("none of them were saved")) wrong |= 4;
    if (store.SetString("GameProgressTIMED", big)) wrong |= 8;
    if (!LogHas("could not write \"GameProgressTIMED\"")) wrong |= 16;
    if (!store.SetInt("Coin", 1)) wrong |= 32;  // small writes still fit
    _exit(wrong);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(store_.Open(path_));
  EXPECT_EQ(store_.GetInt("Coin", 0), 1);
  EXPECT_FALSE(store_.HasKey("GameProgressCLASSIC"));
  EXPECT_FALSE(store_.HasKey("GameProgressTIMED"));
}

}  // namespace
}  // namespace Engine
