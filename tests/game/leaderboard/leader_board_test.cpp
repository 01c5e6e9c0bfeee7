// The leaderboard popup on the menu and in a game: the badge table, the rows of the last fetch with
// medals and the player's own place, the connection message, the rename, and the two forms of the
// button group.
#include "game/leaderboard/leader_board.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/board/game_progress_manager.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/set_score_leader_board.h"
#include "game/screens/application_status.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"
#include "services/http/http_client.h"
#include "tests/services/http/fake_http_service.h"
#include "tests/services/http/network_frames.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

// The cases sit on the edges of the bands. A limit still belongs to the lower band: 24000 is
// Beginner at index 0 and 24001 is Novice at index 1. This differs from
// ReferenceHelper::CheckNewRankIndex, where exactly 24000 already counts as reached. The last band
// has no upper end, so 5000000 stays at index 10.
TEST(LeaderBoardBadges, EachBestScoreEarnsTheBadgeOfItsBand) {
  const struct {
    std::int32_t best;
    const char* name;
    std::size_t index;
  } cases[] = {{0, "Beginner", 0},           {24000, "Beginner", 0},       {24001, "Novice", 1},
               {30000, "Novice", 1},         {30001, "Rookie", 2},         {120001, "Professional", 5},
               {240000, "Champion", 8},      {240001, "Grand Champion", 9}, {270000, "Grand Champion", 9},
               {270001, "Supreme Champion", 10}, {5000000, "Supreme Champion", 10}};
  for (const auto& c : cases) {
    const LeaderBoard::Armorial badge = LeaderBoard::ArmorialFor(c.best);
    EXPECT_STREQ(badge.name, c.name) << c.best;
    EXPECT_EQ(badge.index, c.index) << c.best;
  }
}

// Up to 16 characters are shown whole. A longer name keeps its first 15 and gets the ellipsis as
// the sixteenth, so 17 letters become 15 and the mark. Length is counted in characters, not bytes:
// the last name has 18 characters in 27 bytes, and a cut by bytes could split one of its two-byte
// characters.
TEST(LeaderBoardRows, ANameLongerThanARowHoldsIsCutAtACharacterWithAnEllipsis) {
  const struct {
    std::string name, shown;
  } cases[] = {{"", ""},
               {"Player-407", "Player-407"},
               {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
               {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO\xE2\x80\xA6"},
               {"\xD0\x97\xD0\xBE\xD1\x8F-\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB8\xD0\xBD\xD0\xB0-1234567",
                "\xD0\x97\xD0\xBE\xD1\x8F-\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB8\xD0\xBD\xD0\xB0-1234\xE2\x80\xA6"}};
  for (const auto& c : cases) EXPECT_EQ(SetScoreLeaderBoard::DisplayName(c.name), c.shown) << c.name;
}

// The rank and the id stand side by side as plain integers, so a call with the two swapped still
// compiles.
User Player(std::int32_t rank, std::int32_t id, const std::string& name, std::int32_t score, std::int32_t avatar) {
  User u;
  u.rank = rank;
  u.id = id;
  u.name = name;
  u.score = score;
  u.avatarId = avatar;
  return u;
}

// What a row shows, read from its parts.
struct RowView {
  bool shown;
  bool medal;
  const Engine::Sprite* medalSprite;
  bool rankShown;
  std::string rank, name, score;
  const Engine::Sprite* avatar;
};

// The values go in by position and must keep the order of the RowView fields; medal and rankShown
// are both bool and would change places unnoticed. The texts are copied, while sprites are kept as
// pointers and compared by identity.
RowView Read(const SetScoreLeaderBoard& row) {
  return {row.object().activeSelf(),      row.topImage->object().activeSelf(), row.topImage->sprite,
          row.userRank->object().activeSelf(), row.userRank->text,          row.userName->text,
          row.userScore->text,            row.userAvatar->sprite};
}

// Every test starts online in the menu. The usual order is to fill the client's record with
// Fetched(), call Open(), then read the rows. TearDown clears the online override because it is a
// static setting that would carry over into later tests.
class LeaderBoardScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetOnlineOverride(true);
    Enter("Main Menu");
  }
  void TearDown() override { Engine::Application::SetOnlineOverride(std::nullopt); }

  // Also serves to change scene in the middle of a test. The client is looked up again after the
  // load, and one is added where none exists, so that Fetched() has a record to fill. A failed
  // ASSERT leaves this function alone, not the test body that called it.
  void Enter(const std::string& scene) {
    ASSERT_TRUE(game.Load(scene));
    game.Seconds(0.2);
    if (!GetFromDatabase::instance)
      game.rt.ActiveScene().CreateObject("GetFromDatabase").AddComponent<GetFromDatabase>();
    client = GetFromDatabase::instance.get();
    // The popup shows its connection message while this flag is false, so it is set here for the
    // tests that expect rows.
    ApplicationStatus::instance->internetApp = true;
  }
  // The last fetch: n users ranked 1..n with scores falling from 10000, and the player's own record.
  void Fetched(int n, const User& me) {
    // Writes straight into the client's record, with no request involved. Fetched(5, me) gives
    // User-1 with 10000 points down to User-5 with 9600, ids 100 to 104 and avatars 0 to 4. Avatar
    // numbers start again at 0 with the thirteenth user.
    client->leaderBoardData.users.clear();
    for (int i = 0; i < n; ++i)
      client->leaderBoardData.users.push_back(
          Player(i + 1, 100 + i, "User-" + std::to_string(i + 1), 10000 - 100 * i, i % 12));
    client->leaderBoardData.player = me;
  }
  LeaderBoard& Open() {
    Engine::Object* screen = StackManager::Checked().SpawnUIScreen("LeaderBoard", true);
    EXPECT_NE(screen, nullptr);
    // The popup gets two frames to fill its rows before a test reads them. The returned reference
    // is good until the popup is closed.
    game.rt.StepFrames(2);
    return *screen->GetComponent<LeaderBoard>();
  }
  void Shot(const char* name) {
    // Set BP_LEADERBOARD_SHOTS to a folder to look at the popup as a player would.
    const char* dir = std::getenv("BP_LEADERBOARD_SHOTS");
    // An ordinary run returns here and creates no renderer.
    if (!dir) return;
    game.Seconds(0.6);
    Engine::Renderer renderer;
    ASSERT_TRUE(renderer.Init(Engine::RenderMode::Offscreen));
    renderer.Install(game.rt);
    renderer.SaveScreenshot(std::string(dir) + "/" + name + ".png");
  }

  TestSupport::GameFixture game;
  GetFromDatabase* client = nullptr;
};

