/*
 * Keeps two records of the board in step: player rows ordered by one packed 64-bit key, and counts
 * of players per band of keys, so that a rank comes from adding counts instead of scanning all
 * better rows. Writes run through Transaction, which borrows a connection with a Lease and changes
 * rows and counts together or not at all. Reads of the board use the same path under one snapshot.
 * The request threads share the connection pool, whose state is guarded by a mutex.
 */
#include "server/postgres_store.h"

#include <cstdlib>
#include <utility>

#include "server/rank_tree.h"

namespace Project::Service {
namespace {

// The advisory lock lasts until the transaction ends, so processes starting together create the
// schema one after another; IF NOT EXISTS alone can still collide. The sequence is limited to 0
// through 4294967295 because it must fit the low 32 bits of sort_key.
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
  sort_key bigint NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS lb_score_bands (
  level smallint NOT NULL,
  band bigint NOT NULL,
  players bigint NOT NULL,
  PRIMARY KEY (level, band));
)";
constexpr const char* kSelectVersion = "SELECT value FROM lb_meta WHERE key = 'schema_version'";
constexpr const char* kInsertVersion = "INSERT INTO lb_meta (key, value) VALUES ('schema_version', $1)";
// The score fills the high 32 bits and the inverted sequence the low ones, so among equal scores
// the earlier one sorts higher. For score 5, q = 0 gives 25769803775 and q = 1 gives 25769803774.
// The subquery draws q once, so that sequence and sort_key agree.
constexpr const char* kInsertPlayer =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key) "
    "SELECT $1::text, $2::int, $3::int, q, ($3::int::bigint << 32) | (4294967295 - q) "
    "FROM (SELECT nextval('lb_reach_sequence') AS q) s RETURNING id, sort_key";
constexpr const char* kSelectForUpdate = "SELECT score, sort_key FROM lb_players WHERE id = $1 FOR UPDATE";
// A raised score draws a new sequence number, which places the player behind those who already
// hold that score.
constexpr const char* kUpdateScore =
    "UPDATE lb_players SET name = CASE WHEN $2::text = '' THEN name ELSE $2::text END, avatar = $3::int, "
    "score = $4::int, sequence = q, sort_key = ($4::int::bigint << 32) | (4294967295 - q) "
    "FROM (SELECT nextval('lb_reach_sequence') AS q) s "
    "WHERE id = $1 RETURNING sort_key";
constexpr const char* kUpdateProfile =
    "UPDATE lb_players SET name = CASE WHEN $2::text = '' THEN name ELSE $2::text END, avatar = $3::int WHERE id = $1";
// The count changes in the order given (level, then band): the order every writer locks them in.
constexpr const char* kAddToBands =
    "INSERT INTO lb_score_bands (level, band, players) "
    "SELECT level, band, delta FROM unnest($1::smallint[], $2::bigint[], $3::bigint[]) WITH ORDINALITY "
    "AS c(level, band, delta, n) ORDER BY n "
    "ON CONFLICT (level, band) DO UPDATE SET players = lb_score_bands.players + EXCLUDED.players";
constexpr const char* kSelectTop = "SELECT id, name, score, avatar FROM lb_players ORDER BY sort_key DESC LIMIT $1";
constexpr const char* kSelectPlayer = "SELECT id, name, score, avatar, sort_key FROM lb_players WHERE id = $1";
// One index range per level (LATERAL keeps the planner from joining the ranges to a scan of every band).
constexpr const char* kCountAbove =
    "SELECT (SELECT count(*) FROM lb_players WHERE sort_key > $1 AND sort_key <= $2) + "
    "(SELECT coalesce(sum(s.players), 0) FROM unnest($3::smallint[], $4::bigint[], $5::bigint[]) AS r(level, after, "
    "up_to) "
    "CROSS JOIN LATERAL (SELECT sum(b.players) AS players FROM lb_score_bands b "
    "WHERE b.level = r.level AND b.band > r.after AND b.band <= r.up_to) s)";
