// BLAST and CHALLENGE refill a slot when the move that emptied it has scored. Two clearing drops close
// together: the first drop's new shape arrives while the second drop's slot still waits for its own, and
// the board test must not end the game on the two shapes it sees.
#include <gtest/gtest.h>

#include <string>

#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "tests/support/play_world.h"

namespace {
using namespace Project::Game;
using TestSupport::PlayWorld;

constexpr int kSingle = 0;   // one block: fits in the cleared columns
constexpr int kLongBar = 32; // five blocks in a row: cannot fit in two free columns

TEST(TrayRefill, TheBoardTestWaitsForTheShapeAnEmptiedSlotIsStillToGet) {
  struct Case {
    GameMode mode;
    int coming;   // the shape the second drop's slot gets
    bool goesOn;  // the game can go on with it
  } cases[] = {{GameMode::BLAST, kSingle, true},
               {GameMode::BLAST, kLongBar, false},
               {GameMode::CHALLENGE, kSingle, true},
               {GameMode::CHALLENGE, kLongBar, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameModeName(c.mode)) + ", coming shape " + std::to_string(c.coming));
    GameController::gameMode() = c.mode;
    PlayWorld w(3);
    // Every cell is filled but row 0's columns 2 and 3: each single block completes its column.
    for (int r = 0; r < 10; ++r)
      for (int col = 0; col < 10; ++col)
        if (r != 0 || (col != 2 && col != 3)) w.Fill(r, col);
    BlockShapeSpawner& spawner = w.spawner();
    for (ShapeInfo* s : spawner.TrayShapes()) s->object().Destroy();
    w.game.rt.StepFrames(1);
    spawner.ActiveShapeBlockModule = spawner.listShapeList[0];  // the list of this score, kept by the moves
    const int tray[] = {kSingle, kSingle, kLongBar};
    for (int slot = 0; slot < 3; ++slot)
      spawner.CreateShapeWithID(spawner.ShapeContainers[static_cast<std::size_t>(slot)].get(), tray[slot], slot);
    // The first refill cannot fit in the two cleared columns; the second is the case's shape.
    spawner.shapeBlockProbabilityPool = {kLongBar, c.coming, kLongBar, kLongBar};
    w.game.Seconds(0.4);

    ASSERT_EQ(w.Place(0, 0, 2)["lines"], 1);  // answered once scored: slot 0's new shape slides in now
    ASSERT_EQ(w.Place(1, 0, 3)["lines"], 1);  // placed before that shape arrives; slot 1 waits 0.5 s
    w.game.Seconds(1.0);

    ASSERT_TRUE(spawner.ShapeInSlot(1));
    EXPECT_EQ(spawner.ShapeInSlot(1)->ShapeID, c.coming);
    EXPECT_EQ(GamePlayUI::Checked().currentGameOverReson.has_value(), !c.goesOn);
    if (c.goesOn) {
      EXPECT_EQ(w.Place(1, 5, 2)["placed"], true);
    } else {
      EXPECT_EQ(GamePlayUI::Checked().currentGameOverReson, GameOverReason::OUT_OF_MOVES);
      EXPECT_EQ(spawner.TrayShapes().size(), 3u) << "the game ends on the whole tray";
    }
  }
}

}  // namespace