TEST_F(LeaderBoardScreen, FiveUsersShowThreeMedalRowsTwoNumberedRowsAndHideTheRest) {
  game.prefs.SetInt("playerID", 900);
  Fetched(5, Player(37, 900, "Player-407", 1200, 4));
  LeaderBoard& board = Open();
  // The first three rows carry a medal in place of the number, and the medal sprite has the same
  // index as the row.
  for (std::size_t i = 0; i < 3; ++i) {
    const RowView row = Read(*board.userOnBoard[i]);
    EXPECT_TRUE(row.shown && row.medal && !row.rankShown) << "row " << i + 1;
    EXPECT_EQ(row.medalSprite, board.onTopSprites[i]);
    EXPECT_EQ(row.name, "User-" + std::to_string(i + 1));
  }
  // Row index 3 is rank 4: it shows the number 4, the score 9700 and avatar 3.
  for (std::size_t i = 3; i < 5; ++i) {
    const RowView row = Read(*board.userOnBoard[i]);
    EXPECT_TRUE(row.shown && !row.medal && row.rankShown) << "row " << i + 1;
    EXPECT_EQ(row.rank, std::to_string(i + 1));
    EXPECT_EQ(row.score, std::to_string(10000 - 100 * static_cast<int>(i)));
    EXPECT_EQ(row.avatar, board.avatarSprites[i]);
  }
  // Rows without a user are switched off, so nothing from the popup's template shows through.
  for (std::size_t i = 5; i < LeaderBoard::kRows; ++i) EXPECT_FALSE(board.userOnBoard[i]->object().activeSelf()) << i;
  // The player's rank 37 is outside the list, so the own row is the one place where this record
  // appears. It is filled from the player's record, not from the users.
  const RowView own = Read(*board.player);
  EXPECT_EQ(own.rank, "37");
  EXPECT_EQ(own.name, "Player-407");
  EXPECT_EQ(own.score, "1200");
  EXPECT_EQ(own.avatar, board.avatarSprites[4]);
  EXPECT_FALSE(board.internetCheck->activeSelf());
  Shot("leaderboard_5_rows");
}

