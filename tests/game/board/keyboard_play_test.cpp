// The move played with keys through the event system: 1-3 pick a tray shape, the arrows move its preview
// a cell at a time, Enter places it where the preview is, Escape takes it back and is no back key then.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/input.h"
#include "game/board/game_play.h"
#include "game/board/keyboard_play.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_info.h"
#include "tests/support/play_world.h"

namespace {
using Project::Game::KeyboardPlay;
using Project::Game::ShapeInfo;
using TestSupport::PlayWorld;

constexpr int kLine3 = 5;  // three blocks in a row
constexpr int kHook = 27;  // [[0,2],[1,0],[1,1],[1,2]]

// A key pressed and let go, a frame each, as the window reports it.
void Key(PlayWorld& w, const std::string& name) {
  Engine::Input::SetKey(name, true);
  w.game.rt.StepFrames(1);
  Engine::Input::SetKey(name, false);
  w.game.rt.StepFrames(1);
}

KeyboardPlay& Keys() { return *Engine::Runtime::Current()->FindFirstObjectOfType<KeyboardPlay>(); }

// The cells the shape's blocks cover with its first block on the cursor.
std::vector<std::pair<int, int>> CellsUnder(const ShapeInfo& shape, Project::Game::DropTarget::Cell cursor) {
  std::vector<std::pair<int, int>> cells;
  const auto& first = shape.ShapeBlocks.front();
  for (const auto& b : shape.ShapeBlocks)
    cells.emplace_back(cursor.row + b.rowID - first.rowID, cursor.column + b.columnID - first.columnID);
  return cells;
}

std::vector<std::pair<int, int>> Preview(PlayWorld& w) {
  std::vector<std::pair<int, int>> cells;
  for (const auto& ref : w.play().highlightingBlocks)
    if (const auto* cell = ref.get()) cells.emplace_back(cell->rowID, cell->columnID);
  std::sort(cells.begin(), cells.end());
  return cells;
}
}  // namespace

TEST(KeyboardPlay, AWholeMoveIsPickedMovedShownAndPlacedWithKeys) {
  for (const int id : {kLine3, kHook}) {
    PlayWorld w;
    ShapeInfo& shape = w.Put(2, id);
    Key(w, "3");
    ASSERT_EQ(w.play().currentShape.get(), &shape) << id;
    ASSERT_TRUE(Keys().HoldsShape());
    const auto start = Keys().Cursor();
    // Each arrow moves the preview a cell, as the mouse's preview shows it; the edge stops it.
    const struct {
      const char* key;
      int rows, columns;
    } steps[] = {{"left", 0, -1}, {"left", 0, -1}, {"up", -1, 0}, {"right", 0, 1}, {"down", 1, 0}, {"down", 1, 0}};
    auto expected = start;
    for (const auto& s : steps) {
      Key(w, s.key);
      expected.row += s.rows;
      expected.column += s.columns;
      EXPECT_EQ(Keys().Cursor(), expected) << id << " " << s.key;
      auto want = CellsUnder(shape, expected);
      std::sort(want.begin(), want.end());
      EXPECT_EQ(Preview(w), want) << id << " after " << s.key;
    }
    for (int i = 0; i < 12; ++i) Key(w, "up");
    for (int i = 0; i < 12; ++i) Key(w, "right");
    int top = 10, right = -1;
    for (const auto& [r, c] : CellsUnder(shape, Keys().Cursor())) {
      top = std::min(top, r);
      right = std::max(right, c);
    }
    EXPECT_EQ(top, 0) << id << ": stopped at the top edge";
    EXPECT_EQ(right, 9) << id << ": stopped at the right edge";
    const auto placedAt = CellsUnder(shape, Keys().Cursor());
    Key(w, "return");
    w.game.Seconds(0.2);
    EXPECT_FALSE(w.play().currentShape) << id;
    EXPECT_FALSE(Keys().HoldsShape());
    for (const auto& [r, c] : placedAt) EXPECT_TRUE(w.Cell(r, c).isFilled) << id << " cell " << r << "," << c;
    EXPECT_EQ(w.play().lastMove.moves, 1u) << "scored as one move";
  }
}

TEST(KeyboardPlay, EnterWithNoPreviewKeepsTheShapeHeld) {
  PlayWorld w;
  // Every cell of the board filled but the top row: a row of three fits only up there.
  for (int r = 1; r < 10; ++r)
    for (int c = 0; c < 10; ++c) w.Fill(r, c);
  ShapeInfo& shape = w.Put(0, kLine3);
  Key(w, "1");
  ASSERT_EQ(w.play().currentShape.get(), &shape);
  for (int i = 0; i < 4; ++i) Key(w, "down");
  EXPECT_TRUE(w.play().highlightingBlocks.empty()) << "nothing fits down there";
  Key(w, "return");
  w.game.Seconds(0.1);
  EXPECT_EQ(w.play().currentShape.get(), &shape) << "still held";
  for (int i = 0; i < 10; ++i) Key(w, "up");
  Key(w, "return");
  w.game.Seconds(1.0);
  EXPECT_FALSE(w.play().currentShape) << "placed in the top row (its columns then clear)";
  EXPECT_EQ(w.play().lastMove.moves, 1u);
}

TEST(KeyboardPlay, EscapeReturnsAHeldShapeAndOnlyThenIsNoBackKey) {
  PlayWorld w;
  ShapeInfo& shape = w.Put(1, kLine3);
  auto& stack = Project::Game::StackManager::Checked();
  const auto before = stack.Names();
  Key(w, "2");
  Key(w, "left");
  ASSERT_EQ(w.play().currentShape.get(), &shape);
  Key(w, "escape");
  w.game.Seconds(0.3);
  EXPECT_FALSE(w.play().currentShape);
  EXPECT_EQ(w.spawner().ShapeInSlot(1), &shape) << "back in its slot";
  EXPECT_FALSE(w.Cell(Keys().Cursor().row, Keys().Cursor().column).isFilled) << "nothing placed";
  EXPECT_EQ(stack.Names(), before) << "the back key did nothing else";
  // With nothing held Escape is the back key again: the pause opens.
  Key(w, "escape");
  w.game.Seconds(0.5);
  EXPECT_NE(stack.Names(), before);
}

TEST(KeyboardPlay, NoShapeIsPickedUnderAPopup) {
  PlayWorld w;
  w.Put(0, kLine3);
  Project::Game::StackManager::Checked().SpawnUIScreen("Paused", true);
  w.game.Seconds(0.5);
  Key(w, "1");
  EXPECT_FALSE(w.play().currentShape);
  EXPECT_FALSE(Keys().HoldsShape());
}
