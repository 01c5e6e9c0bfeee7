#include "engine/platform/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/prefs_batch.h"
#include "tests/engine/platform/scoped_env.h"
#include "tests/engine/platform/temp_dir.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in dir whose names start with prefix (the moved-aside copies of a store).
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) found.push_back(entry.path().string());
  }
  return found;
}

// Runs sql on the file at path through a connection of its own, as another program (or version) would.
void ExecOn(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// One pragma's value as another connection reads it from the file at path.
int PragmaOf(const std::string& path, const std::string& pragma) {
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  int value = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW) {
    value = sqlite3_column_int(query, 0);
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return value;
}

std::size_t LogCount(const std::string& text) {
  const std::vector<std::string> lines = Log::Lines();
  const auto has = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), has));
}

bool LogHas(const std::string& a, const std::string& b) {
  for (const std::string& line : Log::Lines()) {
    if (line.starts_with("error: ") && line.find(a) != std::string::npos && line.find(b) != std::string::npos)
      return true;
  }
  return false;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEchoToStderr(false);
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // A store with enough rows to span many pages, opened twice so its backup holds them too.
  void MakeStoreWithBackup() {
    Prefs store;
    ASSERT_TRUE(store.Open(path_));
    store.SetInt("Coin", 250);
    for (int i = 0; i < 60; ++i) {
      store.SetString("GameProgress" + std::to_string(i), std::string(1000, static_cast<char>('a' + i % 26)));
    }
    store.Close();
    ASSERT_TRUE(store.Open(path_));
  }

  Testing::TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
};

using Write = std::variant<int, std::string>;
struct ReadCase {
  const char* key;
  std::vector<Write> writes;  // applied in order
  int expectedInt;            // GetInt(key, -7)
  std::string expectedText;   // GetString(key, "default")
  bool expectedHas;
};

TEST_F(PrefsTest, ReadsBackEachKindBeforeAndAfterReopening) {
  const std::string odd("a\0b\xc3\xa9", 5);  // an embedded NUL and UTF-8
  const std::vector<ReadCase> cases = {
      {"never written", {}, -7, "default", false},
      {"number", {42}, 42, "default", true},
      {"smallest number", {INT_MIN}, INT_MIN, "default", true},
      {"largest number", {INT_MAX}, INT_MAX, "default", true},
      {"text", {std::string("True")}, -7, "True", true},
      {"numeric text stays text", {std::string("12")}, -7, "12", true},
      {"empty text is a value", {std::string()}, -7, "", true},
      {"unusual bytes", {odd}, -7, odd, true},
      {"text over number", {5, std::string("five")}, -7, "five", true},
      {"number over text", {std::string("five"), 5}, 5, "default", true},
  };
  const std::string nested = dir_.File("a/b/prefs.db");  // Open makes the missing folders
  Prefs store;
  ASSERT_TRUE(store.Open(nested));
  for (const ReadCase& c : cases) {
    for (const Write& w : c.writes) {
      if (const int* number = std::get_if<int>(&w)) {
        store.SetInt(c.key, *number);
      } else {
        store.SetString(c.key, std::get<std::string>(w));
      }
    }
  }
  for (const bool reopened : {false, true}) {
    if (reopened) {
      store.Close();
      ASSERT_TRUE(store.Open(nested));
    }
    for (const ReadCase& c : cases) {
      SCOPED_TRACE(std::string(c.key) + (reopened ? " (reopened)" : ""));
      EXPECT_EQ(store.GetInt(c.key, -7), c.expectedInt);
      EXPECT_EQ(store.GetString(c.key, "default"), c.expectedText);
      EXPECT_EQ(store.HasKey(c.key), c.expectedHas);
    }
  }
  EXPECT_EQ(store.Path(), nested);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PrefsTest, TheStoreAndItsBackupAreForTheirUserOnly) {
  // A store left readable by everyone (an older build, a permissive umask) is made private when opened.
  {
    Prefs store;
    ASSERT_TRUE(store.Open(path_));
    store.SetString("playerSecret", "0123456789abcdef0123456789abcdef");
  }
  fs::permissions(path_, fs::perms::all, fs::perm_options::replace);
  Prefs store;
  ASSERT_TRUE(store.Open(path_));
  store.SetInt("Coin", 1);
  for (const fs::path& file : fs::directory_iterator(dir_.Path())) {
    if (!fs::is_regular_file(file)) continue;
    const fs::perms others = fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all);
    EXPECT_EQ(others, fs::perms::none) << file;
  }
}

