/*
 * Keeps the leaderboard in PostgreSQL, with pooled connections and transactions that are run again
 * after a deadlock or serialisation failure. A player's place is one number, sort_key, built from
 * the score and a sequence number. A write that changes a key also notes how the player counts per
 * band of keys change, and a background thread folds these notes into lb_score_bands. A rank adds
 * up a direct count of players, the folded counts and the notes still waiting, so it does not
 * depend on when a fold runs. The schema is made or upgraded before that thread starts.
 */
#include "server/postgres_store.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "server/player_secret.h"
#include "server/rank_tree.h"

namespace Project::Service {
namespace {

// The advisory lock makes service processes that start together take turns; it is held until the
// transaction ends. The sequence stays within 32 bits because sort_key holds the score in its high
// half and 4294967295 - q in its low half. Score 5 reached with q = 7 gives 5 * 4294967296 +
// 4294967288 = 25769803768, and with q = 8 one less, so of two equal scores the one reached first
// ranks higher.
constexpr const char* kSchema = R"(
SELECT pg_advisory_xact_lock(8407001);
CREATE TABLE IF NOT EXISTS lb_meta (key text PRIMARY KEY, value bigint NOT NULL);
CREATE SEQUENCE IF NOT EXISTS lb_reach_sequence MINVALUE 0 MAXVALUE 4294967295 START 0;
CREATE TABLE IF NOT EXISTS lb_players (
  id serial PRIMARY KEY,
  name text NOT NULL,
  avatar integer NOT NULL,
  score integer NOT NULL,
  sequence bigint NOT NULL,
  sort_key bigint NOT NULL UNIQUE,
  secret_hash text,
  secret_sealed text,
  create_key_hash text,
  best_at bigint NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS lb_score_bands (
  level smallint NOT NULL,
  band bigint NOT NULL,
  players bigint NOT NULL,
  PRIMARY KEY (level, band));
CREATE TABLE IF NOT EXISTS lb_band_changes (
  level smallint NOT NULL,
  band bigint NOT NULL,
  backend integer NOT NULL,
  delta bigint NOT NULL,
  PRIMARY KEY (level, band, backend));
)";
// Version 1 to 2: the secret columns and the time of the best. Players from before secrets have none
// (they claim one on their first update), and their best counts as reached at the upgrade.
constexpr const char* kMigrate = R"(
ALTER TABLE lb_players ADD COLUMN IF NOT EXISTS secret_hash text;
ALTER TABLE lb_players ADD COLUMN IF NOT EXISTS secret_sealed text;
ALTER TABLE lb_players ADD COLUMN IF NOT EXISTS create_key_hash text;
ALTER TABLE lb_players ADD COLUMN IF NOT EXISTS best_at bigint NOT NULL DEFAULT 0;
)";
// Only rows still at the column's default of 0 are stamped, so a best that already has a time
// keeps it.
constexpr const char* kStampBestAt = "UPDATE lb_players SET best_at = $1 WHERE best_at = 0";
constexpr const char* kSetVersion = "UPDATE lb_meta SET value = $1 WHERE key = 'schema_version'";
// Kept out of kSchema because a version 1 table has no create_key_hash column until kMigrate has
// run. ON CONFLICT (create_key_hash) needs this unique index. Players without a create key hold
// NULL there, and a unique index lets NULL repeat.
constexpr const char* kCreateKeyIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS lb_players_create_key ON lb_players (create_key_hash)";
constexpr const char* kSelectVersion = "SELECT value FROM lb_meta WHERE key = 'schema_version'";
constexpr const char* kInsertVersion = "INSERT INTO lb_meta (key, value) VALUES ('schema_version', $1)";
constexpr const char* kInsertPlayer =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key) "
    "SELECT $1::text, $2::int, $3::int, q, ($3::int::bigint << 32) | (4294967295 - q) "
    "FROM (SELECT nextval('lb_reach_sequence') AS q) s RETURNING id, sort_key";
// A second create with the same key waits for the first and then inserts nothing.
constexpr const char* kInsertWithSecret =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key, secret_hash, secret_sealed, create_key_hash, "
    "best_at) "
    "SELECT $1::text, $2::int, $3::int, q, ($3::int::bigint << 32) | (4294967295 - q), $4::text, "
    "NULLIF($5::text, ''), NULLIF($6::text, ''), $7::bigint "
    "FROM (SELECT nextval('lb_reach_sequence') AS q) s ON CONFLICT (create_key_hash) DO NOTHING RETURNING id, sort_key";