TEST_F(LeaderBoardScreen, TwentyFiveUsersFillExactlyTheTwentyRowsInTurnOfTheSixBars) {
  game.prefs.SetInt("playerID", 900);
  Fetched(25, Player(21, 900, "Player-407", 8000, 0));
  LeaderBoard& board = Open();
  // The bars repeat after six rows: row 6 has bar 0 again and row 19 has bar 1. The users beyond
  // the twentieth have no row to go to.
  for (std::size_t i = 0; i < LeaderBoard::kRows; ++i) {
    const RowView row = Read(*board.userOnBoard[i]);
    EXPECT_TRUE(row.shown) << i;
    EXPECT_EQ(row.name, "User-" + std::to_string(i + 1)) << "rank 21 changes no row";
    EXPECT_EQ(board.userOnBoard[i]->barBackground->sprite, board.woodBarSprites[i % LeaderBoard::kBars]);
  }
  EXPECT_EQ(board.userOnBoard[19]->userRank->text, "20");
  Shot("leaderboard_20_rows");
}

TEST_F(LeaderBoardScreen, ThePlayersOwnPlaceInTheTopTwentyIsDrawnFromThePlayersRecord) {
  const struct {
    bool idStored;
    std::int32_t rank;
    std::size_t row;
    bool redrawn;
  } cases[] = {{true, 2, 1, true}, {true, 7, 6, true}, {true, 20, 19, true}, {false, 2, 1, false}, {true, 0, 0, false}};
  // Redrawing needs a stored player id and a rank from 1 to 20. The place is found by rank, not by
  // matching ids: the listed users have ids from 100 to 119, and the player has 900. Rank 0 points
  // at no row, so User-1 stays as fetched.
  for (const auto& c : cases) {
    // The store lives through all the cases, so the id left by an earlier one has to be deleted
    // for the case without it.
    if (c.idStored) game.prefs.SetInt("playerID", 900);
    else game.prefs.DeleteKey("playerID");
    Fetched(20, Player(c.rank, 900, "Me", 9999, 11));
    LeaderBoard& board = Open();
    const RowView row = Read(*board.userOnBoard[c.row]);
    // With rank 7 the row at index 6 shows "Me" and avatar 11 instead of User-7 and avatar 6.
    // Without a stored id, rank 2 leaves User-2 and avatar 1 in place.
    EXPECT_EQ(row.name, c.redrawn ? "Me" : "User-" + std::to_string(c.row + 1)) << c.rank << " stored " << c.idStored;
    EXPECT_EQ(row.avatar, board.avatarSprites[c.redrawn ? 11 : c.row % 12]);
    if (c.redrawn && c.rank <= 3) {
      EXPECT_TRUE(row.medal);
      EXPECT_EQ(row.medalSprite, board.onTopSprites[c.row]);
    } else if (c.redrawn) {
      EXPECT_EQ(row.rank, std::to_string(c.rank));
    }
    // Closing the popup makes the next case open a new one that reads the changed record.
    StackManager::Checked().OnBackButtonPressed();
    game.Seconds(0.3);
  }
}

TEST_F(LeaderBoardScreen, OfflineOrWithoutUsersOnlyTheConnectionMessageShowsAndTheBadgeIsStillSet) {
  game.prefs.SetInt("BestScore_CLASSIC", 24001);
  // The two passes reach the same message for different reasons: first there is no connection
  // although eight users are held, then there is a connection but the list is empty.
  for (bool online : {false, true}) {
    Fetched(online ? 0 : 8, Player(3, 900, "Me", 24001, 0));
    ApplicationStatus::instance->internetApp = online;
    LeaderBoard& board = Open();
    EXPECT_TRUE(board.internetCheck->activeSelf()) << online;
    EXPECT_FALSE(board.contentLeaderBoard->activeSelf());
    EXPECT_FALSE(board.userInfoGroup->activeSelf());
    // The sprite has the index that ArmorialFor() gives: a best of 24001 is index 1, and the
    // matching name is stored under "rank_name". Both happen even though the ranking itself stays
    // hidden.
    EXPECT_EQ(board.armorialImageObj->sprite, board.armorialSprites[1]);
    EXPECT_EQ(board.armorialImageObj->object().sizeDelta, (Engine::Vec2{500, 600}));
    EXPECT_EQ(game.prefs.GetString("rank_name", ""), "Novice");
    if (!online) Shot("leaderboard_offline");
    StackManager::Checked().OnBackButtonPressed();
    game.Seconds(0.3);
  }
}