TEST_F(PrefsTest, DeletingAKeyLeavesTheOthers) {
  Prefs store;
  ASSERT_TRUE(store.Open(path_));
  store.SetString("GameProgressCLASSIC", "<Board/>");
  store.SetString("GameProgressTIMED", "<Board/>");
  store.DeleteKey("GameProgressCLASSIC");
  store.DeleteKey("never written");
  EXPECT_FALSE(store.HasKey("GameProgressCLASSIC"));
  EXPECT_EQ(store.GetString("GameProgressCLASSIC", ""), "");
  EXPECT_EQ(store.GetString("GameProgressTIMED", ""), "<Board/>");
}

TEST_F(PrefsTest, KeysThatLookLikeSqlAreStoredLiterallyAndListedInOrder) {
  const std::vector<std::string> keys = {"'; DROP TABLE prefs; --", "a\"b", "%", "_", "x' OR '1'='1",
                                         "Robert'); DELETE FROM prefs; --"};
  Prefs store;
  ASSERT_TRUE(store.Open(path_));
  for (const std::string& key : keys) store.SetString(key, key);
  store.SetInt("Coin", 3);
  EXPECT_EQ(store.GetString("' OR '1'='1", "absent"), "absent");
  EXPECT_EQ(store.GetString("%", "absent"), "%");

  std::vector<std::string> sorted = keys;
  sorted.push_back("Coin");
  std::sort(sorted.begin(), sorted.end());
  const std::vector<Prefs::Entry> all = store.All();
  ASSERT_EQ(all.size(), sorted.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(sorted[i]);
    EXPECT_EQ(all[i].key, sorted[i]);
    const bool number = all[i].key == "Coin";
    EXPECT_EQ(all[i].kind, number ? Prefs::Kind::Int : Prefs::Kind::Text);
    EXPECT_EQ(number ? std::to_string(all[i].intValue) : all[i].textValue, number ? "3" : sorted[i]);
  }
}

// The child process writes and dies without closing anything: each write must already be on disk.
TEST_F(PrefsTest, WritesSurviveACrash) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Prefs store;
    if (!store.Open(path_)) _exit(2);
    store.SetInt("Coin", 250);
    store.SetString("GameProgressCLASSIC", "<Board/>");
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Prefs store;
  ASSERT_TRUE(store.Open(path_));
  EXPECT_EQ(store.GetInt("Coin", 0), 250);
  EXPECT_EQ(store.GetString("GameProgressCLASSIC", ""), "<Board/>");
}

// Each damage returns what the file then holds (nullopt: no file), so the moved-aside copy can be compared.
using Damage = std::optional<std::string> (*)(const std::string& path);
std::optional<std::string> Truncate(const std::string& p) {
  const std::string bytes = ReadFile(p).substr(0, fs::file_size(p) / 2);
  WriteFile(p, bytes);
  return bytes;
}
std::optional<std::string> Zero(const std::string& p) {
  const std::string bytes(fs::file_size(p), '\0');
  WriteFile(p, bytes);
  return bytes;
}
std::optional<std::string> Garbage(const std::string& p) {
  std::mt19937 noise(7);
  std::string bytes(fs::file_size(p) + 1, '\0');
  for (char& c : bytes) c = static_cast<char>(noise());
  WriteFile(p, bytes);
  return bytes;
}
std::optional<std::string> Empty(const std::string& p) {
  WriteFile(p, "");
  return std::string();
}
std::optional<std::string> Remove(const std::string& p) {
  fs::remove(p);
  return std::nullopt;
}
// A sound SQLite file whose prefs table has another shape: some other program's database.
std::optional<std::string> Foreign(const std::string& p) {
  fs::remove(p);
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadFile(p);
}

// Another program's database that sets a version of its own, with a table of another shape.
std::optional<std::string> ForeignWithVersion(const std::string& p) {
  Foreign(p);
  ExecOn(p, "PRAGMA user_version = 7");
  return ReadFile(p);
}
// A table of our shape under another program's mark: still not ours to read or write.
std::optional<std::string> ForeignMark(const std::string& p) {
  fs::remove(p);
  ExecOn(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL); "
            "INSERT INTO prefs VALUES ('Coin', 9); PRAGMA application_id = 1234; PRAGMA user_version = 2");
  return ReadFile(p);
}