constexpr const char* kSelectByCreateKey = "SELECT id, secret_sealed FROM lb_players WHERE create_key_hash = $1";
// Update and Reset read these columns by position, so a change of their order has to be made there
// too.
constexpr const char* kSelectForUpdate =
    "SELECT score, sort_key, best_at, secret_hash, secret_sealed FROM lb_players WHERE id = $1 FOR UPDATE";
constexpr const char* kStoreSecret =
    "UPDATE lb_players SET secret_hash = $2::text, secret_sealed = NULLIF($3::text, '') WHERE id = $1";
constexpr const char* kResetName = "UPDATE lb_players SET name = $2::text WHERE id = $1";
// The subselect draws q once, so sequence and sort_key are built from the same number. A reset
// score counts as newly reached and ranks behind players who already have that score.
constexpr const char* kResetScore =
    "UPDATE lb_players SET score = $2::int, sequence = q, sort_key = ($2::int::bigint << 32) | (4294967295 - q), "
    "best_at = $3::bigint FROM (SELECT nextval('lb_reach_sequence') AS q) s WHERE id = $1 RETURNING sort_key";
// An empty name means "keep the stored one". The new sort_key is returned because the caller needs
// it, next to the old one, to note the band changes.
constexpr const char* kUpdateScore =
    "UPDATE lb_players SET name = CASE WHEN $2::text = '' THEN name ELSE $2::text END, avatar = $3::int, "
    "score = $4::int, sequence = q, sort_key = ($4::int::bigint << 32) | (4294967295 - q), best_at = $5::bigint "
    "FROM (SELECT nextval('lb_reach_sequence') AS q) s "
    "WHERE id = $1 RETURNING sort_key";
// Leaves score and sort_key alone, so it needs no band changes.
constexpr const char* kUpdateProfile =
    "UPDATE lb_players SET name = CASE WHEN $2::text = '' THEN name ELSE $2::text END, avatar = $3::int WHERE id = $1";
// A write notes its count changes in rows of its own connection (its server process), so writers never
// wait on each other's band rows until their commits are flushed; the rows are locked in the order
// given (level, then band). The folder moves them into the band counts later.
constexpr const char* kNoteBandChanges =
    "INSERT INTO lb_band_changes (level, band, backend, delta) "
    "SELECT level, band, pg_backend_pid(), delta FROM unnest($1::smallint[], $2::bigint[], $3::bigint[]) "
    "WITH ORDINALITY AS c(level, band, delta, n) ORDER BY n "
    "ON CONFLICT (level, band, backend) DO UPDATE SET delta = lb_band_changes.delta + EXCLUDED.delta";
// One folder at a time, over all service processes; the others skip their turn.
constexpr const char* kTakeFold = "SELECT pg_try_advisory_xact_lock(8407002)";
// The noted changes no writer holds now, summed into the band counts in one statement per fold; a row
// a writer holds stays for the next fold, so the folder never waits on a writer.
// Returns the bands left empty.
constexpr const char* kFoldBandChanges =
    "WITH taken AS (SELECT ctid FROM lb_band_changes ORDER BY level, band, backend FOR UPDATE SKIP LOCKED), "
    "moved AS (DELETE FROM lb_band_changes WHERE ctid IN (SELECT ctid FROM taken) RETURNING level, band, delta), "
    "folded AS (INSERT INTO lb_score_bands (level, band, players) "
    "SELECT level, band, sum(delta) FROM moved GROUP BY level, band ORDER BY level, band "
    "ON CONFLICT (level, band) DO UPDATE SET players = lb_score_bands.players + EXCLUDED.players "
    "RETURNING level, band, players) "
    "SELECT level, band FROM folded WHERE players = 0";
// A band nobody is in any more: its row would only lengthen every rank's sum (each rise leaves one).
// The count is checked again as the row is deleted, so a band a bulk add joined meanwhile stays.
constexpr const char* kDropEmptyBands =
    "DELETE FROM lb_score_bands b USING unnest($1::smallint[], $2::bigint[]) AS e(level, band) "
    "WHERE b.level = e.level AND b.band = e.band AND b.players = 0";
