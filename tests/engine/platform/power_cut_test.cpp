// Power cuts under the preference store, as SQLite's own crash tests make them: a VFS shim drops every
// write not yet synced at a random moment (tests/engine/platform/power_cut_vfs.h). After each cut the
// store must pass integrity_check, open without being treated as damaged, and hold exactly the state of
// some commit between the last one a sync made durable and the last one attempted.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"
#include "tests/engine/platform/power_cut_vfs.h"
#include "tests/engine/platform/temp_dir.h"

namespace Engine {
namespace {

using Model = std::map<std::string, std::string>;

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK)
      while (sqlite3_step(check) == SQLITE_ROW) answer += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  } else {
    answer = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return answer;
}

// What a store holds, every value as text.
Model Contents(const Prefs& store) {
  Model m;
  for (const Prefs::Entry& e : store.All())
    m[e.key] = e.kind == Prefs::Kind::Int ? std::to_string(e.intValue) : e.textValue;
  return m;
}

struct Figures {
  int rounds = 0, sessions = 0, integrityOk = 0, commitsAttempted = 0, commitsKept = 0, commitsLost = 0, lostBeyondSync = 0;
};

// One round: a fresh store, a cut at a random write, the restore, and the checks. Returns the figures.
void Round(std::mt19937_64& random, Figures& figures) {
  Testing::TempDir dir;
  const std::string path = dir.File("prefs.db");
  std::vector<Model> states;   // the store's contents after commit i
  std::vector<std::int64_t> syncsAfter;
  {
    Testing::PowerCutVfs vfs;
    {
      Prefs store;
      ASSERT_TRUE(store.Open(path));
      ASSERT_TRUE(store.SetInt("counter", 0));
      states.push_back(Contents(store));
      syncsAfter.push_back(vfs.Syncs());
      vfs.CutAfter(std::uniform_int_distribution<int>(0, 400)(random));
      for (int i = 1; i <= 120 && !vfs.Cut(); ++i) {
        // A move's writes: one transaction; now and then a large text, so the log fills and is
        // checkpointed (the syncs) in the middle of the run.
        Model next = states.back();
        bool kept = false;
        {
          PrefsBatch batch(store);
          store.SetInt("counter", i);
          store.SetInt("k" + std::to_string(i % 5), i * 7);
          next["counter"] = std::to_string(i);
          next["k" + std::to_string(i % 5)] = std::to_string(i * 7);
          if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            const std::string blob(std::uniform_int_distribution<int>(100, 400000)(random), static_cast<char>('a' + i % 26));
            store.SetString("blob", blob);
            next["blob"] = blob;
          }
          kept = batch.Commit();
        }
        ++figures.commitsAttempted;
        states.push_back(next);
        // Now and then the session ends and a new one starts: the closing checkpoint syncs the log.
        if (kept && !vfs.Cut() && std::uniform_int_distribution<int>(0, 14)(random) == 0) {
          store.Close();
          if (!vfs.Cut()) store.Open(path);
          ++figures.sessions;
        }
        syncsAfter.push_back(kept ? vfs.Syncs() : -1);
      }
      if (!vfs.Cut()) {
        vfs.CutAfter(0);
        store.SetInt("counter", -1);  // the write that meets the cut
      }
    }  // closing after the cut: every write and the closing checkpoint fail, as in a dead machine
    vfs.Restore();
  }
  // The last commit that a later sync made durable: nothing up to it may be lost.
  // (-1: none, so even the first commit may be gone and the store be empty.)
  int durable = -1;
  const std::int64_t finalSyncs = *std::max_element(syncsAfter.begin(), syncsAfter.end());
  for (std::size_t i = 0; i < syncsAfter.size(); ++i)
    if (syncsAfter[i] >= 0 && syncsAfter[i] < finalSyncs) durable = static_cast<int>(i);

  ++figures.rounds;
  const std::string integrity = IntegrityCheck(path);
  ASSERT_EQ(integrity, "ok") << "round " << figures.rounds;
  ++figures.integrityOk;
  Log::Clear();
  Prefs reopened;
  ASSERT_TRUE(reopened.Open(path));
  for (const std::string& line : Log::Lines())
    ASSERT_EQ(line.find("error: "), std::string::npos) << "the store reopened with: " << line;
  const Model found = Contents(reopened);
  const int k = found.count("counter") ? std::stoi(found.at("counter")) : -1;
  ASSERT_GE(k, -1);
  ASSERT_LT(k, static_cast<int>(states.size()));
  EXPECT_EQ(found, k < 0 ? Model{} : states[static_cast<std::size_t>(k)]) << "commit " << k << " is not whole";
  EXPECT_GE(k, durable) << "a commit made durable by a sync was lost";
  if (k < durable) ++figures.lostBeyondSync;
  figures.commitsKept += k + 1;
  figures.commitsLost += static_cast<int>(states.size()) - 1 - k;
}

TEST(PowerCut, TheStoreIsNeverDamagedAndLosesAtMostTheCommitsSinceTheLastSync) {
  Log::SetEchoToStderr(false);
  std::mt19937_64 random(20270101);
  Figures figures;
  for (int round = 0; round < 150 && !HasFatalFailure(); ++round) Round(random, figures);
  std::printf("power cuts: %d rounds (%d sessions ended in them), integrity_check ok %d, commits attempted %d, kept %d, lost (not yet synced) %d, "
              "lost beyond the last sync %d\n",
              figures.rounds, figures.sessions, figures.integrityOk, figures.commitsAttempted, figures.commitsKept, figures.commitsLost,
              figures.lostBeyondSync);
  EXPECT_EQ(figures.integrityOk, 150);
}

}  // namespace
}  // namespace Engine