// Our mark with a version no build of ours writes.
std::optional<std::string> NegativeVersion(const std::string& p) {
  ExecOn(p, "PRAGMA user_version = -1");
  return ReadFile(p);
}

enum class BackupState { Good, Absent, Damaged };
struct RecoveryCase {
  const char* what;
  Damage damage;
  BackupState backup;
  bool restored;  // the backup's contents come back; otherwise a fresh empty store
};

TEST_F(PrefsTest, RecoversADamagedStoreFromItsBackupOrStartsFresh) {
  const std::vector<RecoveryCase> cases = {
      {"truncated", Truncate, BackupState::Good, true},
      {"zeroed", Zero, BackupState::Good, true},
      {"garbage", Garbage, BackupState::Good, true},
      {"empty file", Empty, BackupState::Good, true},
      {"missing file", Remove, BackupState::Good, true},
      {"another program's database", Foreign, BackupState::Good, true},
      {"another program's database with a version", ForeignWithVersion, BackupState::Good, true},
      {"our table under another program's mark", ForeignMark, BackupState::Good, true},
      {"our mark with a negative version", NegativeVersion, BackupState::Good, true},
      {"garbage without a backup", Garbage, BackupState::Absent, false},
      {"garbage with a damaged backup", Garbage, BackupState::Damaged, false},
  };
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::TempDir dir;
    path_ = dir.File("prefs.db");
    MakeStoreWithBackup();
    if (c.backup == BackupState::Absent) fs::remove(path_ + ".bak");
    if (c.backup == BackupState::Damaged) Garbage(path_ + ".bak");
    const std::optional<std::string> damaged = c.damage(path_);
    Log::Clear();

    Prefs store;
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetInt("Coin", 0), c.restored ? 250 : 0);
    EXPECT_EQ(store.All().size(), c.restored ? 61u : 0u);
    EXPECT_TRUE(LogHas(path_, c.restored ? "restored the backup" : "fresh empty store"));
    const std::vector<std::string> aside = FilesStartingWith(dir.Path(), "prefs.db.corrupt-");
    if (damaged) {
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(ReadFile(aside[0]), *damaged);  // kept exactly as found
      EXPECT_TRUE(LogHas("moved it aside", aside[0]));
    }
    const std::size_t damagedBackups = c.backup == BackupState::Damaged ? 1 : 0;
    EXPECT_EQ(FilesStartingWith(dir.Path(), "prefs.db.bak.corrupt-").size(), damagedBackups);
    store.SetInt("after", 1);  // the recovered store takes writes and keeps them
    store.Close();
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetInt("after", 0), 1);
  }
}

// Left beside the restored store, the log of the damaged one would be replayed into it; and beside a
// store file that is empty or gone, SQLite would delete the log and open an empty store over the backup.
TEST_F(PrefsTest, ALogLeftByACrashMovesAsideWithTheDamagedStore) {
  const std::pair<const char*, Damage> cases[] = {{"zeroed", Zero}, {"empty file", Empty}, {"missing file", Remove}};
  for (const auto& [what, damage] : cases) {
    SCOPED_TRACE(what);
    Testing::TempDir dir;
    path_ = dir.File("prefs.db");
    MakeStoreWithBackup();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Prefs store;
      store.Open(path_);
      store.SetString("pending", std::string(5000, 'p'));
      _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string log = ReadFile(path_ + "-wal");
    ASSERT_FALSE(log.empty());
    const bool storeKept = damage(path_).has_value();

    Prefs store;
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetInt("Coin", 0), 250);
    EXPECT_EQ(store.All().size(), 61u);
    EXPECT_FALSE(store.HasKey("pending"));
    std::vector<std::string> aside = FilesStartingWith(dir.Path(), "prefs.db.corrupt-");
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), storeKept ? 2u : 1u);
    EXPECT_TRUE(aside.back().ends_with("-wal"));
    if (storeKept) {
      EXPECT_EQ(aside[1], aside[0] + "-wal");  // the store and its log, under one new name
    }
    EXPECT_EQ(ReadFile(aside.back()), log);
    EXPECT_TRUE(LogHas("moved", aside[0]));
  }
}