constexpr const char* kSelectTop = "SELECT id, name, score, avatar FROM lb_players ORDER BY sort_key DESC LIMIT $1";
constexpr const char* kSelectPlayer = "SELECT id, name, score, avatar, sort_key FROM lb_players WHERE id = $1";
// One index range per level (LATERAL keeps the planner from joining the ranges to a scan of every band).
constexpr const char* kCountAbove =
    "SELECT (SELECT count(*) FROM lb_players WHERE sort_key > $1 AND sort_key <= $2) + "
    "(SELECT coalesce(sum(s.players), 0) FROM unnest($3::smallint[], $4::bigint[], $5::bigint[]) AS r(level, after, "
    "up_to) "
    "CROSS JOIN LATERAL (SELECT sum(b.players) AS players FROM lb_score_bands b "
    "WHERE b.level = r.level AND b.band > r.after AND b.band <= r.up_to) s) + "
    "(SELECT coalesce(sum(s.players), 0) FROM unnest($3::smallint[], $4::bigint[], $5::bigint[]) AS r(level, after, "
    "up_to) "
    "CROSS JOIN LATERAL (SELECT sum(c.delta) AS players FROM lb_band_changes c "
    "WHERE c.level = r.level AND c.band > r.after AND c.band <= r.up_to) s)";
// The inner query draws one sequence number per row before the outer one uses it twice, in
// sequence and in sort_key. The secret columns stay NULL and best_at stays 0.
constexpr const char* kInsertMany =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key) "
    "SELECT n, a, s, q, (s::bigint << 32) | (4294967295 - q) FROM "
    "(SELECT n, a, s, nextval('lb_reach_sequence') AS q FROM unnest($1::text[], $2::int[], $3::int[]) AS u(n, a, s)) x";
constexpr const char* kMaxId = "SELECT coalesce(max(id), 0) FROM lb_players";
constexpr const char* kCountPlayers = "SELECT count(*) FROM lb_players";
// Each new player is counted once per level, in the band given by the sort key shifted right by
// that level's shift. With a shift of 32 the key from score 5 would fall in band 5. The counts go
// straight into lb_score_bands, not through the notes.
constexpr const char* kAddBandsOfNewPlayers =
    "INSERT INTO lb_score_bands (level, band, players) "
    "SELECT l.level, p.sort_key >> l.shift, count(*) FROM lb_players p "
    "CROSS JOIN unnest($2::smallint[], $3::int[]) AS l(level, shift) WHERE p.id > $1 "
    "GROUP BY 1, 2 ORDER BY 1, 2 "
    "ON CONFLICT (level, band) DO UPDATE SET players = lb_score_bands.players + EXCLUDED.players";

std::string Text(const PostgresConnection::Result& result, int row, int column) {
  return PQgetvalue(result.get(), row, column);
}

std::int64_t Int(const PostgresConnection::Result& result, int row, int column) {
  return std::strtoll(PQgetvalue(result.get(), row, column), nullptr, 10);
}

// PQgetvalue gives an empty string for NULL as well as for empty text, so NULL has to be asked for
// separately.
std::optional<std::string> OptionalText(const PostgresConnection::Result& result, int row, int column) {
  if (PQgetisnull(result.get(), row, column)) return std::nullopt;
  return Text(result, row, column);
}

// An array literal of numbers, e.g. {1,2,3}.
template <typename Numbers, typename Pick>
std::string NumberArray(const Numbers& items, Pick pick) {
  // The opening brace is one character, so a longer text means that a number is already there and
  // a comma is due. No items give {}, which unnest turns into no rows.
  std::string text = "{";
  for (const auto& item : items) {
    if (text.size() > 1) text += ',';
    text += std::to_string(pick(item));
  }
  return text + "}";
}

