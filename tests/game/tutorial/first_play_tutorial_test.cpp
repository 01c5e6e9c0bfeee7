/*
 * Checks the first-play tutorial from two sides. The template tests read the XML and shapes.json
 * as plain text, away from the game's own loaders, and prove that the tray's shape can land on the
 * targets and complete a line. The fixture tests then play a new player's game in process: moves
 * go in through PlaceCommand, results come back through GameStateReport, and game time is stepped
 * between them because the next board is set up some time after a clear. The target cells are
 * written out in both halves, so a changed template means changing both. The last test plays on
 * past the tutorial and compares the stored replay with the live board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/tweens.h"
#include "engine/platform/prefs.h"
#include "game/board/game_mode.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/foundation/game_record_store.h"
#include "game/rules/record_replay.h"
#include "game/rules/rules_game.h"
#include "game/rules/seeded_random.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_state_report.h"
#include "game/screens/place_command.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_info.h"
#include "tests/support/game_fixture.h"

namespace {
using namespace Project::Game;
using Json = nlohmann::json;
using Cells = std::set<std::pair<int, int>>;

// A file that cannot be opened gives an empty string, not an error: the template reader then finds
// no rows, and Json::parse throws.
std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(BP_SOURCE_DATA_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The template as its text says: the board (rows of ids), the tray and the mode name.
struct Board {
  // Indexed [row][column] in file order; -1 is an empty cell, and a value of 0 or more counts as
  // filled.
  std::vector<std::vector<int>> cells;
  std::vector<int> tray;
  std::string mode;
};

// "-1,33,-1" gives {-1, 33, -1}. Empty text gives an empty list, while an empty item between two
// commas makes std::stoi throw.
std::vector<int> Numbers(const std::string& csv) {
  std::vector<int> out;
  std::stringstream in(csv);
  for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoi(item));
  return out;
}

// A tag that is missing leaves its field empty instead of failing here, so the caller has to check
// sizes before indexing.
Board ReadTemplate(const std::string& name) {
  const std::string text = ReadData(name);
  Board b;
  // The regex and the text are named locals because the iterator and the match results point into
  // them while the rows are read.
  const std::regex row("<Row>([^<]*)</Row>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
    b.cells.push_back(Numbers((*it)[1]));
  std::smatch m;
  if (std::regex_search(text, m, std::regex("<ShapeInfo>([^<]*)</ShapeInfo>"))) b.tray = Numbers(m[1]);
  if (std::regex_search(text, m, std::regex("<ModeName>([^<]*)</ModeName>"))) b.mode = m[1];
  return b;
}

// The shape's (row, column) offsets from its anchor; an id the catalogue lacks gives an empty
// list, which the caller asserts against.
std::vector<std::pair<int, int>> ShapeBlocks(int id) {
  const Json shapes = Json::parse(ReadData("shapes.json"))["shapes"];
  for (const Json& s : shapes)
    if (s["id"] == id) {
      std::vector<std::pair<int, int>> blocks;
      for (const Json& b : s["blocks"]) blocks.emplace_back(b[0], b[1]);
      return blocks;
    }
  return {};
}

// Each template, its five targets: the tray's one shape (middle slot) lands on exactly those cells from
// some anchor, they are empty, and filling them completes a row or a column.
TEST(TutorialTemplates, TheTrayShapeDroppedOnTheFiveTargetsFillsThemAndCompletesALine) {
  struct Case {
    const char* file;
    Cells targets;
  } cases[] = {{"TutorialTemplate1.xml", {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
               {"TutorialTemplate2.xml", {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}}};
  for (const Case& c : cases) {
    const Board b = ReadTemplate(c.file);
    EXPECT_TRUE(GameModeFromName(b.mode).has_value()) << c.file;
    // The sizes cover the largest target indexes, row 6 of the first template and column 7 of the
    // second, so the lookups below stay in range.
    ASSERT_GE(b.cells.size(), 7u) << c.file;
    for (const auto& row : b.cells) ASSERT_GE(row.size(), 8u) << c.file;
    ASSERT_EQ(b.tray.size(), 3u) << c.file;
    EXPECT_EQ(b.tray[0], -1) << c.file << ": only the middle slot holds a shape";
    EXPECT_EQ(b.tray[2], -1) << c.file;
    for (const auto& [r, col] : c.targets) EXPECT_EQ(b.cells[r][col], -1) << c.file << " target " << r << "," << col;
    const auto blocks = ShapeBlocks(b.tray[1]);
    ASSERT_FALSE(blocks.empty()) << c.file;
    bool lands = false;
    // Tries every cell as anchor. Offsets (0,0) to (4,0) from anchor (2,5) give (2,5) to (6,5),
    // the first template's targets. The sets compare whole, so a landing that leaves the board or
    // misses one target does not match.
    for (int r = 0; r < static_cast<int>(b.cells.size()) && !lands; ++r)
      for (int col = 0; col < static_cast<int>(b.cells[0].size()) && !lands; ++col) {
        Cells landing;
        for (const auto& [dr, dc] : blocks) landing.insert({r + dr, col + dc});
        lands = landing == c.targets;
      }
    EXPECT_TRUE(lands) << c.file << ": no anchor puts the shape exactly on the targets";
    // The drop is played on a copy; the shape's id stands for the filled cells, as any value of 0
    // or more would.
    std::vector<std::vector<int>> after = b.cells;
    for (const auto& [r, col] : c.targets) after[r][col] = b.tray[1];
    bool line = false;
    for (const auto& row : after) line |= std::all_of(row.begin(), row.end(), [](int v) { return v >= 0; });
    for (std::size_t col = 0; col < after[0].size(); ++col) {
      bool full = true;
      for (const auto& row : after) full &= row[col] >= 0;
      line |= full;
    }
    EXPECT_TRUE(line) << c.file << ": the drop completes no line";
  }
}

// A new player's first game, in process.
class FirstPlay : public ::testing::Test {
 protected:
  // FirstTime is stored before the scene loads and OldPlayer is left unset; with OldPlayer set,
  // the game would start without this tutorial.
  FirstPlay() {
    game.prefs.SetInt(PrefKeys::FirstTime, 1);
    game.Load("MainScene");
    game.Seconds(1.0);
  }
  Json State() { return GameStateReport::State(); }
  Json Place(int slot, int row, int col) { return PlaceCommand::Place({{"slot", slot}, {"row", row}, {"col", col}}); }
  TestSupport::GameFixture game{1, TestSupport::Tutorials::Fresh};
};

TEST_F(FirstPlay, OnlyTheTargetsTakeTheShapeAndEachBoardsClearLeadsOn) {
  Json s = State();
  EXPECT_EQ(s["stepTutorial"], 0);
  EXPECT_EQ(s["tutorialTargets"], Json::parse("[[2,5],[3,5],[4,5],[5,5],[6,5]]"));
  EXPECT_EQ(s["tray"][1]["id"], 33);
  EXPECT_TRUE(s["tray"][0].is_null());
  // Off the targets (the normal rule would take it: rows 7 to 9 are empty) it goes back, with no preview.
  for (auto [row, col] : {std::pair{5, 0}, std::pair{0, 5}, std::pair{3, 5}}) {
    // The shape is a standing bar of five, so anchor (3,5) covers rows 3 to 7 of column 5: four of
    // the five targets. Covering most of them is still refused.
    const Json off = Place(1, row, col);
    EXPECT_EQ(off["placed"], false) << row << "," << col;
    EXPECT_TRUE(GamePlay::Checked().highlightingBlocks.empty());
  }
  EXPECT_EQ(State()["tray"][1]["id"], 33) << "the shape is back in its slot";
  const Json drop = Place(1, 2, 5);
  EXPECT_EQ(drop["placed"], true);
  // One row for each dropped cell, rows 2 to 6; column 5 stays open below them.
  EXPECT_EQ(drop["lines"], 5);
  game.Seconds(1.0);
  s = State();
  EXPECT_EQ(s["stepTutorial"], 1);
  EXPECT_GT(s["score"], 0) << "the tutorial's clears score";
  EXPECT_FALSE(game.prefs.HasKey(PrefKeys::OldPlayer));
  // The step number moves on first. The second board's targets, its shape and the OldPlayer mark
  // are looked for 2.5 s after the drop, and the mark must still be absent at 1 s.
  game.Seconds(1.5);
  s = State();
  EXPECT_EQ(s["tutorialTargets"], Json::parse("[[4,3],[4,4],[4,5],[4,6],[4,7]]"));
  EXPECT_EQ(s["tray"][1]["id"], 32);
  EXPECT_EQ(game.prefs.GetString(PrefKeys::OldPlayer, ""), "True");
  // From column 0 the lying bar covers columns 0 to 4, which takes in just two of the targets,
  // columns 3 and 4.
  EXPECT_EQ(Place(1, 4, 0)["placed"], false) << "the normal rule would take it there";
  EXPECT_EQ(Place(1, 4, 3)["placed"], true);
  game.Seconds(1.0);
  s = State();
  EXPECT_EQ(s["stepTutorial"], 2);
  EXPECT_EQ(s["isPlayed"], true);
  EXPECT_EQ(s["tutorialTargets"], Json::array());
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(s["tray"][slot].is_null()) << slot;
  EXPECT_EQ(s["board"][9][0], 20) << "the second board's cells left by the clear stay in play";
}

TEST_F(FirstPlay, TheFingerGlidesToTheTargetCellAgainAndAgainUntilTheDrop) {
  BlockShapeSpawner& spawner = BlockShapeSpawner::Checked();
  Engine::Object* finger = spawner.fingerHand.get();
  ASSERT_NE(finger, nullptr);
  const Engine::Vec3 target = GamePlay::Checked().block5_5->object().WorldPosition();
  // Sampled over three glides of 1.5 s: each comes close to the cell, then the finger is back at its start.
  auto distance = [&] {
    const Engine::Vec3 at = finger->WorldPosition();
    return std::abs(at.x - target.x) + std::abs(at.y - target.y);
  };
  const Engine::Vec3 start = spawner.ShapeContainers[1]->WorldPosition();
  // The length of the whole glide, as x distance plus y distance; the thresholds below are
  // fractions of it, so they hold at any screen size.
  const float full = std::abs(start.x - target.x) + std::abs(start.y - target.y);
  ASSERT_GT(full, 0.0f);
  int restarts = 0;
  float last = full, closest = full;
  // Three glides of 90 frames, 1.5 s each at 60 frames a second, and ten frames over.
  for (int frame = 0; frame < 3 * 90 + 10; ++frame) {
    game.rt.StepFrames(1);
    const float d = distance();
    // A distance that grows by more than half the way in one frame is the jump back to the start.
    // With a way of 400, going from 20 to 400 passes 20 + 200 and counts, and the 20 before it is
    // under the 40 allowed at the end of a glide.
    if (d > last + full / 2) {
      EXPECT_LT(last, full * 0.1f) << "a glide ends at the cell";
      ++restarts;
    }
    closest = std::min(closest, d);
    last = d;
  }
  // Two and not three, because the sampling may begin in the middle of a glide.
  EXPECT_GE(restarts, 2);
  EXPECT_LT(closest, full * 0.1f);
  // No time is stepped after the drop, so the finger has to be gone by the time Place returns.
  Place(1, 2, 5);
  EXPECT_FALSE(spawner.fingerHand) << "the clear takes the finger away";
}

// The game the tutorial turns into is the player's first ordinary one: it is recorded from the end of the
// tutorial, and its replay ends on the board and score the player ended on.
TEST_F(FirstPlay, TheGameAfterTheTutorialIsRecordedAndItsReplayEndsOnItsBoard) {
  game.prefs.SetInt(PrefKeys::IsBasicHelpShown, 1);  // the help after the tutorial has its own test
  Place(1, 2, 5);
  game.Seconds(3.0);
  Place(1, 4, 3);
  game.Seconds(1.0);
  GameRecorder& recorder = GameRecorder::Checked();
  ASSERT_TRUE(recorder.begun()) << "the ordinary game is recorded";
  // The live board as one bit per cell, row * 10 + column: cell (2,5) is bit 25. The 1 is made a
  // Rules::Bits before the shift because bit 99 would not fit an int.
  auto board = [] {
    Rules::Bits occupied = 0;
    for (const auto& ref : GamePlay::Checked().blockGrid)
      if (const Block* cell = ref.get(); cell && cell->isFilled) occupied |= Rules::Bits{1} << (cell->rowID * 10 + cell->columnID);
    return occupied;
  };
  // A fixed seed, so the slot choices repeat from run to run.
  Rules::SeededRandom chooser(5);
  for (int move = 0; move < 40; ++move) {
    // The rules game here is a calculator for legal anchors, built anew for each move. Its own
    // random source does not matter, since SetBoard and SetTray put the live game's state in after
    // Start.
    Rules::SeededRandom unused(1);
    Rules::RulesGame rules(ShapeCatalogue::Main().rules(), GameController::gameMode(), unused);
    rules.Start();
    rules.SetBoard(board());
    Rules::RulesGame::Tray tray{-1, -1, -1};
    for (int i = 0; i < 3; ++i)
      if (const ShapeInfo* shape = BlockShapeSpawner::Checked().ShapeInSlot(i)) tray[static_cast<std::size_t>(i)] = shape->ShapeID;
    rules.SetTray(tray);
    // This must come before the slot search, which would go round for ever on a tray where no
    // shape has an anchor.
    if (rules.over()) break;
    int slot = chooser.Range(0, 3);
    while (!rules.Anchors(slot)) slot = (slot + 1) % 3;
    // The lowest legal anchor is taken and split back into its cell: bit 37 is row 3, column 7.
    const int anchor = Rules::BoardGrid::LowestBit(rules.Anchors(slot));
    const Json answer = Place(slot, anchor / 10, anchor % 10);
    ASSERT_EQ(answer["placed"], true) << move << " " << answer.dump();
    game.Seconds(0.7);
  }
  // Forty moves may leave the game still going, so the record is closed by hand before the store
  // is asked for it.
  recorder.Finish();
  const auto row = GameRecordStore(Engine::Prefs::Current()).LastWithReplay();
  ASSERT_TRUE(row);
  // A record of hardly any moves would make the comparison below prove little.
  EXPECT_GT(row->moves, 5);
  std::string problem;
  const auto record = Rules::GameRecord::Parse(row->replay, problem);
  ASSERT_TRUE(record) << problem;
  EXPECT_GT(record->score, 0) << "the record starts with the tutorial's points";
  Rules::RecordReplay replay(ShapeCatalogue::Main().rules(), *record);
  ASSERT_TRUE(replay.RunToEnd()) << replay.problem();
  EXPECT_TRUE(replay.game().board().Occupied() == board());
  EXPECT_EQ(replay.game().score(), ScoreManager::Checked().Score);
}

}  // namespace