// A good backup that cannot be copied into place (here a folder holds the copy's temporary name) is not
// reported as restored, and is kept under a name of its own, so that no later start backs an empty store
// up over it.
TEST_F(PrefsTest, ABackupThatCannotBeRestoredIsKeptOutOfTheWayOfLaterBackups) {
  for (const char* inTheWay : {"prefs.db.restoring", "prefs.db.restoring/with-a-file"}) {
    SCOPED_TRACE(inTheWay);
    Testing::TempDir dir;
    path_ = dir.File("prefs.db");
    MakeStoreWithBackup();
    const std::string backup = ReadFile(path_ + ".bak");
    Garbage(path_);
    fs::create_directories(dir.File(inTheWay));
    Log::Clear();
    Prefs store;
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetInt("Coin", 0), 0);
    EXPECT_TRUE(LogHas("could not be restored", "kept it at"));
    EXPECT_FALSE(LogHas(path_, "restored the backup"));
    store.Close();
    fs::remove_all(path_ + ".restoring");
    ASSERT_TRUE(store.Open(path_));  // a clean start: it backs the fresh store up
    std::vector<std::string> kept = FilesStartingWith(dir.Path(), "prefs.db.bak.unrestored-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), backup);

    // The same failure again, moments later: the backup kept the first time is not replaced.
    store.Close();
    Garbage(path_);
    fs::create_directories(dir.File(inTheWay));
    ASSERT_TRUE(store.Open(path_));
    kept = FilesStartingWith(dir.Path(), "prefs.db.bak.unrestored-");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(ReadFile(kept[0]) == backup || ReadFile(kept[1]) == backup);
  }
}

// A store that cannot be opened is not damaged: it stays where it is and an in-memory store stands in.
TEST_F(PrefsTest, AStoreThatCannotBeOpenedIsLeftAlone) {
  fs::create_directory(path_);  // a folder where the file should be
  Prefs store;
  EXPECT_FALSE(store.Open(path_));
  EXPECT_EQ(store.Path(), ":memory:");
  store.SetInt("Coin", 9);
  EXPECT_EQ(store.GetInt("Coin", 0), 9);
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_TRUE(FilesStartingWith(dir_.Path(), "prefs.db.corrupt-").empty());
  EXPECT_TRUE(LogHas(path_, "in-memory store"));
}

// A store from before versions were recorded, made as the earlier builds made it.
TEST_F(PrefsTest, AStoreFromBeforeVersionsKeepsItsValuesAndIsMarkedWithTheCurrentVersion) {
  ExecOn(path_,
         "PRAGMA journal_mode=WAL; "
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
         " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))); "
         "INSERT INTO prefs VALUES ('Coin', 250), ('GameProgressCLASSIC', '<Board/>'), ('Sound', '12')");
  ASSERT_EQ(PragmaOf(path_, "user_version"), 0);
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened" : "upgraded");
    Prefs store;
    ASSERT_TRUE(store.Open(path_));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("Coin", 0), 250);
    EXPECT_EQ(store.GetString("GameProgressCLASSIC", ""), "<Board/>");
    EXPECT_EQ(store.GetString("Sound", ""), "12");
    EXPECT_EQ(store.All().size(), 3u);
    store.Close();
    for (const std::string& file : {path_, path_ + ".bak"}) {
      EXPECT_EQ(PragmaOf(file, "user_version"), Prefs::kSchemaVersion) << file;
      EXPECT_EQ(PragmaOf(file, "application_id"), Prefs::kApplicationId) << file;
    }
  }
  EXPECT_TRUE(Log::Lines().empty());
}

enum class NewerDamage { None, StoreMissing, SchemaThisVersionCannotRead };
struct NewerCase {
  const char* what;
  NewerDamage damage;
  bool readable;  // opened read-only with its values; otherwise an in-memory store stands in
};