// An array literal of texts: every element quoted, quotes and backslashes escaped.
std::string TextArray(const std::vector<NewPlayer>& players, size_t begin, size_t end) {
  // The quotes also keep a player named NULL as text; without them PostgreSQL would read that
  // element as a null.
  std::string text = "{";
  for (size_t i = begin; i < end; ++i) {
    if (i > begin) text += ',';
    text += '"';
    for (char c : players[i].name) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text + "}";
}

// Expects the columns id, name, score, avatar in this order, which kSelectTop and kSelectPlayer
// share; the rank is not stored and comes from the caller.
PlayerRow RowOf(const PostgresConnection::Result& result, int row, std::int32_t rank) {
  return PlayerRow{rank, static_cast<std::int32_t>(Int(result, row, 0)), Text(result, row, 1),
                   static_cast<std::int32_t>(Int(result, row, 2)), static_cast<std::int32_t>(Int(result, row, 3))};
}

// Notes the move of one player from oldKey to newKey; no oldKey means a new player. It must run in
// the transaction that writes the key, so that the key and the counts are committed or rolled back
// together. The three arrays are matched by position, so all are built from the same list.
void ApplyBandChanges(PostgresConnection& db, std::optional<std::int64_t> oldKey, std::int64_t newKey) {
  const std::vector<RankTree::BandDelta> changes = RankTree::Changes(oldKey, newKey);
  db.Run(kNoteBandChanges, {NumberArray(changes, [](const auto& c) { return c.level; }),
                       NumberArray(changes, [](const auto& c) { return c.band; }),
                       NumberArray(changes, [](const auto& c) { return c.delta; })});
}

// Adds three parts in one statement: players counted one by one in the key range next to this key,
// folded band counts, and noted changes not folded yet. One statement sees a fold either wholly or
// not at all. A band with 40 players and notes of +1 and -2 counts 39 before the fold, and after
// it the row itself holds 39 and the notes are gone.
std::int64_t CountAbove(PostgresConnection& db, std::int64_t key) {
  const RankTree::KeyRange own = RankTree::PlayersAbove(key);
  const auto bands = RankTree::BandsAbove(key);
  auto result = db.Run(kCountAbove, {std::to_string(own.after), std::to_string(own.upTo),
                                     NumberArray(bands, [](const auto& r) { return r.level; }),
                                     NumberArray(bands, [](const auto& r) { return r.after; }),
                                     NumberArray(bands, [](const auto& r) { return r.upTo; })});
  return Int(result, 0, 0);
}

}  // namespace

