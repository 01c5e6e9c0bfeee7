// The log's room: reserving pads the file with zeros up to the size and leaves what it held; a file
// already that large is left alone; a log that cannot be opened is refused at once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "server/file_sync.h"
#include "server/leaderboard_store.h"
#include "server/sqlite_store.h"
#include "tests/engine/platform/temp_dir.h"

namespace {

using Project::Service::FileSync;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(FileSync, ReservingPadsWithZerosAndKeepsWhatTheFileHeld) {
  Engine::Testing::TempDir folder;
  const std::string path = folder.File("log");
  std::ofstream(path, std::ios::binary) << "frames";
  FileSync log(path);
  log.Reserve(3 << 20);
  const std::string padded = Contents(path);
  ASSERT_EQ(padded.size(), 3u << 20);
  EXPECT_EQ(padded.substr(0, 6), "frames");
  EXPECT_EQ(padded.find_first_not_of('\0', 6), std::string::npos);
  log.Reserve(1024);  // smaller than the file: nothing cut
  EXPECT_EQ(Contents(path).size(), 3u << 20);
  EXPECT_NO_THROW(log.Sync());
}

TEST(FileSync, ALogThatCannotBeOpenedIsRefused) {
  Engine::Testing::TempDir folder;
  EXPECT_THROW(FileSync(folder.File("missing/log")), Project::Service::StoreError);
}

// The store reserves its log when it opens, and what it wrote before a reopen is all there after it.
TEST(FileSync, TheStoreReservesItsLogAndReadsItBackAfterReopening) {
  Engine::Testing::TempDir folder;
  const std::string path = folder.File("lb.db");
  int id = 0;
  {
    Project::Service::SqliteStore store(path);
    EXPECT_GE(Contents(path + "-wal").size(), Project::Service::SqliteStore::kLogBytes);
    id = store.CreatePlayer("R", 5, 0);
    ASSERT_EQ(store.UpdatePlayer(id, "", 9, 0), 9);
    Project::Service::SqliteStore second(path);  // a second opener (another process) keeps the log
    EXPECT_EQ(second.Query(0, id).player.score, 9);
  }
  Project::Service::SqliteStore reopened(path);
  EXPECT_EQ(reopened.Query(0, id).player.score, 9);
}

}  // namespace
