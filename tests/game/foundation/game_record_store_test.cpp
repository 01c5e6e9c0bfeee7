// The game-record table: a store from before it gains it on opening and keeps its keys, rows survive a
// reopen, a row written in a batch commits with the batch or not at all, only the newest rows keep their
// replay, a newer table is not written, and the statistics read from a table of stored games.
#include "game/foundation/game_record_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"
#include "game/foundation/game_statistics.h"

using namespace Project::Game;

namespace {
// Gives each test a directory of its own, named after the process and the test, so that runs side
// by side do not share a store. Tests that need no reopening use a store in memory instead.
class RecordFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("bp-records-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a directory of the same name, and its old store would
    // spoil the test.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Fills a complete row from three values. The replay is never empty, so an empty one read back
  // later means that the store removed it.
  static GameRecordRow Row(const std::string& game, GameMode mode, std::int64_t score) {
    GameRecordRow r;
    r.game = game;
    r.mode = mode;
    r.score = score;
    r.lines = score / 10;
    r.moves = 12;
    r.bestRun = 2;
    r.seconds = 30;
    r.started = 100;
    r.ended = 130;
    r.replay = "replay of " + game;
    return r;
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(RecordFile, AStoreFromBeforeTheTableOpensAndGainsIt) {
  {
    // The inner scope ends this store before the same file is opened again below.
    Engine::Prefs old;  // what the game wrote before it kept records: the keys only
    ASSERT_TRUE(old.Open(path_));
    old.SetInt("BestScore_CLASSIC", 420);
    old.SetString("Name", "Ada");
  }
  Engine::Prefs prefs;
  ASSERT_TRUE(prefs.Open(path_));
  GameRecordStore store(prefs);
  // Before Prepare the missing table reads as version 0 and as an empty list, not as an error.
  EXPECT_EQ(store.Version(), 0);
  EXPECT_TRUE(store.All().empty());
  ASSERT_TRUE(store.Prepare());
  EXPECT_EQ(store.Version(), GameRecordStore::kTableVersion);
  EXPECT_EQ(prefs.GetInt("BestScore_CLASSIC", 0), 420);
  EXPECT_EQ(prefs.GetString("Name", ""), "Ada");
  ASSERT_TRUE(store.Add(Row("g1", GameMode::BLAST, 300)));
  // Closed first, so that what the second opening finds must come from the file.
  prefs.Close();

  Engine::Prefs again;
  ASSERT_TRUE(again.Open(path_));
  GameRecordStore reopened(again);
  ASSERT_TRUE(reopened.Prepare());  // a second opening changes nothing
  const auto rows = reopened.All();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].game, "g1");
  EXPECT_EQ(rows[0].mode, GameMode::BLAST);
  EXPECT_EQ(rows[0].score, 300);
  EXPECT_EQ(rows[0].replay, "replay of g1");
  EXPECT_EQ(again.GetInt("BestScore_CLASSIC", 0), 420);
}

TEST_F(RecordFile, ARowCommitsWithItsBatchOrNotAtAll) {
  Engine::Prefs prefs;
  ASSERT_TRUE(prefs.Open(path_));
  GameRecordStore store(prefs);
  ASSERT_TRUE(store.Prepare());
  prefs.SetString("GameProgressCLASSIC", "<saved/>");
  try {
    // The exception leaves the block without a Commit, and the batch undoes its work as it is
    // destroyed. The deleted key and the added row share this fate, so a game cannot lose its save
    // without gaining its record.
    Engine::PrefsBatch batch(prefs);
    prefs.DeleteKey("GameProgressCLASSIC");
    ASSERT_TRUE(store.Add(Row("lost", GameMode::CLASSIC, 50)));
    throw std::runtime_error("killed mid-way");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(store.All().empty()) << "the row went with its batch";
  EXPECT_TRUE(prefs.HasKey("GameProgressCLASSIC")) << "and so did the end of the save";
  {
    Engine::PrefsBatch batch(prefs);
    prefs.DeleteKey("GameProgressCLASSIC");
    ASSERT_TRUE(store.Add(Row("kept", GameMode::CLASSIC, 60)));
    // The same two steps again, now committed: the row stays and the key is gone.
    ASSERT_TRUE(batch.Commit());
  }
  EXPECT_EQ(store.All().size(), 1u);
  EXPECT_FALSE(prefs.HasKey("GameProgressCLASSIC"));
}

TEST_F(RecordFile, AGameRecordedAgainKeepsOneRowAndOnlyTheNewestKeepTheirReplay) {
  Engine::Prefs prefs;
  ASSERT_TRUE(prefs.Open(":memory:"));
  GameRecordStore store(prefs);
  // Prepare is not called here, so Add itself has to see to it that the table exists.
  ASSERT_TRUE(store.Add(Row("same", GameMode::CLASSIC, 10)));
  ASSERT_TRUE(store.Add(Row("same", GameMode::CLASSIC, 90)));  // continued after its game-over screen
  ASSERT_EQ(store.All().size(), 1u);
  EXPECT_EQ(store.All()[0].score, 90);
  // With the row from above this makes kKeptReplays + 4 rows. Four of them lose their replay:
  // "same", g0, g1 and g2. The newest is g(kKeptReplays + 2).
  for (int i = 0; i < GameRecordStore::kKeptReplays + 3; ++i)
    ASSERT_TRUE(store.Add(Row("g" + std::to_string(i), GameMode::TIMED, i)));
  const auto rows = store.All();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(GameRecordStore::kKeptReplays + 4));
  int withReplay = 0;
  for (const auto& r : rows) withReplay += r.replay.empty() ? 0 : 1;
  EXPECT_EQ(withReplay, GameRecordStore::kKeptReplays);
  // Rows come back oldest first, so the front is "same", still with its second score of 90.
  EXPECT_TRUE(rows.front().replay.empty()) << "the oldest lost its replay, not its numbers";
  EXPECT_EQ(rows.front().score, 90);
  ASSERT_TRUE(store.LastWithReplay());
  EXPECT_EQ(store.LastWithReplay()->game, "g" + std::to_string(GameRecordStore::kKeptReplays + 2));
}

TEST_F(RecordFile, ATableFromANewerGameIsReadAndNotWritten) {
  Engine::Prefs prefs;
  ASSERT_TRUE(prefs.Open(path_));
  GameRecordStore store(prefs);
  ASSERT_TRUE(store.Add(Row("g1", GameMode::CLASSIC, 10)));
  // The version is raised directly in the database to stand for a table made by a later game. Add
  // must then refuse and report false, while All still reads the old row.
  ASSERT_EQ(sqlite3_exec(prefs.Database(), "UPDATE record_tables SET version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store.Add(Row("g2", GameMode::CLASSIC, 20)));
  ASSERT_EQ(store.All().size(), 1u);
  EXPECT_EQ(store.All()[0].game, "g1");
}

TEST(GameStatistics, FromATableOfStoredGames) {
  Engine::Prefs prefs;
  ASSERT_TRUE(prefs.Open(":memory:"));
  GameRecordStore store(prefs);
  const struct {
    GameMode mode;
    std::int64_t score, lines, run;
    double seconds;
  } games[] = {{GameMode::CLASSIC, 100, 4, 2, 60.5},  {GameMode::CLASSIC, 301, 9, 5, 120},
               {GameMode::BLAST, 50, 1, 1, 10},       {GameMode::CLASSIC, 0, 0, 0, 5},
               {GameMode::CHALLENGE, 999, 30, 3, 300}};
  int n = 0;
  for (const auto& g : games) {
    GameRecordRow r;
    r.game = "g" + std::to_string(n++);
    r.mode = g.mode;
    r.score = g.score;
    r.lines = g.lines;
    r.bestRun = g.run;
    r.seconds = g.seconds;
    r.moves = 3;
    ASSERT_TRUE(store.Add(r));
  }
  const GameStatistics s = GameStatistics::Of(store.All());
  EXPECT_EQ(s.games, 5);
  EXPECT_EQ(s.lines, 44);
  EXPECT_EQ(s.moves, 15);
  EXPECT_EQ(s.longestRun, 5);
  EXPECT_DOUBLE_EQ(s.seconds, 495.5);
  // The average is rounded to the nearest whole number, and the classic game with a score of 0
  // counts as one of the three. Modes without a game give zeros, so the average must not divide by
  // their count.
  const struct {
    GameMode mode;
    std::int64_t games, best, average;
  } expected[] = {{GameMode::CLASSIC, 3, 301, 134},  // 401 / 3 = 133.67
                  {GameMode::TIMED, 0, 0, 0},
                  {GameMode::BLAST, 1, 50, 50},
                  {GameMode::ADVANCE, 0, 0, 0},
                  {GameMode::CHALLENGE, 1, 999, 999}};
  for (const auto& e : expected) {
    const auto& m = s.ModeOf(e.mode);
    EXPECT_EQ(m.games, e.games) << static_cast<int>(e.mode);
    EXPECT_EQ(m.best, e.best) << static_cast<int>(e.mode);
    EXPECT_EQ(m.average, e.average) << static_cast<int>(e.mode);
  }
  // An empty list is valid input, as on a store without any recorded game.
  EXPECT_EQ(GameStatistics::Of(std::vector<GameRecordRow>{}).games, 0);
}

}  // namespace
