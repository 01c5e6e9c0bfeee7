#include "server/sqlite_store.h"

#include <map>
#include <utility>

#include "server/file_sync.h"

#include "server/player_secret.h"
#include "server/rank_tree.h"

namespace Project::Service {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS lb_meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS lb_players (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  avatar INTEGER NOT NULL,
  score INTEGER NOT NULL,
  sequence INTEGER NOT NULL,
  sort_key INTEGER NOT NULL UNIQUE,
  secret_hash TEXT,
  secret_sealed TEXT,
  create_key_hash TEXT,
  best_at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS lb_score_bands (
  level INTEGER NOT NULL,
  band INTEGER NOT NULL,
  players INTEGER NOT NULL,
  PRIMARY KEY (level, band)) WITHOUT ROWID;
)";

// Players from before secrets get the columns empty (no secret: they claim one on their first update),
// and their best counts as reached now, so the score bound starts from the upgrade.
constexpr const char* kColumnCount = "SELECT count(*) FROM pragma_table_info('lb_players') WHERE name = ?1";
constexpr const char* kAddSecretHash = "ALTER TABLE lb_players ADD COLUMN secret_hash TEXT";
constexpr const char* kAddSecretSealed = "ALTER TABLE lb_players ADD COLUMN secret_sealed TEXT";
constexpr const char* kAddCreateKeyHash = "ALTER TABLE lb_players ADD COLUMN create_key_hash TEXT";
constexpr const char* kAddBestAt = "ALTER TABLE lb_players ADD COLUMN best_at INTEGER NOT NULL DEFAULT 0";
constexpr const char* kStampBestAt = "UPDATE lb_players SET best_at = ?1 WHERE best_at = 0";
constexpr const char* kSetVersion = "UPDATE lb_meta SET value = ?1 WHERE key = 'schema_version'";
constexpr const char* kCreateKeyIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS lb_players_create_key ON lb_players (create_key_hash)";
constexpr const char* kSelectMeta = "SELECT value FROM lb_meta WHERE key = ?1";
constexpr const char* kInsertMeta = "INSERT INTO lb_meta (key, value) VALUES (?1, ?2)";
constexpr const char* kReserveSequence =
    "UPDATE lb_meta SET value = value + ?1 WHERE key = 'reach_sequence' RETURNING value";
constexpr const char* kInsertPlayer =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kInsertWithSecret =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key, secret_hash, secret_sealed, create_key_hash, "
    "best_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr const char* kSelectByCreateKey = "SELECT id, secret_sealed FROM lb_players WHERE create_key_hash = ?1";
constexpr const char* kSelectForUpdate =
    "SELECT score, sort_key, best_at, secret_hash, secret_sealed FROM lb_players WHERE id = ?1";
constexpr const char* kStoreSecret = "UPDATE lb_players SET secret_hash = ?2, secret_sealed = ?3 WHERE id = ?1";
constexpr const char* kResetName = "UPDATE lb_players SET name = ?2 WHERE id = ?1";
constexpr const char* kResetScore =
    "UPDATE lb_players SET score = ?2, sequence = ?3, sort_key = ?4, best_at = ?5 WHERE id = ?1";
// An empty name keeps the stored one.
constexpr const char* kUpdateScore =
    "UPDATE lb_players SET name = CASE WHEN ?2 = '' THEN name ELSE ?2 END, avatar = ?3, score = ?4, "
    "sequence = ?5, sort_key = ?6, best_at = ?7 WHERE id = ?1";
constexpr const char* kUpdateProfile =
    "UPDATE lb_players SET name = CASE WHEN ?2 = '' THEN name ELSE ?2 END, avatar = ?3 WHERE id = ?1";
constexpr const char* kAddToBand =
    "INSERT INTO lb_score_bands (level, band, players) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (level, band) DO UPDATE SET players = players + excluded.players";
// A band nobody is in any more: its row would only lengthen every rank's sum (each rise leaves one).
constexpr const char* kDropEmptyBand = "DELETE FROM lb_score_bands WHERE level = ?1 AND band = ?2 AND players = 0";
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
constexpr const char* kSavepoint = "SAVEPOINT lb_write";
constexpr const char* kReleaseSavepoint = "RELEASE lb_write";
constexpr const char* kUndoSavepoint = "ROLLBACK TO lb_write";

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

SqliteStore::SqliteStore(const std::string& path) : path_(path), inMemory_(path == ":memory:" || path.empty()) {
  writer_ = std::make_unique<SqliteConnection>(inMemory_ ? ":memory:" : path);
  CreateSchema();  // written and synced by SQLite itself, so the log exists from here on
  if (inMemory_) return;
  // The writer's commits are written without waiting for the disk; each write waits for a sync of the
  // log after its commit, shared with every write committed meanwhile, outside the writer's lock.
  log_ = std::make_unique<FileSync>(path + "-wal");
  writer_->Execute("PRAGMA synchronous=NORMAL");
  ReserveLog();
}

SqliteStore::~SqliteStore() = default;

template <typename Work>
auto SqliteStore::Write(Work&& work) {
  std::unique_lock lock(writerMutex_);
  // Immediate: the write lock is taken at the start, so two processes never both read then write.
  writer_->Execute("BEGIN IMMEDIATE");
  try {
    auto result = work(*writer_);
    writer_->Execute("COMMIT");
    lock.unlock();
    if (log_) log_->Sync();
    return result;
  } catch (...) {
    try {
      if (writer_->InTransaction()) writer_->Execute("ROLLBACK");
    } catch (const StoreError&) {  // the failed statement may already have ended the transaction
    }
    throw;
  }
}

// Work in the next group commit; its result once the group is on disk.
template <typename Work>
auto SqliteStore::Grouped(Work&& work) {
  std::optional<decltype(work(*writer_))> result;
  group_.Run([&] { result.emplace(work(*writer_)); });
  return std::move(*result);
}

// A write that throws is rare (a refusal is an answer, not a throw), so a group first runs without a
// savepoint per write; only when one throws is it all undone and run again, each write in a savepoint.
void SqliteStore::RunGroup(const std::vector<GroupCommit::Job*>& jobs) {
  std::lock_guard lock(writerMutex_);
  if (!RunGroupOnce(jobs, false)) RunGroupOnce(jobs, true);
}

// False when a write threw and the writes were not kept apart (everything undone, to run again).
bool SqliteStore::RunGroupOnce(const std::vector<GroupCommit::Job*>& jobs, bool apart) {
  writer_->Execute("BEGIN IMMEDIATE");
  try {
    std::map<std::pair<int, std::int64_t>, std::int64_t> bands;  // the group's count changes, by level and band
    grouping_ = true;
    for (GroupCommit::Job* job : jobs) {
      jobBands_.clear();
      job->error = nullptr;
      if (apart) writer_->Prepare(kSavepoint).Step();
      try {
        job->work();
        if (apart) writer_->Prepare(kReleaseSavepoint).Step();
        for (const RankTree::BandDelta& change : jobBands_) bands[{change.level, change.band}] += change.delta;
      } catch (...) {
        if (!apart) {
          grouping_ = false;
          if (writer_->InTransaction()) writer_->Execute("ROLLBACK");
          return false;
        }
        job->error = std::current_exception();
        // A failure that ended the whole transaction (a full disk) leaves nothing to go on with.
        if (!writer_->InTransaction()) throw;
        writer_->Prepare(kUndoSavepoint).Step();
        writer_->Prepare(kReleaseSavepoint).Step();
      }
    }
    grouping_ = false;
    for (const auto& [where, delta] : bands)
      if (delta != 0) AddToBand({where.first, where.second, delta});
    writer_->Execute("COMMIT");
    return true;
  } catch (...) {
    grouping_ = false;
    try {
      if (writer_->InTransaction()) writer_->Execute("ROLLBACK");
    } catch (const StoreError&) {
    }
    throw;
  }
}

// Room for the log, written once: SQLite starts it over from the beginning after each full checkpoint,
// so its commits land inside and their syncs carry no size change. Under the write lock, so no other
// process is appending to the log meanwhile.
void SqliteStore::ReserveLog() {
  Write([this](SqliteConnection&) {
    log_->Reserve(kLogBytes);
    return 0;
  });
}

void SqliteStore::SyncLog() {
  if (log_) log_->Sync();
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
    if (!version.Step()) {
      db.Prepare(kInsertMeta).Bind(1, std::string("schema_version")).Bind(2, kSchemaVersion).Step();
      db.Prepare(kInsertMeta).Bind(1, std::string("reach_sequence")).Bind(2, 0).Step();
    } else {
      const std::int64_t found = version.Int(0);
      if (found > kSchemaVersion)
        throw StoreError("the database has schema version " + std::to_string(found) + ", newer than this program's " +
                         std::to_string(kSchemaVersion));
      if (found < kSchemaVersion) Migrate(db);
    }
    db.Execute(kCreateKeyIndex);
    return 0;
  });
}