TEST_F(LeaderBoardScreen, ARenameShowsAtOnceInTheListAndTheOwnRowAndARefusalKeepsTheStoredName) {
  const struct {
    const char* typed;
    int status;           // the service's answer to the rename (0: nothing is sent)
    const char* stored;   // the name stored afterwards
    const char* message;  // what the popup says
  } cases[] = {
      {"", 0, "Player-407", ""},
      {"Ada", 200, "Ada", ""},
      {"Ada\xE2\x80\x8B", 400, "Player-407", "That name was not accepted. Try another."},
      {"Ada", 503, "Player-407", "No connection: the name was not changed."},
  };
  // The names are checked twice. Right after the OK button both rows show the typed name, before
  // any answer has come; once the request has ended, they show the stored name. A refusal
  // therefore has to bring "Player-407" back in the list and in the own row.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.status));
    TestSupport::FakeHttpService service;
    // The list request fails in all cases, so a fetch after a successful rename cannot fill in the
    // rows. What they show comes from the rename alone.
    service.Always("/leaderboard/top", {503, ""});
    if (c.status) service.Always("/leaderboard/player", {c.status, "{}"});
    // A new service is started for every case, so the kept client must be pointed at it before the
    // popup sends anything.
    client->dataCreateURL = service.Base() + "/leaderboard/player";
    client->dataRequestURL = service.Base() + "/leaderboard/top";
    game.prefs.SetString("playerName", "Player-407");
    game.prefs.SetInt("playerID", 900);
    Fetched(5, Player(4, 900, "Player-407", 500, 0));
    // Fetched() put another user with id 103 in fourth place. The player's own entry goes there,
    // so the list and the own row begin with the same name.
    client->leaderBoardData.users[3] = Player(4, 900, "Player-407", 500, 0);
    LeaderBoard& board = Open();
    board.OnButtonRenamePressed();
    EXPECT_TRUE(board.playerNameInput->object().activeSelf());
    EXPECT_TRUE(board.okBtn->object().activeSelf());
    EXPECT_FALSE(board.player->object().activeSelf());
    EXPECT_FALSE(board.renameBtn->object().activeSelf());
    board.playerNameInput->SetText(c.typed);
    if (c.status == 200) Shot("leaderboard_rename");
    board.OnButtonOkayPressed();
    EXPECT_FALSE(board.playerNameInput->object().activeSelf());
    EXPECT_FALSE(board.okBtn->object().activeSelf());
    EXPECT_TRUE(board.player->object().activeSelf());
    EXPECT_TRUE(board.renameBtn->object().activeSelf());
    // An empty input is no rename: the old name stays on show and no request goes out.
    const std::string shownAtOnce = c.typed[0] ? c.typed : "Player-407";
    EXPECT_EQ(board.player->userName->text, shownAtOnce);
    EXPECT_EQ(board.userOnBoard[3]->userName->text, shownAtOnce) << "the list shows it at once";
    // The request needs frames to get started. Waiting for zero requests straight away could end
    // before the rename was sent.
    game.rt.StepFrames(2);
    TestSupport::StepUntil(game.rt, [] { return Services::HttpClient::Instance().InFlight() == 0; });
    EXPECT_EQ(service.RequestsTo("/leaderboard/player").size(), c.status ? 1u : 0u);
    EXPECT_EQ(game.prefs.GetString("playerName", ""), c.stored);
    EXPECT_EQ(board.player->userName->text, c.stored);
    EXPECT_EQ(board.userOnBoard[3]->userName->text, c.stored);
    EXPECT_EQ(board.renameMessage->text, c.message);
    StackManager::Checked().OnBackButtonPressed();
    game.Seconds(0.3);
  }
}

