// The operator's command: a player's best score or name set through the store, with every rank counted
// again right (the top list and each player's own rank agree), on SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/admin_command.h"
#include "server/store_factory.h"
#include "tests/server/backend_test.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

using Project::Service::AdminCommand;
using Project::Service::LeaderboardStore;

class AdminCommandTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    if (IsSkipped()) return;
    store_ = Project::Service::StoreFactory::Open(Settings());
  }
  // (id, listed rank, own rank, score, name) of every player, best first.
  struct Seen {
    int id, listed, own, score;
    std::string name;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> Board() {
    std::vector<Seen> seen;
    for (const auto& row : store_->Query(100, 0).top)
      seen.push_back({row.id, row.rank, store_->Query(0, row.id).player.rank, row.score, row.name});
    return seen;
  }

  std::unique_ptr<LeaderboardStore> store_;
};

TEST_P(AdminCommandTest, ResetsAScoreOrANameAndEveryRankFollows) {
  const int ann = store_->CreatePlayer("Ann", 300, 0);
  const int bob = store_->CreatePlayer("Cheater", 2147483647, 0);
  const int cid = store_->CreatePlayer("Cid", 100, 0);
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::vector<Seen> board;
  } cases[] = {
      {{"reset-score", std::to_string(bob)},
       0,
       {{ann, 1, 1, 300, "Ann"}, {cid, 2, 2, 100, "Cid"}, {bob, 3, 3, 0, "Cheater"}}},
      {{"reset-name", std::to_string(bob)},
       0,
       {{ann, 1, 1, 300, "Ann"}, {cid, 2, 2, 100, "Cid"}, {bob, 3, 3, 0, "Player-" + std::to_string(bob)}}},
      {{"reset-score", std::to_string(cid), "300"},  // reached anew: behind Ann, who had it first
       0,
       {{ann, 1, 1, 300, "Ann"}, {cid, 2, 2, 300, "Cid"}, {bob, 3, 3, 0, "Player-" + std::to_string(bob)}}},
      {{"reset-score", std::to_string(cid), "301"},
       0,
       {{cid, 1, 1, 301, "Cid"}, {ann, 2, 2, 300, "Ann"}, {bob, 3, 3, 0, "Player-" + std::to_string(bob)}}},
      {{"reset-name", std::to_string(ann), "Zoe\xCC\x88"},  // stored as the service stores names
       0,
       {{cid, 1, 1, 301, "Cid"}, {ann, 2, 2, 300, "Zo\xC3\xAB"}, {bob, 3, 3, 0, "Player-" + std::to_string(bob)}}},
      {{"show", std::to_string(ann)}, 0, {}},
      {{"reset-name", std::to_string(ann), "\xE3\x85\xA4"}, 2, {}},  // an invisible name is refused
      {{"reset-score", std::to_string(ann), "-5"}, 2, {}},
      {{"reset-score", "999"}, 1, {}},
      {{"show", "999"}, 1, {}},
      {{"reset-score"}, 2, {}},
      {{"drop", std::to_string(ann)}, 2, {}},
      {{}, 2, {}},
  };
  std::vector<Seen> expected = Board();
  for (const auto& c : cases) {
    std::string what;
    for (const std::string& a : c.arguments) what += a + " ";
    const AdminCommand::Outcome outcome = AdminCommand::Run(c.arguments, *store_);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << what << outcome.error;
    EXPECT_EQ(outcome.exitCode == 0, outcome.error.empty()) << what << outcome.error;
    if (!c.board.empty()) expected = c.board;
    EXPECT_EQ(Board(), expected) << what;  // a refused command changes nothing
    if (c.exitCode == 0) {
      EXPECT_NE(outcome.out.find("player " + c.arguments[1] + ":"), std::string::npos) << outcome.out;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminCommandTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace ServiceTesting