// The arrays are unnested side by side, so element i of each describes the same player and all
// three need equal length.
constexpr const char* kInsertMany =
    "INSERT INTO lb_players (name, avatar, score, sequence, sort_key) "
    "SELECT n, a, s, q, (s::bigint << 32) | (4294967295 - q) FROM "
    "(SELECT n, a, s, nextval('lb_reach_sequence') AS q FROM unnest($1::text[], $2::int[], $3::int[]) AS u(n, a, s)) x";
constexpr const char* kMaxId = "SELECT coalesce(max(id), 0) FROM lb_players";
constexpr const char* kCountPlayers = "SELECT count(*) FROM lb_players";
// Each new row is counted once per level, in the band found by shifting its key right; with a
// shift of 32, for example, the band would be the score itself. Ordering by level and band takes
// the locks in the same order as kAddToBands.
constexpr const char* kAddBandsOfNewPlayers =
    "INSERT INTO lb_score_bands (level, band, players) "
    "SELECT l.level, p.sort_key >> l.shift, count(*) FROM lb_players p "
    "CROSS JOIN unnest($2::smallint[], $3::int[]) AS l(level, shift) WHERE p.id > $1 "
    "GROUP BY 1, 2 ORDER BY 1, 2 "
    "ON CONFLICT (level, band) DO UPDATE SET players = lb_score_bands.players + EXCLUDED.players";

std::string Text(const PostgresConnection::Result& result, int row, int column) {
  return PQgetvalue(result.get(), row, column);
}

// This also reads the sum in kCountAbove, which PostgreSQL returns as numeric: a sum of bigints
// prints without a fraction.
std::int64_t Int(const PostgresConnection::Result& result, int row, int column) {
  return std::strtoll(PQgetvalue(result.get(), row, column), nullptr, 10);
}

// An array literal of numbers, e.g. {1,2,3}.
template <typename Numbers, typename Pick>
std::string NumberArray(const Numbers& items, Pick pick) {
  std::string text = "{";
  for (const auto& item : items) {
    // A length above 1 means something follows the brace, so a comma is due. An empty list gives
    // {}, which PostgreSQL reads as an empty array.
    if (text.size() > 1) text += ',';
    text += std::to_string(pick(item));
  }
  return text + "}";
}