TEST_F(LeaderBoardScreen, ALongNameEndsAGapBeforeTheScoreInEveryRowAndTheOwnRow) {
  const std::string wide(24, 'W');
  const std::string digits(24, '8');
  for (const std::string& name : {wide, digits, std::string("Player-407")}) {
    // The second score is the largest 32-bit integer. Its ten digits leave the least room for the
    // name.
    for (const std::int32_t score : {0, 2147483647}) {
      SCOPED_TRACE(name + " " + std::to_string(score));
      game.prefs.SetInt("playerID", 900);
      Fetched(5, Player(9, 900, name, score, 0));
      for (User& u : client->leaderBoardData.users) {
        u.name = name;
        u.score = score;
      }
      LeaderBoard& board = Open();
      std::vector<const SetScoreLeaderBoard*> rows{board.player.get()};
      for (std::size_t i = 0; i < 5; ++i) rows.push_back(board.userOnBoard[i].get());
      for (const SetScoreLeaderBoard* row : rows) {
        const Engine::Text& who = *row->userName;
        const Engine::Text& points = *row->userScore;
        // Positions are taken as the middle of the text box. The name starts at the left edge, so
        // its end is that edge plus the measured width; the score ends at the right edge, so its
        // start is that edge minus its width.
        const float nameRight = who.object().localPosition.x - who.object().sizeDelta.x / 2 +
                                Engine::TextMetrics::Width(who.text, who.fontSize, who.bold);
        const float scoreLeft = points.object().localPosition.x + points.object().sizeDelta.x / 2 -
                                Engine::TextMetrics::Width(points.text, points.fontSize, points.bold);
        // A tenth of the gap is allowed as tolerance in the measured widths.
        EXPECT_LE(nameRight + SetScoreLeaderBoard::kNameScoreGap * 0.9f, scoreLeft) << who.text << " | " << points.text;
        EXPECT_EQ(points.text, std::to_string(score));
        // "Player-407" has 10 characters and must stay whole beside either score. The names of 24
        // characters must be shortened, even beside a score of 0.
        EXPECT_EQ(who.text == name, name.size() < 12) << who.text;
      }
      if (name == wide && score > 0) Shot("leaderboard_long_name");
      StackManager::Checked().OnBackButtonPressed();
      game.Seconds(0.3);
    }
  }
}

TEST_F(LeaderBoardScreen, OpenedFromTheMenuItCanOnlyBeClosedAndCloseForgetsTheRankingButton) {
  Fetched(3, Player(1, 900, "Me", 500, 0));
  // Set as the ranking button would leave it, so that the check after closing shows the popup
  // clearing it.
  UserCurrentScene::Checked().pausePopup = true;
  LeaderBoard& board = Open();
  EXPECT_FALSE(board.restartBtn->object().activeSelf());
  EXPECT_FALSE(board.reviewObject->activeSelf());
  EXPECT_TRUE(board.closeBtn->object().activeSelf());
  EXPECT_FLOAT_EQ(board.groupButtonRect->localPosition.x, 100);
  EXPECT_FLOAT_EQ(board.groupButtonRect->sizeDelta.x, 700);
  // The group is off centre at x 100, yet the close button, the one button left in it, must end up
  // in the middle of the canvas.
  EXPECT_NEAR(board.closeBtn->object().CanvasPosition().x, 0, 0.5) << "close sits in the middle";
  board.OnCloseButtonPressed();
  game.Seconds(0.3);
  EXPECT_FALSE(UserCurrentScene::Checked().pausePopup);
  EXPECT_TRUE(StackManager::Checked().Names().empty());
}

TEST_F(LeaderBoardScreen, AtTheEndOfAGameItEndsTheSavedGameAndOffersReviewAndReplay) {
  Enter("MainScene");
  game.Seconds(1);
  ASSERT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"GamePlay"});
  // A saved game and a raised willSave flag are put in place first, since the checks below would
  // prove nothing if both were absent from the start.
  game.prefs.SetString("GameProgressCLASSIC", "<saved/>");
  GameProgressManager::Checked().willSave = true;
  UserCurrentScene::Checked().pausePopup = true;  // left over from an earlier ranking button
  LeaderBoard::ShowAtGameEnd();
  game.rt.StepFrames(2);
  // ShowAtGameEnd() hands nothing back here, so the popup is reached through its static instance.
  LeaderBoard& board = *LeaderBoard::instance;
  // The leftover pausePopup flag must not turn this into the menu form: close is hidden, and
  // review and replay take its place.
  EXPECT_FALSE(board.closeBtn->object().activeSelf());
  EXPECT_TRUE(board.reviewObject->activeSelf());
  EXPECT_TRUE(board.restartBtn->object().activeSelf());
  EXPECT_FLOAT_EQ(board.groupButtonRect->localPosition.x, 37.5f);
  EXPECT_FALSE(GameProgressManager::Checked().willSave);
  EXPECT_FALSE(game.prefs.HasKey("GameProgressCLASSIC"));
  Shot("leaderboard_game_end");

  board.OnRestartButtonPressed();
  game.Seconds(0.5);
  // A single "GamePlay" means that the popup has left the stack and that the new game was not put
  // on top of the old one.
  EXPECT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"GamePlay"}) << "a new game in its place";
}

}  // namespace
}  // namespace Project::Game