// A later version of the game wrote the store (and its own backup); this one must neither write, move,
// restore over nor back up over them, so that going back to the later version finds the player's data.
TEST_F(PrefsTest, AStoreFromANewerVersionIsReadOnlyAndLeftAsItIs) {
  const std::vector<NewerCase> cases = {
      {"same table, newer version", NewerDamage::None, true},
      {"store missing, the newer backup restored", NewerDamage::StoreMissing, true},
      {"a table this version cannot parse", NewerDamage::SchemaThisVersionCannotRead, false},
  };
  const std::string newer = "PRAGMA user_version = " + std::to_string(Prefs::kSchemaVersion + 1);
  for (const NewerCase& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::TempDir dir;
    path_ = dir.File("prefs.db");
    MakeStoreWithBackup();
    for (const std::string& file : {path_, path_ + ".bak"}) {
      ExecOn(file, newer);
      if (c.damage == NewerDamage::SchemaThisVersionCannotRead) {
        ExecOn(file, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = sql || ' WITHOUT ROWID, STRICTER'"
                     " WHERE name = 'prefs'");
      }
    }
    if (c.damage == NewerDamage::StoreMissing) fs::remove(path_);
    const std::string backup = ReadFile(path_ + ".bak");
    const std::string before = c.damage == NewerDamage::StoreMissing ? backup : ReadFile(path_);
    Log::Clear();

    Prefs store;
    EXPECT_EQ(store.Open(path_), c.readable);
    EXPECT_EQ(store.IsReadOnly(), c.readable);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.Path(), c.readable ? path_ : ":memory:");
    EXPECT_EQ(store.GetInt("Coin", 0), c.readable ? 250 : 0);
    EXPECT_TRUE(LogHas(path_, "newer version of the game"));
    if (c.readable) {
      EXPECT_FALSE(store.SetInt("Coin", 1));
      EXPECT_FALSE(store.SetString("GameProgressCLASSIC", "<Board/>"));
      PrefsBatch move(store);
      EXPECT_FALSE(store.DeleteKey("Coin"));
      EXPECT_FALSE(move.Commit());
      EXPECT_EQ(store.GetInt("Coin", 0), 250);
      EXPECT_EQ(LogCount("is read-only"), 1u);  // said once, not for every write
    }
    store.Close();
    EXPECT_EQ(ReadFile(path_), before);
    EXPECT_EQ(ReadFile(path_ + ".bak"), backup);
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.db.corrupt-").empty());
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.db.bak.").empty());
  }
}

struct PersistenceCase {
  const char* what;
  std::string path;  // "" stands for the test's file
  bool inTheWay;     // a folder stands where the file should be
  bool opened;       // what Open answers
  bool persistent;
};

TEST_F(PrefsTest, IsPersistentSaysWhetherWritesReachTheDisk) {
  const std::vector<PersistenceCase> cases = {
      {"a file", "", false, true, true},
      {"asked for memory", ":memory:", false, true, false},
      {"no path", "<none>", false, false, false},
      {"a file that cannot be opened", "", true, false, false},
  };
  EXPECT_FALSE(Prefs().IsPersistent());  // not opened at all
  for (const PersistenceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::TempDir dir;
    const std::string file = dir.File("prefs.db");
    if (c.inTheWay) fs::create_directory(file);
    Prefs store;
    EXPECT_EQ(store.Open(c.path.empty() ? file : c.path == "<none>" ? "" : c.path), c.opened);
    EXPECT_EQ(store.IsPersistent(), c.persistent);
    EXPECT_FALSE(store.IsReadOnly());
    EXPECT_TRUE(store.SetInt("Coin", 3));  // an in-memory stand-in takes writes for this run
  }
}

TEST_F(PrefsTest, CurrentIsTheStoreTheAppSetOrAnInMemoryOne) {
  Prefs::SetCurrent(nullptr);
  Prefs& fallback = Prefs::Current();
  EXPECT_EQ(fallback.Path(), ":memory:");
  fallback.SetInt("Coin", 4);
  EXPECT_EQ(Prefs::Current().GetInt("Coin", 0), 4);

  Prefs store;
  ASSERT_TRUE(store.Open(path_));
  Prefs::SetCurrent(&store);
  EXPECT_EQ(&Prefs::Current(), &store);
  EXPECT_FALSE(Prefs::Current().HasKey("Coin"));
  Prefs::SetCurrent(nullptr);
  EXPECT_EQ(&Prefs::Current(), &fallback);
}

struct PathCase {
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::string expected;
};

TEST_F(PrefsTest, DefaultPathFollowsTheXdgDataDirectory) {
  const std::vector<PathCase> cases = {
      {"/x/data", "/home/p", "/x/data/blockpuzzle/prefs.db"},
      // The XDG rules ignore a relative value.
      {"relative/data", "/home/p", "/home/p/.local/share/blockpuzzle/prefs.db"},
      {std::nullopt, "/home/p", "/home/p/.local/share/blockpuzzle/prefs.db"},
      {"", "/home/p", "/home/p/.local/share/blockpuzzle/prefs.db"},
  };
  for (const PathCase& c : cases) {
    Testing::ScopedEnv env;
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(Prefs::DefaultPath("blockpuzzle"), c.expected) << c.xdg.value_or("(unset)");
  }
}

}  // namespace
}  // namespace Engine