// A connection borrowed from the pool; a broken one is dropped instead of returned.
class PostgresStore::Lease {
 public:
  explicit Lease(PostgresStore& store) : store_(store), connection_(store.Take()) {}
  // Runs on every way out of the scope, exceptions included, so a borrowed place in the pool is
  // given back even when a statement fails.
  ~Lease() { store_.Give(std::move(connection_)); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  PostgresConnection& Connection() { return *connection_; }

 private:
  PostgresStore& store_;
  std::unique_ptr<PostgresConnection> connection_;
};

// The tables must exist before the folder's first turn, so the thread starts last; if the schema
// fails, no thread is left running. A pool size below 1 becomes 1, since Take would otherwise wait
// forever for a connection.
PostgresStore::PostgresStore(const std::string& connection, int poolSize)
    : connection_(ConnectionString(connection)), poolSize_(poolSize < 1 ? 1 : poolSize) {
  CreateSchema();
  folder_ = std::thread([this] { FoldUntilStopped(); });
}

PostgresStore::~PostgresStore() {
  {
    // The flag is set under the mutex the folder waits with, so the wake-up cannot fall between
    // its check of the flag and its sleep. The join then keeps the members alive until the thread
    // is done with them.
    std::lock_guard lock(foldMutex_);
    stopping_ = true;
  }
  foldWake_.notify_all();
  folder_.join();
}

// The noted band changes are folded a few times a second on a connection of the folder's own.
void PostgresStore::FoldUntilStopped() {
  std::unique_ptr<PostgresConnection> db;
  std::unique_lock lock(foldMutex_);
  // wait_for returns false when the time is up, which means fold, and true once stopping_ is set,
  // which ends the loop. The mutex is free during the database work so that the destructor can set
  // the flag meanwhile; the next wait checks it before sleeping. Notes left at the stop stay in
  // their table and still count in ranks.
  while (!foldWake_.wait_for(lock, std::chrono::milliseconds(kFoldMs), [this] { return stopping_; })) {
    lock.unlock();
    try {
      if (!db || !db->IsGood()) db = std::make_unique<PostgresConnection>(connection_);
      Fold(*db);
    } catch (const StoreError&) {  // the changes stay noted, and the next fold tries again
      db.reset();
    }
    lock.lock();
  }
}

// Without waiting for the flush: a fold lost to a crash loses the move and the deletion together, so
// the counts stay right; and any later commit's flush writes it too.
void PostgresStore::Fold(PostgresConnection& db) {
  db.Execute("BEGIN; SET LOCAL synchronous_commit = off");
  try {
    // The lock is held until the COMMIT below. A process that does not get it commits an empty
    // transaction and tries again at its next turn.
    if (Text(db.Run(kTakeFold, {}), 0, 0) == "t") {
      auto empty = db.Run(kFoldBandChanges, {});
      std::vector<std::int64_t> levels, bands;
      for (int row = 0; row < PQntuples(empty.get()); ++row) {
        levels.push_back(Int(empty, row, 0));
        bands.push_back(Int(empty, row, 1));
      }
      // A band with 3 players and notes of -1 and -2 folds to 0, is returned as empty and is
      // deleted here, in the same transaction.
      if (!levels.empty())
        db.Run(kDropEmptyBands, {NumberArray(levels, [](std::int64_t l) { return l; }),
                                 NumberArray(bands, [](std::int64_t b) { return b; })});
    }
    db.Execute("COMMIT");
  } catch (const StoreError&) {
    // A failing ROLLBACK is swallowed so that the caller gets the first error, which says what
    // went wrong.
    try {
      db.Execute("ROLLBACK");
    } catch (const StoreError&) {
    }
    throw;
  }
}

std::string PostgresStore::ConnectionString(const std::string& setting) {
  const std::string prefix = "postgresql:";
  if (setting.rfind(prefix, 0) == 0 && setting.rfind("postgresql://", 0) != 0) return setting.substr(prefix.size());
  return setting;
}

std::unique_ptr<PostgresConnection> PostgresStore::Take() {
  std::unique_lock lock(mutex_);
  // open_ counts idle, borrowed and still connecting connections together, so a new one may be
  // opened only while it is below poolSize_.
  returned_.wait(lock, [this] { return !idle_.empty() || open_ < poolSize_; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
  }
  // The place is taken before the mutex is released, so that other threads cannot open too many
  // while this one connects. Connecting can be slow and runs without the mutex; if it fails, the
  // place is given back and one waiter is woken to try.
  ++open_;
  lock.unlock();
  try {
    return std::make_unique<PostgresConnection>(connection_);
  } catch (...) {
    lock.lock();
    --open_;
    returned_.notify_one();
    throw;
  }
}

void PostgresStore::Give(std::unique_ptr<PostgresConnection> connection) {
  std::lock_guard lock(mutex_);
  if (connection && connection->IsGood())
    idle_.push_back(std::move(connection));
  else
    --open_;
  // Either outcome lets one waiter go on: an idle connection to take, or a free place to open a
  // new one.
  returned_.notify_one();
}

// Runs work between begin and COMMIT, at most five times; only a retryable Error before the fifth
// attempt leads to another. Work may therefore run more than once and must build its result afresh
// each time, without lasting effects outside the database. It has to return a value, so callers
// with nothing to say return 0. ROLLBACK comes before the lease ends, so no connection goes back
// to the pool inside an open transaction.
template <typename Work>
auto PostgresStore::Transaction(const char* begin, Work&& work) {
  for (int attempt = 1;; ++attempt) {
    Lease lease(*this);
    PostgresConnection& db = lease.Connection();
    try {
      db.Execute(begin);
      auto result = work(db);
      db.Execute("COMMIT");
      return result;
    } catch (const PostgresConnection::Error& error) {
      try {
        db.Execute("ROLLBACK");
      } catch (const StoreError&) {  // a broken connection is dropped by the lease
      }
      if (!error.IsRetryable() || attempt == 5) throw;
    } catch (...) {
      try {
        db.Execute("ROLLBACK");
      } catch (const StoreError&) {
      }
      throw;
    }
  }
}

// A new database gets the current tables and just its version row. An older one is upgraded step
// by step: version 1 gets the columns and the time stamp, then the new version number. A newer one
// is refused, and the throw rolls back all that was done here. The index comes last, when its
// column surely exists.
void PostgresStore::CreateSchema() {
  Transaction("BEGIN", [](PostgresConnection& db) {
    db.Execute(kSchema);
    auto version = db.Run(kSelectVersion, {});
    if (PQntuples(version.get()) == 0) {
      db.Run(kInsertVersion, {std::to_string(kSchemaVersion)});
    } else {
      const std::int64_t found = Int(version, 0, 0);
      if (found > kSchemaVersion)
        throw StoreError("the database has schema version " + std::to_string(found) + ", newer than this program's " +
                         std::to_string(kSchemaVersion));
      if (found < 2) {
        db.Execute(kMigrate);
        db.Run(kStampBestAt, {std::to_string(WriteRules::NowMs())});
      }
      // Version 2 to 3: the noted band changes (their table is made above).
      if (found < kSchemaVersion) db.Run(kSetVersion, {std::to_string(kSchemaVersion)});
    }
    db.Execute(kCreateKeyIndex);
    return 0;
  });
}

CreateResult PostgresStore::Create(const PlayerCreate& player, std::int64_t nowMs) {
  return Transaction("BEGIN", [&](PostgresConnection& db) {
    // An empty hash stands for "no create key": the lookup is skipped, and the insert stores NULL,
    // which never conflicts with another player.
    const std::string keyHash = player.createKey.empty() ? std::string() : PlayerSecret::Hash(player.createKey);
    // The same key again (a retry whose first answer got lost): the player made then, with its secret.
    auto findAgain = [&]() -> std::optional<CreateResult> {
      if (keyHash.empty()) return std::nullopt;
      auto found = db.Run(kSelectByCreateKey, {keyHash});
      if (PQntuples(found.get()) == 0) return std::nullopt;
      const auto secret = PlayerSecret::Open(OptionalText(found, 0, 1).value_or(""), player.createKey);
      if (!secret) throw StoreError("a player made with a create key has no sealed secret");
      return CreateResult{static_cast<std::int32_t>(Int(found, 0, 0)), *secret, false};
    };
    // A repeated create gives back the first player's id and secret; the name, avatar and score
    // sent this time are not used.
    if (auto again = findAgain()) return *again;
    const std::string secret = PlayerSecret::Make();
    const std::string sealed = keyHash.empty() ? std::string() : PlayerSecret::Seal(secret, player.createKey);
    auto inserted = db.Run(kInsertWithSecret, {player.name, std::to_string(player.avatar), std::to_string(player.score),
                                               PlayerSecret::Hash(secret), sealed, keyHash, std::to_string(nowMs)});
    // No row means that the insert met the same key. At read committed, PostgreSQL's default, each
    // statement sees what was committed before it began, so the second lookup finds the player the
    // first one missed.
    if (PQntuples(inserted.get()) == 0) {
      // Another service process made the player with this key in the meantime.
      if (auto again = findAgain()) return *again;
      throw StoreError("a create with a known key found no player");
    }
    ApplyBandChanges(db, std::nullopt, Int(inserted, 0, 1));
    return CreateResult{static_cast<std::int32_t>(Int(inserted, 0, 0)), secret, true};
  });
}

UpdateResult PostgresStore::Update(const PlayerUpdate& update, const WriteRules& rules) {
  return Transaction("BEGIN", [&](PostgresConnection& db) -> UpdateResult {
    // The row lock first: a second writer of this player waits here and then reads this one's result.
    auto current = db.Run(kSelectForUpdate, {std::to_string(update.id)});
    if (PQntuples(current.get()) == 0) return UpdateResult::Refused(UpdateStatus::UnknownPlayer);
    StoredPlayer stored;
    stored.best = static_cast<std::int32_t>(Int(current, 0, 0));
    // Read under the row lock, so it is the very key this write replaces, and the band changes
    // take the player out of the right bands.
    const std::int64_t oldKey = Int(current, 0, 1);
    stored.bestAtMs = Int(current, 0, 2);
    stored.secretHash = OptionalText(current, 0, 3);
    stored.sealed = OptionalText(current, 0, 4);
    // Nothing is written before the verdict, so a refusal commits a transaction without changes
    // and just frees the row lock.
    const WriteVerdict verdict = rules.Judge(stored, update);
    if (verdict.status != UpdateStatus::Done) {
      return UpdateResult::Refused(verdict.status, verdict.allowedRise);
    }
    const std::string id = std::to_string(update.id);
    if (verdict.newSecretHash) db.Run(kStoreSecret, {id, *verdict.newSecretHash, verdict.newSealed.value_or("")});
    UpdateResult result = UpdateResult::Applied(stored.best, verdict.answerSecret);
    // Only a higher score counts. With a best of 500, another 500 changes just the name and avatar
    // and keeps the earlier place among equals; 501 gets a new sequence number, key and time, and
    // is answered as the best.
    if (update.score > stored.best) {
      auto updated = db.Run(kUpdateScore, {id, update.name, std::to_string(update.avatar), std::to_string(update.score),
                                           std::to_string(rules.nowMs)});
      ApplyBandChanges(db, oldKey, Int(updated, 0, 0));
      result.best = update.score;
      return result;
    }
    db.Run(kUpdateProfile, {id, update.name, std::to_string(update.avatar)});
    return result;
  });
}

// Unlike Update, this sets the score even when it is lower, and writes an empty name as it is.
// With neither name nor score it only tells whether the player exists.
bool PostgresStore::Reset(std::int32_t id, const std::optional<std::string>& name, std::optional<std::int32_t> score,
                          std::int64_t nowMs) {
  return Transaction("BEGIN", [&](PostgresConnection& db) {
    auto current = db.Run(kSelectForUpdate, {std::to_string(id)});
    if (PQntuples(current.get()) == 0) return false;
    const std::int64_t oldKey = Int(current, 0, 1);
    if (name) db.Run(kResetName, {std::to_string(id), *name});
    if (score) {
      auto updated = db.Run(kResetScore, {std::to_string(id), std::to_string(*score), std::to_string(nowMs)});
      ApplyBandChanges(db, oldKey, Int(updated, 0, 0));
    }
    return true;
  });
}

BoardAnswer PostgresStore::Query(int count, std::int32_t id) {
  // All reads share one snapshot. Otherwise a write between them could show a player third in the
  // list and fourth in their own row.
  return Transaction("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", [&](PostgresConnection& db) {
    BoardAnswer answer;
    auto top = db.Run(kSelectTop, {std::to_string(count)});
    for (int row = 0; row < PQntuples(top.get()); ++row) answer.top.push_back(RowOf(top, row, row + 1));
    auto player = db.Run(kSelectPlayer, {std::to_string(id)});
    // sort_key is unique, so the number of keys above plus one is the same rank the ordered list
    // gives: 0 above is rank 1. An unknown id is sent back with rank 0.
    if (PQntuples(player.get()) > 0)
      answer.player = RowOf(player, 0, static_cast<std::int32_t>(CountAbove(db, Int(player, 0, 4)) + 1));
    else
      answer.player.id = id;
    return answer;
  });
}

void PostgresStore::AddPlayers(const std::vector<NewPlayer>& players) {
  if (players.empty()) return;
  constexpr size_t kChunk = 50000;
  Transaction("BEGIN", [&](PostgresConnection& db) {
    // The highest id before the inserts marks where the new players begin, so it has to be read
    // first.
    const std::string firstNew = std::to_string(Int(db.Run(kMaxId, {}), 0, 0));
    // The chunks keep each statement's arrays bounded: 120000 players go in as 50000, 50000 and
    // 20000. All share one transaction, so a failure leaves none of them behind.
    for (size_t begin = 0; begin < players.size(); begin += kChunk) {
      const size_t end = std::min(players.size(), begin + kChunk);
      const std::vector<NewPlayer> chunk(players.begin() + static_cast<std::ptrdiff_t>(begin),
                                         players.begin() + static_cast<std::ptrdiff_t>(end));
      db.Run(kInsertMany,
             {TextArray(chunk, 0, chunk.size()), NumberArray(chunk, [](const auto& p) { return p.avatar; }),
              NumberArray(chunk, [](const auto& p) { return p.score; })});
    }
    std::vector<int> levels;
    for (int level = 0; level < RankTree::kLevels; ++level) levels.push_back(level);
    // Levels and shifts are paired by position, level 0 with the first entry of kShifts. The bands
    // are counted once, after the last chunk, because the query takes in every id above firstNew
    // and a second run would count players twice.
    db.Run(kAddBandsOfNewPlayers, {firstNew, NumberArray(levels, [](int l) { return l; }),
                                   NumberArray(RankTree::kShifts, [](int s) { return s; })});
    return 0;
  });
  // Taken only after the transaction has returned its own connection; with a pool of one, a lease
  // inside it would wait forever.
  Lease lease(*this);
  lease.Connection().Execute("ANALYZE lb_players; ANALYZE lb_score_bands");  // plans for the new size
}

// A single statement needs no transaction of its own, so a failure here is thrown at once, without
// a retry.
std::int64_t PostgresStore::PlayerCount() {
  Lease lease(*this);
  return Int(lease.Connection().Run(kCountPlayers, {}), 0, 0);
}

}  // namespace Project::Service