// An array literal of texts: every element quoted, quotes and backslashes escaped.
std::string TextArray(const std::vector<NewPlayer>& players, size_t begin, size_t end) {
  std::string text = "{";
  for (size_t i = begin; i < end; ++i) {
    if (i > begin) text += ',';
    text += '"';
    // Quoting each element keeps commas, braces and the bare word NULL part of the name. The name
    // a"b is written as "a\"b".
    for (char c : players[i].name) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text + "}";
}

// Columns 0 to 3 must be id, name, score and avatar, in that order, in each SELECT whose result is
// passed here.
PlayerRow RowOf(const PostgresConnection::Result& result, int row, std::int32_t rank) {
  return PlayerRow{rank, static_cast<std::int32_t>(Int(result, row, 0)), Text(result, row, 1),
                   static_cast<std::int32_t>(Int(result, row, 2)), static_cast<std::int32_t>(Int(result, row, 3))};
}

// Must run in the transaction that writes the player's row, or the counts drift from the rows.
// Without an old key the player is new; with one, the player moves from the old key to the new
// one.
void ApplyBandChanges(PostgresConnection& db, std::optional<std::int64_t> oldKey, std::int64_t newKey) {
  const std::vector<RankTree::BandDelta> changes = RankTree::Changes(oldKey, newKey);
  db.Run(kAddToBands, {NumberArray(changes, [](const auto& c) { return c.level; }),
                       NumberArray(changes, [](const auto& c) { return c.band; }),
                       NumberArray(changes, [](const auto& c) { return c.delta; })});
}

// Adds the single rows in the player's own key range to the totals of whole bands above it. The
// ranges exclude their lower end and include their upper end, so neighbouring ranges do not count
// a player twice. The key must come from the same snapshot as the counts.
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
  // May block until a connection is free. If Take throws, the destructor does not run, so Give is
  // not called for a slot that Take has already released.
  explicit Lease(PostgresStore& store) : store_(store), connection_(store.Take()) {}
  ~Lease() { store_.Give(std::move(connection_)); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  PostgresConnection& Connection() { return *connection_; }

 private:
  PostgresStore& store_;
  std::unique_ptr<PostgresConnection> connection_;
};

// The pool holds at least one connection, since with a limit of zero Take would wait forever.
// Creating the schema here also makes a bad connection setting fail at construction.
PostgresStore::PostgresStore(const std::string& connection, int poolSize)
    : connection_(ConnectionString(connection)), poolSize_(poolSize < 1 ? 1 : poolSize) {
  CreateSchema();
}

PostgresStore::~PostgresStore() = default;

std::string PostgresStore::ConnectionString(const std::string& setting) {
  const std::string prefix = "postgresql:";
  if (setting.rfind(prefix, 0) == 0 && setting.rfind("postgresql://", 0) != 0) return setting.substr(prefix.size());
  return setting;
}

std::unique_ptr<PostgresConnection> PostgresStore::Take() {
  std::unique_lock lock(mutex_);
  // open_ counts borrowed and idle connections together, so a thread waits only when none is idle
  // and the limit is reached.
  returned_.wait(lock, [this] { return !idle_.empty() || open_ < poolSize_; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
  }
  // The slot is claimed before unlocking, so other threads cannot pass the limit while this one
  // connects. Connecting happens outside the lock because it can be slow and would hold up every
  // Take and Give.
  ++open_;
  lock.unlock();
  try {
    return std::make_unique<PostgresConnection>(connection_);
  } catch (...) {
    // A failed connect gives its slot back and wakes one waiter, which may try to connect itself.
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
  // Both branches make room, either an idle connection or a free slot, so one waiter is woken in
  // either case.
  returned_.notify_one();
}

// Runs work between begin and COMMIT, up to five times when the failure is retryable. Work starts
// from the beginning on each attempt, so it should build its result locally and leave nothing
// changed outside the database. Each attempt takes its own lease, so a retry can get another
// connection.
template <typename Work>
auto PostgresStore::Transaction(const char* begin, Work&& work) {
  for (int attempt = 1;; ++attempt) {
    Lease lease(*this);
    PostgresConnection& db = lease.Connection();
    try {
      db.Execute(begin);
      auto result = work(db);
      // COMMIT can fail too, so the result is handed out only after it succeeds.
      db.Execute("COMMIT");
      return result;
    } catch (const PostgresConnection::Error& error) {
      try {
        db.Execute("ROLLBACK");
      } catch (const StoreError&) {  // a broken connection is dropped by the lease
      }
      // The inner handler has ended by now, so this rethrows the statement's error and not one
      // from ROLLBACK. Otherwise the lease ends with this pass of the loop and the next attempt
      // begins.
      if (!error.IsRetryable() || attempt == 5) throw;
    } catch (...) {
      // Errors raised by work itself, such as a refused schema version, also need the rollback;
      // without it the connection would not be idle and the pool would drop it.
      try {
        db.Execute("ROLLBACK");
      } catch (const StoreError&) {
      }
      throw;
    }
  }
}

void PostgresStore::CreateSchema() {
  Transaction("BEGIN", [](PostgresConnection& db) {
    db.Execute(kSchema);
    auto version = db.Run(kSelectVersion, {});
    // The advisory lock is still held, so a second process starting at the same time gets here
    // after the first has committed and finds its row.
    if (PQntuples(version.get()) == 0) {
      db.Run(kInsertVersion, {std::to_string(kSchemaVersion)});
      // Transaction stores what work returns, so the lambda needs a value even though nobody uses
      // it.
      return 0;
    }
    const std::int64_t found = Int(version, 0, 0);
    if (found > kSchemaVersion)
      throw StoreError("the database has schema version " + std::to_string(found) + ", newer than this program's " +
                       std::to_string(kSchemaVersion));
    return 0;
  });
}

std::int32_t PostgresStore::CreatePlayer(const std::string& name, std::int32_t score, std::int32_t avatar) {
  return Transaction("BEGIN", [&](PostgresConnection& db) {
    auto inserted = db.Run(kInsertPlayer, {name, std::to_string(avatar), std::to_string(score)});
    // The key is read back from the INSERT because the database chose its sequence part.
    ApplyBandChanges(db, std::nullopt, Int(inserted, 0, 1));
    return static_cast<std::int32_t>(Int(inserted, 0, 0));
  });
}

std::optional<std::int32_t> PostgresStore::UpdatePlayer(std::int32_t id, const std::string& name, std::int32_t score,
                                                        std::int32_t avatar) {
  return Transaction("BEGIN", [&](PostgresConnection& db) -> std::optional<std::int32_t> {
    // The row lock first: a second writer of this player waits here and then reads this one's result.
    auto current = db.Run(kSelectForUpdate, {std::to_string(id)});
    // An unknown id changes nothing and is reported as none, not as an error.
    if (PQntuples(current.get()) == 0) return std::nullopt;
    const auto best = static_cast<std::int32_t>(Int(current, 0, 0));
    const std::int64_t oldKey = Int(current, 0, 1);
    // An equal score takes the profile path and keeps its old key, so resubmitting it does not
    // cost the player their place among ties. With a best of 50, sending 50 or 40 returns 50 and
    // leaves the counts alone, while 60 moves the player.
    if (score > best) {
      auto updated = db.Run(kUpdateScore, {std::to_string(id), name, std::to_string(avatar), std::to_string(score)});
      // oldKey was read under the row lock, so the band being reduced is the one the player is
      // really counted in.
      ApplyBandChanges(db, oldKey, Int(updated, 0, 0));
      return score;
    }
    db.Run(kUpdateProfile, {std::to_string(id), name, std::to_string(avatar)});
    return best;
  });
}

BoardAnswer PostgresStore::Query(int count, std::int32_t id) {
  // At this isolation level all statements see the same snapshot, so the player's rank agrees with
  // the top list even while scores change.
  return Transaction("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", [&](PostgresConnection& db) {
    BoardAnswer answer;
    auto top = db.Run(kSelectTop, {std::to_string(count)});
    // Keys are unique, so the order has no ties and the row index plus one is the rank.
    for (int row = 0; row < PQntuples(top.get()); ++row) answer.top.push_back(RowOf(top, row, row + 1));
    auto player = db.Run(kSelectPlayer, {std::to_string(id)});
    // The rank is one more than the number of players above: three better players give rank 4. An
    // unknown id is echoed back with rank 0 and an empty name.
    if (PQntuples(player.get()) > 0)
      answer.player = RowOf(player, 0, static_cast<std::int32_t>(CountAbove(db, Int(player, 0, 4)) + 1));
    else
      answer.player.id = id;
    return answer;
  });
}

void PostgresStore::AddPlayers(const std::vector<NewPlayer>& players) {
  if (players.empty()) return;
  // Bounds the size of each statement's arrays; 120000 players go in as 50000, 50000 and 20000,
  // all in one transaction.
  constexpr size_t kChunk = 50000;
  Transaction("BEGIN", [&](PostgresConnection& db) {
    // Read before the first insert, because the band count later picks the new players by ids
    // above this one. An empty table gives 0, below the first serial id.
    const std::string firstNew = std::to_string(Int(db.Run(kMaxId, {}), 0, 0));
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
    // The counts are added once, after all chunks. Level i is paired with the shift at index i, so
    // both lists must have the same length and order.
    db.Run(kAddBandsOfNewPlayers, {firstNew, NumberArray(levels, [](int l) { return l; }),
                                   NumberArray(RankTree::kShifts, [](int s) { return s; })});
    return 0;
  });
  // Transaction has returned its own lease by now, so even a pool of one connection does not wait
  // on itself here.
  Lease lease(*this);
  lease.Connection().Execute("ANALYZE lb_players; ANALYZE lb_score_bands");  // plans for the new size
}

std::int64_t PostgresStore::PlayerCount() {
  Lease lease(*this);
  // A single statement is its own transaction, so no BEGIN is needed. The result lives until the
  // full expression ends, long enough for Int to read it.
  return Int(lease.Connection().Run(kCountPlayers, {}), 0, 0);
}

}  // namespace Project::Service