// Version 1 to 2: the secret columns and the time of the best. A column already there (a migration
// that stopped halfway cannot happen in one transaction, but a hand-edited version can) is kept.
void SqliteStore::Migrate(SqliteConnection& db) {
  const std::pair<const char*, const char*> columns[] = {{"secret_hash", kAddSecretHash},
                                                         {"secret_sealed", kAddSecretSealed},
                                                         {"create_key_hash", kAddCreateKeyHash},
                                                         {"best_at", kAddBestAt}};
  for (const auto& [name, add] : columns) {
    auto count = db.Prepare(kColumnCount);
    count.Bind(1, std::string(name)).Step();
    if (count.Int(0) == 0) db.Execute(add);
  }
  db.Prepare(kStampBestAt).Bind(1, WriteRules::NowMs()).Step();
  db.Prepare(kSetVersion).Bind(1, kSchemaVersion).Step();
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

// In a group the changes wait for the group's end, summed per band: the writes of one group mostly
// move the same few coarse bands, so each of those is written once (or not at all when they cancel).
void SqliteStore::ApplyBandChanges(std::optional<std::int64_t> oldKey, std::int64_t newKey) {
  const std::vector<RankTree::BandDelta> changes = RankTree::Changes(oldKey, newKey);
  if (grouping_)
    jobBands_.insert(jobBands_.end(), changes.begin(), changes.end());
  else
    for (const RankTree::BandDelta& change : changes) AddToBand(change);
}

void SqliteStore::AddToBand(const RankTree::BandDelta& change) {
  writer_->Prepare(kAddToBand).Bind(1, change.level).Bind(2, change.band).Bind(3, change.delta).Step();
  if (change.delta < 0) writer_->Prepare(kDropEmptyBand).Bind(1, change.level).Bind(2, change.band).Step();
}

CreateResult SqliteStore::Create(const PlayerCreate& player, std::int64_t nowMs) {
  return Grouped([&](SqliteConnection& db) {
    const std::optional<std::string> keyHash =
        player.createKey.empty() ? std::nullopt : std::optional(PlayerSecret::Hash(player.createKey));
    if (keyHash) {
      auto found = db.Prepare(kSelectByCreateKey);
      found.Bind(1, keyHash);
      if (found.Step()) {
        const std::optional<std::string> secret = PlayerSecret::Open(found.OptionalText(1).value_or(""), player.createKey);
        if (!secret) throw StoreError("a player made with a create key has no sealed secret");
        return CreateResult{static_cast<std::int32_t>(found.Int(0)), *secret, false};
      }
    }
    const std::string secret = PlayerSecret::Make();
    const std::optional<std::string> sealed =
        keyHash ? std::optional(PlayerSecret::Seal(secret, player.createKey)) : std::nullopt;
    const std::int64_t sequence = NextSequence(1);
    const std::int64_t key = RankTree::SortKey(player.score, sequence);
    db.Prepare(kInsertWithSecret)
        .Bind(1, player.name)
        .Bind(2, player.avatar)
        .Bind(3, player.score)
        .Bind(4, sequence)
        .Bind(5, key)
        .Bind(6, PlayerSecret::Hash(secret))
        .Bind(7, sealed)
        .Bind(8, keyHash)
        .Bind(9, nowMs)
        .Step();
    const std::int64_t id = db.LastInsertId();
    if (id > INT32_MAX) throw StoreError("player ids are used up");
    ApplyBandChanges(std::nullopt, key);
    return CreateResult{static_cast<std::int32_t>(id), secret, true};
  });
}

UpdateResult SqliteStore::Update(const PlayerUpdate& update, const WriteRules& rules) {
  return Grouped([&](SqliteConnection& db) -> UpdateResult {
    StoredPlayer stored;
    std::int64_t oldKey = 0;
    {
      auto current = db.Prepare(kSelectForUpdate);
      current.Bind(1, update.id);
      if (!current.Step()) return UpdateResult::Refused(UpdateStatus::UnknownPlayer);
      stored.best = static_cast<std::int32_t>(current.Int(0));
      oldKey = current.Int(1);
      stored.bestAtMs = current.Int(2);
      stored.secretHash = current.OptionalText(3);
      stored.sealed = current.OptionalText(4);
    }
    const WriteVerdict verdict = rules.Judge(stored, update);
    if (verdict.status != UpdateStatus::Done) {
      return UpdateResult::Refused(verdict.status, verdict.allowedRise);
    }
    if (verdict.newSecretHash)
      db.Prepare(kStoreSecret).Bind(1, update.id).Bind(2, verdict.newSecretHash).Bind(3, verdict.newSealed).Step();
    UpdateResult result = UpdateResult::Applied(stored.best, verdict.answerSecret);
    if (update.score > stored.best) {
      const std::int64_t sequence = NextSequence(1);
      const std::int64_t key = RankTree::SortKey(update.score, sequence);
      db.Prepare(kUpdateScore)
          .Bind(1, update.id)
          .Bind(2, update.name)
          .Bind(3, update.avatar)
          .Bind(4, update.score)
          .Bind(5, sequence)
          .Bind(6, key)
          .Bind(7, rules.nowMs)
          .Step();
      ApplyBandChanges(oldKey, key);
      result.best = update.score;
      return result;
    }
    db.Prepare(kUpdateProfile).Bind(1, update.id).Bind(2, update.name).Bind(3, update.avatar).Step();
    return result;
  });
}

bool SqliteStore::Reset(std::int32_t id, const std::optional<std::string>& name, std::optional<std::int32_t> score,
                        std::int64_t nowMs) {
  return Write([&](SqliteConnection& db) {
    std::int64_t oldKey = 0;
    {
      auto current = db.Prepare(kSelectForUpdate);
      current.Bind(1, id);
      if (!current.Step()) return false;
      oldKey = current.Int(1);
    }
    if (name) db.Prepare(kResetName).Bind(1, id).Bind(2, *name).Step();
    if (score) {
      // A reset score is reached anew: it ranks behind those who reached it before.
      const std::int64_t sequence = NextSequence(1);
      const std::int64_t key = RankTree::SortKey(*score, sequence);
      db.Prepare(kResetScore).Bind(1, id).Bind(2, *score).Bind(3, sequence).Bind(4, key).Bind(5, nowMs).Step();
      ApplyBandChanges(oldKey, key);
    }
    return true;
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
