/*
 * Plays single moves and checks what follows from them: the preview, the broken look of a line
 * about to clear, points, titles, coins and the clock. A test fills cells, puts a chosen shape in
 * a tray slot and then either holds, drags and releases it like a finger or sends the place
 * command. Releasing places the shape where the preview stands, or sends it back to its slot if
 * there is none. Lines are cleared at the end of the placing frame and the points follow half a
 * second later, so tests that release by hand must step time before reading the score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/canvas_space.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "game/board/game_play.h"
#include "game/screens/game_controller.h"
#include "game/screens/place_command.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/timer.h"
#include "tests/support/play_world.h"

using Project::Game::Block;
using Project::Game::GameController;
using Project::Game::GameMode;
using Project::Game::ShapeInfo;
using TestSupport::PlayWorld;

namespace {
constexpr int kSingle = 0;     // one block
constexpr int kLine3 = 5;      // three blocks in a row
constexpr int kLine5 = 32;     // five blocks in a row
constexpr int kHook = 27;      // [[0,2],[1,0],[1,1],[1,2]]: the anchor is at column offset 2

// Leaves the listed columns of the row empty. They are where the shape will land, so the move
// itself completes the row.
void FillRowExcept(PlayWorld& w, int row, std::vector<int> gaps) {
  for (int c = 0; c < 10; ++c)
    if (std::find(gaps.begin(), gaps.end(), c) == gaps.end()) w.Fill(row, c);
}
// Here the gaps are rows. When a row and a column are filled together, their crossing has to be a
// gap in both calls, or the second call fills what the first left open.
void FillColumnExcept(PlayWorld& w, int column, std::vector<int> gaps) {
  for (int r = 0; r < 10; ++r)
    if (std::find(gaps.begin(), gaps.end(), r) == gaps.end()) w.Fill(r, column);
}
// The sprite alone does not tell whether the title can be seen, so the object must be active too.
bool TitleShown(PlayWorld& w, int entry) {
  const auto& s = w.score();
  return s.titleTransform->activeSelf() && s.titleImage->sprite == s.linesTitle[static_cast<std::size_t>(entry)];
}
}  // namespace

TEST(GamePlayMove, TheHeldShapeLiftsAndReturnsWhenReleasedOverNothing) {
  PlayWorld w;
  ShapeInfo& shape = w.Put(1, kLine3);
  w.Hold(1, 5, 5);
  // Lifted, it is drawn as the board draws placed blocks: the same pitch and the same block size.
  const Engine::Object& first = *shape.ShapeBlocks[0].block;
  const Engine::Object& second = *shape.ShapeBlocks[1].block;
  // Measured between two neighbouring cells in the same canvas space as the shape, so the check
  // holds whatever the board's scale.
  const float pitch = w.Cell(5, 6).object().CanvasPosition().x - w.Cell(5, 5).object().CanvasPosition().x;
  EXPECT_NEAR(second.CanvasPosition().x - first.CanvasPosition().x, pitch, 0.01f);
  EXPECT_NEAR(first.ScreenRect().w, w.Cell(5, 5).blockImage->object().ScreenRect().w, 0.01f);
  w.DragTo({540, 1850});  // below the board: nothing under the shape
  EXPECT_TRUE(w.play().highlightingBlocks.empty());
  w.Release();
  // Twice the time of the slide back, so the shape is at rest when its position is read.
  w.game.Seconds(0.2);
  EXPECT_EQ(w.spawner().ShapeInSlot(1), &shape);
  EXPECT_EQ(shape.object().localPosition, (Engine::Vec3{0, 0, 0}));  // slid back over 0.1 s
  EXPECT_FLOAT_EQ(shape.object().localScale.x, Project::Game::BlockShapeSpawner::kTrayScale);  // back at rest
  EXPECT_FLOAT_EQ(shape.ShapeBlocks[0].block->localScale.x, 1.0f);
}

TEST(GamePlayMove, TheFitUnderTheFingerFollowsTheAnchorTheEdgesAndFilledCells) {
  // The hook's anchor is its top block at column offset 2: its other blocks land one row lower,
  // two columns to the left and up to the anchor's column.
  const struct {
    const char* what;
    int row, column;
    std::vector<std::pair<int, int>> filled;
    // Compared in order as well as content: the anchor's block first, then the lower row from left
    // to right.
    std::vector<std::pair<int, int>> preview;  // empty: does not fit
  } cases[] = {
      {"fits from the anchor", 3, 4, {}, {{3, 4}, {4, 2}, {4, 3}, {4, 4}}},
      // A near miss snaps to the nearest place one cell away where the shape fits.
      {"a column off the left edge: one column right", 3, 1, {}, {{3, 2}, {4, 0}, {4, 1}, {4, 2}}},
      // The finger that draws the hook a row off the bottom edge is down among the tray's slots.
      {"a row off the bottom edge: the finger is back in the tray", 9, 4, {}, {}},
      {"the bottom row itself", 8, 4, {}, {{8, 4}, {9, 2}, {9, 3}, {9, 4}}},
      {"the anchor's cell is filled: one column left", 3, 4, {{3, 4}}, {{3, 3}, {4, 1}, {4, 2}, {4, 3}}},
      {"another block's cell is filled: one row up", 3, 4, {{4, 2}}, {{2, 4}, {3, 2}, {3, 3}, {3, 4}}},
      {"two columns off the left edge", 3, 0, {}, {}},
      {"no place within one cell", 3, 4, {{2, 3}, {3, 4}, {4, 2}, {4, 5}, {5, 3}}, {}},
  };
  // The reach is one cell. Anchored at (3, 1) the hook's leftmost block is at column -1, and one
  // step right cures it; at (3, 0) it is at -2, which takes two steps, so nothing is shown. In the
  // last case the five filled cells block all nine anchors from (2, 3) to (4, 5): (5, 3) alone
  // stops the three in row 4.
  for (const auto& c : cases) {
    PlayWorld w;
    for (auto [r, col] : c.filled) w.Fill(r, col);
    // A reference that turns null with its object, so it can still be asked after the release,
    // when a placed shape is gone.
    Engine::Ref<ShapeInfo> held(&w.Put(0, kHook));
    w.Hold(0, c.row, c.column);
    std::vector<std::pair<int, int>> shown;
    for (const auto& ref : w.play().highlightingBlocks) shown.emplace_back(ref->rowID, ref->columnID);
    EXPECT_EQ(shown, c.preview) << c.what;
    for (auto [r, col] : c.preview) {
      const Block& cell = w.Cell(r, col);
      EXPECT_TRUE(cell.isFilled) << c.what;  // a preview cell counts as filled
      EXPECT_FLOAT_EQ(cell.blockImage->color.a, 0.5f) << c.what;
      // The id stays -1 until the shape is really placed, which is what tells a preview cell from
      // a placed one, since both count as filled.
      EXPECT_EQ(cell.blockID, -1) << c.what;
    }
    w.Release();
    // A shape that fits is used up by the release; one that does not goes back to its slot and
    // lives on.
    EXPECT_EQ(held.get() == nullptr, !c.preview.empty()) << c.what << ": placed exactly when it fits";
  }
}

TEST(GamePlayMove, ThePreviewAndTheBrokenLookComeAndGo) {
  PlayWorld w;
  FillRowExcept(w, 6, {3});
  ShapeInfo& shape = w.Put(2, kSingle);
  // Copied now because the shape object does not outlive the release that places it.
  const int id = shape.ShapeID;
  w.Hold(2, 6, 3);
  // The preview counts as filled, so it completes row 6, and all ten cells change their look, the
  // preview cell among them.
  for (int c = 0; c < 10; ++c) EXPECT_EQ(w.Cell(6, c).blockImage->sprite, w.Cell(6, c).brokenBlock) << c;
  EXPECT_EQ(w.Cell(5, 3).blockImage->sprite, nullptr);  // other lines keep their look
  EXPECT_EQ(shape.shapeImageList[0]->sprite, shape.brokenShape);  // the held block lies over the row

  // The finger position is worked out from the shape and the target cell, so the shape's block,
  // not the finger, ends up over (1, 1).
  w.DragTo(Project::Game::PlaceCommand::FingerFor(shape, w.Cell(1, 1)));
  const Block& left = w.Cell(6, 3);
  // Moving on must undo the old preview completely; a flag left set would keep row 6 looking full.
  EXPECT_FALSE(left.isFilled);
  EXPECT_FLOAT_EQ(left.blockImage->color.a, 0.0f);
  for (int c = 0; c < 10; ++c)
    if (c != 3) {
      EXPECT_EQ(w.Cell(6, c).blockImage->sprite, w.Cell(6, c).filledBlock) << c;
    }
  EXPECT_EQ(shape.shapeImageList[0]->sprite, shape.blockImage);
  // The new preview replaces the old one: one block, one highlighted cell.
  ASSERT_EQ(w.play().highlightingBlocks.size(), 1u);
  EXPECT_EQ(w.play().highlightingBlocks[0].get(), &w.Cell(1, 1));
  w.Release();
  EXPECT_EQ(w.Cell(1, 1).blockID, id);  // placed where the preview was
}

TEST(GamePlayMove, TheScoringTableFromNoLineToSixLines) {
  const struct {
    const char* what;
    int id;
    std::function<void(PlayWorld&)> board;
    int row, column;
    // The points hold 10 for each placed block plus a share for the lines: 100 for one, 200 for
    // two, 600 for three, 1000 for four, 1500 for five and 1800 for six. So three columns with a
    // three-block shape give 30 + 600 = 630. The title is an index into the title sprites, with -1
    // for no title, and five and six lines share the last one. Coins start at four lines.
    int lines, points, title, coins;
  } cases[] = {
      {"no line: 10 a block", kLine3, [](PlayWorld&) {}, 0, 0, 0, 30, -1, 0},
      {"one row", kSingle, [](PlayWorld& w) { FillRowExcept(w, 2, {5}); }, 2, 5, 1, 110, -1, 0},
      {"a row and a column through one block", kSingle,
       [](PlayWorld& w) {
         FillRowExcept(w, 4, {4});
         FillColumnExcept(w, 4, {4});
       },
       4, 4, 2, 210, 0, 0},
      {"three columns", kLine3,
       [](PlayWorld& w) {
         // Only row 9 is open in these columns. The row itself holds nothing but the shape, so it
         // does not count as a fourth line.
         for (int c : {0, 1, 2}) FillColumnExcept(w, c, {9});
       },
       9, 0, 3, 630, 1, 0},
      {"four columns", kLine5,
       [](PlayWorld& w) {
         // The shape covers columns 0 to 4 but only four of them are prepared, so its fifth block
         // completes nothing.
         for (int c : {0, 1, 2, 3}) FillColumnExcept(w, c, {0});
       },
       0, 0, 4, 1050, 2, 50},
      {"a row and four columns", kLine5,
       [](PlayWorld& w) {
         // The row lacks exactly the five cells of the shape. Column 7 is left unprepared, which
         // makes one row and four columns, five lines.
         FillRowExcept(w, 7, {3, 4, 5, 6, 7});
         for (int c : {3, 4, 5, 6}) FillColumnExcept(w, c, {7});
       },
       7, 3, 5, 1550, 3, 50},
      {"a row and five columns", kLine5,
       [](PlayWorld& w) {
         // The same row with column 7 prepared as well: one row and five columns.
         FillRowExcept(w, 7, {3, 4, 5, 6, 7});
         for (int c : {3, 4, 5, 6, 7}) FillColumnExcept(w, c, {7});
       },
       7, 3, 6, 1850, 3, 50},
  };
  for (const auto& c : cases) {
    PlayWorld w;
    c.board(w);
    w.Put(0, c.id);
    // Only the difference is checked, so coins already stored do not matter.
    const int coinsBefore = Engine::Prefs::Current().GetInt("Coin", 0);
    // When this returns the points are already in the score, unlike after a release by hand, where
    // they are still to come.
    const nlohmann::json move = w.Place(0, c.row, c.column);
    EXPECT_EQ(move["placed"], true) << c.what << move;
    EXPECT_EQ(move["lines"], c.lines) << c.what;
    EXPECT_EQ(move["points"], c.points) << c.what;
    EXPECT_EQ(w.score().Score, c.points) << c.what;
    if (c.title >= 0)
      EXPECT_TRUE(TitleShown(w, c.title)) << c.what;
    else
      EXPECT_FALSE(w.score().titleTransform->activeSelf()) << c.what;
    EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", 0) - coinsBefore, c.coins) << c.what;
  }
}

TEST(GamePlayMove, TheCrossingCellOfARowAndAColumnIsClearedTwice) {
  PlayWorld w;
  FillRowExcept(w, 4, {4});
  FillColumnExcept(w, 4, {4});
  w.Put(0, kSingle);
  w.Hold(0, 4, 4);
  w.Release();
  w.game.rt.StepFrames(1);  // the board check runs at the end of the placing frame
  EXPECT_EQ(w.PiecesInFlight(), 20);  // 10 + 10 cells, the crossing one twice
  EXPECT_FALSE(w.Cell(4, 4).isFilled);
  EXPECT_EQ(w.score().Score, 0) << "the points come 0.5 s after the clearing";
  w.game.Seconds(0.5);
  EXPECT_EQ(w.score().Score, 210);
}

TEST(GamePlayMove, ClearedLinesAddFiveSecondsEachToTheClockModes) {
  for (GameMode mode : {GameMode::TIMED, GameMode::CLASSIC}) {
    // Set before the world is built, so the world starts in this mode.
    GameController::gameMode() = mode;
    PlayWorld w;
    Project::Game::Timer& clock = *w.play().timeSlider;
    clock.PauseTimer();  // it ticks in TIMED: only the time the lines add is measured here
    clock.timeRemaining = 30;
    FillRowExcept(w, 4, {4});
    FillColumnExcept(w, 4, {4});
    w.Put(0, kSingle);
    w.Place(0, 4, 4);
    // Two lines at five seconds each bring 30 to 40; in CLASSIC the clock keeps its 30.
    EXPECT_FLOAT_EQ(clock.timeRemaining, mode == GameMode::TIMED ? 40.0f : 30.0f);
  }
}

TEST(GamePlayMove, OneEmptyCellIsLostOnlyWithoutAOneBlockShape) {
  for (int id : {kSingle, kLine3, kHook}) {
    PlayWorld w;
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c)
        if (r != 2 || c != 2) w.Fill(r, c);
    w.Put(0, id);
    // Called by hand because no move has been made here that would lead to the check.
    w.spawner().CheckOnBoardShapeStatus();
    EXPECT_EQ(w.play().lostBoard, id != kSingle) << id;
    // The same check marks the shape itself: with one shape under test, it can be placed exactly
    // when the board is not lost.
    EXPECT_EQ(w.spawner().ShapeInSlot(0)->canPlace, id == kSingle) << id;
  }
}

TEST(GamePlayMove, ThePlaceCommandSaysWhyAMoveWasNotMade) {
  PlayWorld w;
  for (int r = 4; r <= 6; ++r)
    for (int c = 4; c <= 6; ++c) w.Fill(r, c);  // no free cell within one of (5, 5)
  w.Put(0, kSingle);
  // Taken before the command for the empty slot, to show that it is refused without advancing a
  // frame.
  const std::uint64_t frame = Engine::Time::frameCount();
  const nlohmann::json empty = w.Place(2, 0, 0);
  EXPECT_EQ(empty["placed"], false);
  EXPECT_EQ(empty["reason"], "slot 2 holds no shape");
  EXPECT_EQ(Engine::Time::frameCount(), frame) << "no time passes for a slot that stays empty";
  const nlohmann::json filled = w.Place(0, 5, 5);
  EXPECT_EQ(filled["placed"], false);
  EXPECT_EQ(filled["reason"], "the shape does not fit there");
  EXPECT_EQ(filled["points"], 0);
  // Slot 3 and row 10 are each one past the end, and the last row is not a number. Such commands
  // fail as a whole with ok false, while the well-formed ones above are answered with placed false
  // and a reason.
  for (const nlohmann::json& bad : {nlohmann::json{{"slot", 3}, {"row", 0}, {"col", 0}},
                                    nlohmann::json{{"slot", 0}, {"row", 10}, {"col", 0}},
                                    nlohmann::json{{"slot", 0}, {"row", "a"}, {"col", 0}}})
    EXPECT_EQ(Project::Game::PlaceCommand::Place(bad)["ok"], false) << bad;
  // Column 7 is the first free one to the right of the filled square, so the same shape fits there
  // without a snap.
  EXPECT_EQ(w.Place(0, 5, 7)["placed"], true) << "the returned shape can still be played";
}
