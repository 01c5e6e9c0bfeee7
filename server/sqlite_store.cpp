/*
 * Stores the players and, beside them, the number of players in each band of sort keys, so that a
 * rank is summed from a few ranges instead of counting everyone above. The public calls pass a
 * lambda to Write or Read, which supply the connection and the locking; a lambda must not call
 * either of them again. Whatever sets a sort key must change the band counts in the same
 * transaction, or the ranks drift.
 */
#include "server/sqlite_store.h"

#include <utility>

#include "server/rank_tree.h"

namespace Project::Service {
namespace {

// UNIQUE on sort_key also creates the index that serves the top list and the key range count.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS lb_meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS lb_players (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  avatar INTEGER NOT NULL,
  score INTEGER NOT NULL,
  sequence INTEGER NOT NULL,
  sort_key INTEGER NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS lb_score_bands (
  level INTEGER NOT NULL,
  band INTEGER NOT NULL,
  players INTEGER NOT NULL,
  PRIMARY KEY (level, band)) WITHOUT ROWID;
)";

constexpr const char* kSelectMeta = "SELECT value FROM lb_meta WHERE key = ?1";
constexpr const char* kInsertMeta = "INSERT INTO lb_meta (key, value) VALUES (?1, ?2)";
constexpr const char* kReserveSequence =
    "UPDATE lb_meta SET value = value + ?1 WHERE key = 'reach_sequence' RETURNING value";
constexpr const char* kInsertPlayer =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kSelectForUpdate = "SELECT score, sort_key FROM lb_players WHERE id = ?1";
// An empty name keeps the stored one.
constexpr const char* kUpdateScore =
    "UPDATE lb_players SET name = CASE WHEN ?2 = '' THEN name ELSE ?2 END, avatar = ?3, score = ?4, "
    "sequence = ?5, sort_key = ?6 WHERE id = ?1";
constexpr const char* kUpdateProfile =
    "UPDATE lb_players SET name = CASE WHEN ?2 = '' THEN name ELSE ?2 END, avatar = ?3 WHERE id = ?1";
// The first player of a band inserts its row and later changes add to it. The -1 of a player who
// moves away can leave a row at 0, which adds nothing to a sum.
constexpr const char* kAddToBand =
    "INSERT INTO lb_score_bands (level, band, players) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (level, band) DO UPDATE SET players = players + excluded.players";
constexpr const char* kAddBandsOfNewPlayers =
    "INSERT INTO lb_score_bands (level, band, players) "
    "SELECT ?1, sort_key >> ?2, count(*) FROM lb_players WHERE id > ?3 GROUP BY sort_key >> ?2 "
    "ON CONFLICT (level, band) DO UPDATE SET players = players + excluded.players";
constexpr const char* kSelectTop =
    "SELECT id, name, score, avatar FROM lb_players ORDER BY sort_key DESC LIMIT ?1";
constexpr const char* kSelectPlayer = "SELECT id, name, score, avatar, sort_key FROM lb_players WHERE id = ?1";
constexpr const char* kCountKeys = "SELECT count(*) FROM lb_players WHERE sort_key > ?1 AND sort_key <= ?2";
constexpr const char* kSumBands =
    "SELECT coalesce(sum(players), 0) FROM lb_score_bands WHERE level = ?1 AND band > ?2 AND band <= ?3";
constexpr const char* kMaxId = "SELECT coalesce(max(id), 0) FROM lb_players";
constexpr const char* kCountPlayers = "SELECT count(*) FROM lb_players";

// The number of players ranked above key, from the band counts and the player's own finest band.
std::int64_t CountAbove(SqliteConnection& db, std::int64_t key) {
  // The ranges meet without gap or overlap. For key 0x12345 the players up to 0x123FF are counted
  // one by one, then level 0 adds bands 0x124 to 0x1FF, level 1 adds bands 0x2 to 0xFF, and the
  // higher levels cover the rest.
  const RankTree::KeyRange own = RankTree::PlayersAbove(key);
  auto count = db.Prepare(kCountKeys);
  count.Bind(1, own.after).Bind(2, own.upTo).Step();
  std::int64_t above = count.Int(0);
  for (const RankTree::BandRange& range : RankTree::BandsAbove(key)) {
    auto sum = db.Prepare(kSumBands);
    sum.Bind(1, range.level).Bind(2, range.after).Bind(3, range.upTo).Step();
    above += sum.Int(0);
  }
  return above;
}

PlayerRow RowOf(const SqliteConnection::Statement& row, std::int32_t rank) {
  // Relies on kSelectTop and kSelectPlayer both starting with id, name, score, avatar. The rank is
  // not stored, so the caller works it out.
  return PlayerRow{rank, static_cast<std::int32_t>(row.Int(0)), row.Text(1), static_cast<std::int32_t>(row.Int(2)),
                   static_cast<std::int32_t>(row.Int(3))};
}

}  // namespace

