// Reading the service's answers: keys by name, unknown keys ignored, whole numbers as numbers or decimal
// text, and an answer of the wrong shape refused as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/leaderboard/leaderboard_json.h"

namespace Project::Game {
namespace {

// Five old rows and a filled player, so that anything a fill fails to clear, or overwrites
// wrongly, can be seen.
LeaderBoardData WithEarlierFetch() {
  LeaderBoardData data;
  data.users.resize(5);
  data.player = {7, 12, "Ann", 300, 4};
  return data;
}

// Text counts only if it is a plain decimal number: an empty text, a leading space, a plus sign or
// a trailing letter refuses the answer. Values outside 32 bits are refused rather than wrapped;
// 18446744073709551615 would become -1 if it were simply cut down. The lowest value is written as
// -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
TEST(LeaderboardClientJson, ReadsWholeNumbersAsNumbersOrDecimalTextWithinThirtyTwoBits) {
  struct Case {
    std::string value;
    bool read;
    std::int32_t score;
  };
  const std::vector<Case> cases = {
      {"0", true, 0},           {"\"0\"", true, 0},        {"-1", true, -1},
      {"\"-1\"", true, -1},     {"2147483647", true, 2147483647}, {"\"-2147483648\"", true, -2147483647 - 1},
      {"2147483648", false, 0}, {"\"2147483648\"", false, 0},     {"1.5", false, 0},
      {"\"12a\"", false, 0},    {"\"\"", false, 0},        {"\" 12\"", false, 0},
      {"\"+12\"", false, 0},    {"true", false, 0},        {"18446744073709551615", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    LeaderBoardData data = WithEarlierFetch();
    const bool read = LeaderboardJson::FillLeaderBoard("{\"users\":[{\"score_tmp\":" + c.value + "}]}", data);
    EXPECT_EQ(read, c.read);
    if (read) {
      ASSERT_EQ(data.users.size(), 1u);
      EXPECT_EQ(data.users[0].score, c.score);
    } else {
      // A refused answer still drops the five earlier rows, so callers cannot go on showing an old
      // list after a failed read.
      EXPECT_TRUE(data.users.empty());
    }
  }
}

TEST(LeaderboardClientJson, AFillEmptiesTheListAndOverwritesOnlyThePlayerFieldsGiven) {
  struct Case {
    const char* what;
    std::string body;
    bool read;
    std::size_t users;
    User player;
    bool playerRead;
  };
  // Must equal the player in WithEarlierFetch, since it stands for "unchanged" in the cases below.
  const User earlier{7, 12, "Ann", 300, 4};
  // In "part of the player" the rank goes from 7 to 3 and the score from 300 to 450, while id 12,
  // "Ann" and avatar 4 stay. A null player counts as absent, not as an error. In the last case the
  // good row is dropped too, because the answer is refused as a whole.
  const std::vector<Case> cases = {
      {"empty body", "", true, 0, earlier, false},
      {"no keys", "{}", true, 0, earlier, false},
      {"null player", "{\"users\":[{}],\"player\":null}", true, 1, earlier, false},
      {"part of the player", "{\"player\":{\"score_tmp\":\"450\",\"u_rank\":3}}", true, 0, {3, 12, "Ann", 450, 4}, true},
      {"unknown keys", "{\"v\":2,\"users\":[{\"x\":[1]}],\"player\":{\"name_tmp\":\"Bo\",\"extra\":{}}}", true, 1,
       {7, 12, "Bo", 300, 4}, true},
      {"not JSON", "<html>", false, 0, earlier, false},
      {"an array", "[]", false, 0, earlier, false},
      {"users not a list", "{\"users\":{}}", false, 0, earlier, false},
      {"a row not an object", "{\"users\":[1]}", false, 0, earlier, false},
      {"a name not a text", "{\"users\":[{\"name_tmp\":5}]}", false, 0, earlier, false},
      {"a bad player after good users", "{\"users\":[{}],\"player\":{\"avatar_tmp\":\"x\"}}", false, 0, earlier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeaderBoardData data = WithEarlierFetch();
    // Starts as true, so each expected false proves that the call wrote it, on refused answers as
    // well.
    bool playerRead = true;
    EXPECT_EQ(LeaderboardJson::FillLeaderBoard(c.body, data, &playerRead), c.read);
    EXPECT_EQ(data.users.size(), c.users);
    EXPECT_EQ(playerRead, c.playerRead);
    const User& p = data.player;
    EXPECT_EQ((std::vector{p.rank, p.id, p.score, p.avatarId}), (std::vector{c.player.rank, c.player.id, c.player.score, c.player.avatarId}));
    EXPECT_EQ(p.name, c.player.name);
  }
}

TEST(LeaderboardClientJson, NewRowsStartBlankAndKeepTheAnswersOrder) {
  LeaderBoardData data = WithEarlierFetch();
  // The first row has rank 2 and stays first: rows are taken in the order sent, not sorted by
  // rank.
  ASSERT_TRUE(LeaderboardJson::FillLeaderBoard(
      R"({"users":[{"name_tmp":"B","u_rank":2},{"name_tmp":"A","u_rank":1,"_id_tmp":"9"},{"score_tmp":5}]})", data));
  ASSERT_EQ(data.users.size(), 3u);
  EXPECT_EQ(data.users[0].name, "B");
  EXPECT_EQ(data.users[0].id, 0) << "a key missing from a new row leaves it blank";
  EXPECT_EQ(data.users[1].id, 9);
  EXPECT_EQ(data.users[2].name, "");
  EXPECT_EQ(data.users[2].score, 5);
}

// The id may come as a number or as decimal text, but it must be above zero and under the key
// "new_id"; otherwise there is no result at all, rather than a user with a zero id.
TEST(LeaderboardClientJson, ARegistrationAnswerGivesAPositiveNewId) {
  const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
      {"{\"new_id\":57}", 57}, {"{\"new_id\":\"57\",\"ok\":true}", 57}, {"{\"new_id\":0}", std::nullopt},
      {"{\"new_id\":-1}", std::nullopt}, {"{\"id\":57}", std::nullopt}, {"{\"new_id\":null}", std::nullopt},
      {"57", std::nullopt}, {"", std::nullopt}, {"{\"new_id\":\"5x\"}", std::nullopt},
  };
  for (const auto& [body, id] : cases) {
    const std::optional<NewUser> user = LeaderboardJson::ReadNewUser(body);
    EXPECT_EQ(user.has_value(), id.has_value()) << body;
    // Both sides are checked, so a mismatch is reported by the line above without reading an empty
    // optional.
    if (user && id) {
      EXPECT_EQ(user->newId, *id) << body;
    }
  }
}

}  // namespace
}  // namespace Project::Game