// A reader borrowed from the pool for one read, returned when the read ends.
class SqliteStore::Reader {
 public:
  explicit Reader(SqliteStore& store) : store_(store), connection_(store.TakeReader()) {}
  ~Reader() { store_.ReturnReader(std::move(connection_)); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  SqliteConnection& Connection() { return *connection_; }

 private:
  SqliteStore& store_;
  std::unique_ptr<SqliteConnection> connection_;
};

// An empty path counts as in memory too: SQLite would give each connection its own temporary
// database, and readers would not see the writer's rows.
SqliteStore::SqliteStore(const std::string& path) : path_(path), inMemory_(path == ":memory:" || path.empty()) {
  writer_ = std::make_unique<SqliteConnection>(inMemory_ ? ":memory:" : path);
  CreateSchema();
}

SqliteStore::~SqliteStore() = default;

// work must return a value, which is why lambdas with no result return 0. Its local Statements are
// destroyed, and so reset, before COMMIT runs. An exception from work or from COMMIT rolls back
// and goes on to the caller.
template <typename Work>
auto SqliteStore::Write(Work&& work) {
  std::lock_guard lock(writerMutex_);
  // Immediate: the write lock is taken at the start, so two processes never both read then write.
  writer_->Execute("BEGIN IMMEDIATE");
  try {
    auto result = work(*writer_);
    writer_->Execute("COMMIT");
    return result;
  } catch (...) {
    try {
      writer_->Execute("ROLLBACK");
    } catch (const StoreError&) {  // the failed statement may already have ended the transaction
    }
    throw;
  }
}

template <typename Work>
auto SqliteStore::Read(Work&& work) {
  if (inMemory_) {
    std::lock_guard lock(writerMutex_);
    return work(*writer_);
  }
  // Declared outside the transaction, so the connection returns to the pool only after the COMMIT
  // or ROLLBACK below.
  Reader reader(*this);
  SqliteConnection& db = reader.Connection();
  db.Execute("BEGIN");  // one snapshot for the whole read
  try {
    auto result = work(db);
    db.Execute("COMMIT");
    return result;
  } catch (...) {
    try {
      db.Execute("ROLLBACK");
    } catch (const StoreError&) {
    }
    throw;
  }
}

std::unique_ptr<SqliteConnection> SqliteStore::TakeReader() {
  {
    std::lock_guard lock(readersMutex_);
    if (!idleReaders_.empty()) {
      auto reader = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return reader;
    }
  }
  // Opened outside the lock, so a slow open does not hold up other reads. The pool grows to the
  // largest number of reads that ran at once.
  return std::make_unique<SqliteConnection>(path_);
}

void SqliteStore::ReturnReader(std::unique_ptr<SqliteConnection> reader) {
  std::lock_guard lock(readersMutex_);
  idleReaders_.push_back(std::move(reader));
}

void SqliteStore::CreateSchema() {
  Write([](SqliteConnection& db) {
    db.Execute(kSchema);
    auto version = db.Prepare(kSelectMeta);
    version.Bind(1, std::string("schema_version"));
    if (version.Step()) {
      const std::int64_t found = version.Int(0);
      // The script above has already run by now, but the throw rolls it back, so a newer database
      // stays as it was.
      if (found > kSchemaVersion)
        throw StoreError("the database has schema version " + std::to_string(found) + ", newer than this program's " +
                         std::to_string(kSchemaVersion));
      return 0;
    }
    db.Prepare(kInsertMeta).Bind(1, std::string("schema_version")).Bind(2, kSchemaVersion).Step();
    db.Prepare(kInsertMeta).Bind(1, std::string("reach_sequence")).Bind(2, 0).Step();
    return 0;
  });
}

// Reserves count sequence numbers; returns the first. Inside the write transaction.
std::int64_t SqliteStore::NextSequence(std::int64_t count) {
  auto reserve = writer_->Prepare(kReserveSequence);
  reserve.Bind(1, count);
  if (!reserve.Step()) throw StoreError("the database has no reach sequence");
  const std::int64_t last = reserve.Int(0);
  if (last > RankTree::kMaxSequence) throw StoreError("the reach sequence is used up");
  // The statement returns the counter after the addition: at 10, a count of 3 makes it 13 and the
  // caller gets 11, 12 and 13. If the transaction rolls back, the numbers are free again.
  return last - count + 1;
}

// A new player adds 1 at all seven levels. A score going from 5 to 6 changes two bands at each of
// the shifts 8 to 32 and none above, as at shift 40 both keys lie in band 0.
void SqliteStore::ApplyBandChanges(std::optional<std::int64_t> oldKey, std::int64_t newKey) {
  for (const RankTree::BandDelta& change : RankTree::Changes(oldKey, newKey))
    writer_->Prepare(kAddToBand).Bind(1, change.level).Bind(2, change.band).Bind(3, change.delta).Step();
}

std::int32_t SqliteStore::CreatePlayer(const std::string& name, std::int32_t score, std::int32_t avatar) {
  return Write([&](SqliteConnection& db) {
    const std::int64_t sequence = NextSequence(1);
    const std::int64_t key = RankTree::SortKey(score, sequence);
    db.Prepare(kInsertPlayer).Bind(1, name).Bind(2, avatar).Bind(3, score).Bind(4, sequence).Bind(5, key).Step();
    const std::int64_t id = db.LastInsertId();
    // The row is already inserted here; the throw makes Write roll it back.
    if (id > INT32_MAX) throw StoreError("player ids are used up");
    ApplyBandChanges(std::nullopt, key);
    return static_cast<std::int32_t>(id);
  });
}

std::optional<std::int32_t> SqliteStore::UpdatePlayer(std::int32_t id, const std::string& name, std::int32_t score,
                                                      std::int32_t avatar) {
  return Write([&](SqliteConnection& db) -> std::optional<std::int32_t> {
    std::int32_t best = 0;
    std::int64_t oldKey = 0;
    {
      auto current = db.Prepare(kSelectForUpdate);
      current.Bind(1, id);
      if (!current.Step()) return std::nullopt;
      best = static_cast<std::int32_t>(current.Int(0));
      oldKey = current.Int(1);
    }
    // Only a higher score takes a new sequence number. An equal one keeps the old key, so the
    // player does not fall behind others who reached that score later. The name and avatar are
    // saved either way.
    if (score > best) {
      const std::int64_t sequence = NextSequence(1);
      const std::int64_t key = RankTree::SortKey(score, sequence);
      db.Prepare(kUpdateScore)
          .Bind(1, id)
          .Bind(2, name)
          .Bind(3, avatar)
          .Bind(4, score)
          .Bind(5, sequence)
          .Bind(6, key)
          .Step();
      ApplyBandChanges(oldKey, key);
      return score;
    }
    db.Prepare(kUpdateProfile).Bind(1, id).Bind(2, name).Bind(3, avatar).Step();
    return best;
  });
}

BoardAnswer SqliteStore::Query(int count, std::int32_t id) {
  return Read([&](SqliteConnection& db) {
    BoardAnswer answer;
    {
      auto top = db.Prepare(kSelectTop);
      top.Bind(1, count);
      while (top.Step()) answer.top.push_back(RowOf(top, static_cast<std::int32_t>(answer.top.size()) + 1));
    }
    auto player = db.Prepare(kSelectPlayer);
    player.Bind(1, id);
    if (player.Step()) {
      const std::int64_t key = player.Int(4);
      // Sort keys are unique, so one more than the number above gives the same rank as the
      // position in the top list, read from the same snapshot.
      answer.player = RowOf(player, static_cast<std::int32_t>(CountAbove(db, key) + 1));
    } else {
      // An unknown id is no error: the answer still has the top list, and the player part gets
      // just the id.
      answer.player.id = id;
    }
    return answer;
  });
}

void SqliteStore::AddPlayers(const std::vector<NewPlayer>& players) {
  if (players.empty()) return;
  Write([&](SqliteConnection& db) {
    auto maxId = db.Prepare(kMaxId);
    maxId.Step();
    // The highest id before the inserts. The write lock keeps other writers out, so the rows above
    // it are exactly this call's when the bands are counted.
    const std::int64_t firstNew = maxId.Int(0);
    // One reservation covers the whole batch. Of two equal scores in it, the earlier in the vector
    // has the lower number and ranks higher.
    std::int64_t sequence = NextSequence(static_cast<std::int64_t>(players.size()));
    for (const NewPlayer& player : players) {
      const std::int64_t key = RankTree::SortKey(player.score, sequence);
      db.Prepare(kInsertPlayer)
          .Bind(1, player.name)
          .Bind(2, player.avatar)
          .Bind(3, player.score)
          .Bind(4, sequence)
          .Bind(5, key)
          .Step();
      ++sequence;
    }
    // The bands of the new players, counted by the database in one pass per level.
    for (int level = 0; level < RankTree::kLevels; ++level)
      db.Prepare(kAddBandsOfNewPlayers)
          .Bind(1, level)
          .Bind(2, RankTree::kShifts[static_cast<size_t>(level)])
          .Bind(3, firstNew)
          .Step();
    return 0;
  });
}

std::int64_t SqliteStore::PlayerCount() {
  return Read([](SqliteConnection& db) {
    auto count = db.Prepare(kCountPlayers);
    count.Step();
    return count.Int(0);
  });
}

}  // namespace Project::Service
