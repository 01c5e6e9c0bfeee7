// The running game writes itself down: a game played in the headless game, with a prop and a rescue, is
// stored at its end with its replay, and the replay on the rules ends on the game's board and score, in
// every mode. A resumed game's record starts from the board it was resumed with.
#include "game/board/game_recorder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/prefs.h"
#include "game/foundation/game_record_store.h"
#include "game/rules/record_replay.h"
#include "game/rules/seeded_random.h"
#include "game/screens/game_controller.h"
#include "game/shapes/game_over.h"
#include "game/shapes/new_record_popup.h"
#include "game/screens/replay_viewer.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/shape_catalogue.h"
#include "tests/support/play_world.h"

namespace {
using namespace Project::Game;
using Rules::Bits;
using Rules::BoardGrid;

Bits BoardOf(TestSupport::PlayWorld& w) {
  Bits occupied = 0;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (w.Cell(r, c).isFilled) occupied |= Bits{1} << (r * 10 + c);
  return occupied;
}

// The first object of that name under root, depth first.
Engine::Object* Named(Engine::Object& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (std::size_t i = 0; i < root.ChildCount(); ++i)
    if (Engine::Object* found = Named(*root.Child(i), name)) return found;
  return nullptr;
}

// Taps the button of that name on the screen of that component.
template <class Screen>
bool TapOn(TestSupport::PlayWorld& w, const std::string& name) {
  Screen* screen = w.game.rt.FindFirstObjectOfType<Screen>();
  Engine::Object* button = screen ? Named(screen->object(), name) : nullptr;
  if (button) w.game.Tap(*button);
  return button != nullptr;
}

// Any legal move of the tray as the rules see it, or false when none is left.
bool PlayOne(TestSupport::PlayWorld& w, Rules::SeededRandom& chooser) {
  Rules::SeededRandom unused(1);
  Rules::RulesGame rules(ShapeCatalogue::Main().rules(), GameController::gameMode(), unused);
  rules.Start();
  rules.SetBoard(BoardOf(w));
  Rules::RulesGame::Tray tray{-1, -1, -1};
  for (int i = 0; i < 3; ++i)
    if (const ShapeInfo* s = w.spawner().ShapeInSlot(i)) tray[static_cast<std::size_t>(i)] = s->ShapeID;
  rules.SetTray(tray);
  if (rules.over() || !w.play().TakesMoves()) return false;
  int slot = chooser.Range(0, 3);
  while (!rules.Anchors(slot)) slot = (slot + 1) % 3;
  std::vector<int> cells;
  for (Bits a = rules.Anchors(slot); a; a &= a - 1) cells.push_back(BoardGrid::LowestBit(a));
  const int anchor = cells[static_cast<std::size_t>(chooser.Range(0, static_cast<int>(cells.size())))];
  const nlohmann::json answer = w.Place(slot, anchor / 10, anchor % 10);
  if (!answer.value("placed", false)) ADD_FAILURE() << answer.dump();
  return answer.value("placed", false);
}

// Legal moves until the game takes no more (a slot still on its way is waited for).
void PlayToTheEnd(TestSupport::PlayWorld& w, Rules::SeededRandom& chooser) {
  for (int move = 0; move < 150; ++move) {
    w.game.Seconds(0.6);
    if (!PlayOne(w, chooser)) {
      w.game.Seconds(0.6);
      if (!w.play().TakesMoves()) break;
    }
  }
}

class RecordedGame : public ::testing::TestWithParam<GameMode> {
 protected:
  void TearDown() override { GameController::gameMode() = GameMode::CLASSIC; }
};

TEST_P(RecordedGame, ItsReplayEndsOnTheGamesBoardAndScore) {
  GameController::gameMode() = GetParam();
  TestSupport::PlayWorld w(7);
  w.game.Seconds(0.5);
  GameRecorder& recorder = GameRecorder::Checked();
  ASSERT_TRUE(recorder.begun());
  Rules::SeededRandom chooser(static_cast<std::uint64_t>(GetParam()) * 131);
  bool rescued = false, propped = false;
  for (int move = 0; move < 150; ++move) {
    w.game.Seconds(0.6);
    if (!propped && move >= 2) {  // the shape-change prop: the single block in a held slot
      for (int slot = 0; slot < 3 && !propped; ++slot)
        if (w.spawner().ShapeInSlot(slot)) {
          w.spawner().CreateNewFillShape(ShapeCatalogue::Main().Find(0), slot);
          w.game.Seconds(0.5);
          propped = true;
        }
    }
    if (PlayOne(w, chooser)) continue;
    w.game.Seconds(0.6);
    if (w.play().TakesMoves()) continue;  // a slot was still on its way
    if (rescued) break;
    // Lost: the game-over screen's continue clears three rows and three columns.
    w.game.Seconds(4.5);  // the sweep, then the game-over screen with its continue
    ASSERT_GT(StackManager::Checked().WindowStack.size(), 1u);
    w.play().InstantRescueAt(2, 3);
    w.play().OnRescueDone(true);
    rescued = true;
  }
  ASSERT_FALSE(w.play().TakesMoves()) << "the game ended";
  ASSERT_TRUE(rescued);
  ASSERT_TRUE(propped);
  w.game.Seconds(1.0);
  recorder.Finish();

  const auto row = GameRecordStore(Engine::Prefs::Current()).LastWithReplay();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->mode, GetParam());
  EXPECT_EQ(row->score, w.score().Score);
  EXPECT_EQ(row->moves, recorder.moves());
  EXPECT_GT(row->moves, 5);
  std::string problem;
  const auto record = Rules::GameRecord::Parse(row->replay, problem);
  ASSERT_TRUE(record) << problem;
  int rescues = 0, props = 0;
  for (const auto& a : record->actions) {
    rescues += a.kind == Rules::GameRecord::Kind::Rescue;
    props += a.kind == Rules::GameRecord::Kind::Prop;
  }
  EXPECT_EQ(rescues, 1);
  EXPECT_EQ(props, 1);
  Rules::RecordReplay replay(ShapeCatalogue::Main().rules(), *record);
  ASSERT_TRUE(replay.RunToEnd()) << replay.problem();
  EXPECT_TRUE(replay.game().board().Occupied() == BoardOf(w));
  EXPECT_EQ(replay.game().score(), w.score().Score);
  EXPECT_TRUE(replay.ended() || GetParam() == GameMode::TIMED || GetParam() == GameMode::CHALLENGE);
}

TEST(ResumedRecord, AResumedGameIsRecordedFromTheBoardItWasResumedWith) {
  TestSupport::PlayWorld w(13);
  Rules::SeededRandom chooser(9);
  for (int move = 0; move < 6; ++move) {
    w.game.Seconds(0.6);
    ASSERT_TRUE(PlayOne(w, chooser));
  }
  w.game.Seconds(1.0);
  const Bits left = BoardOf(w);
  const std::int32_t leftScore = w.score().Score;
  ASSERT_NE(left, Bits{0});
  // Back to the board later: the saved game is laid out again and play goes on from it.
  w.game.Load("MainScene");
  w.game.Seconds(1.0);
  ASSERT_TRUE(BoardOf(w) == left);
  GameRecorder& recorder = GameRecorder::Checked();
  ASSERT_TRUE(recorder.begun());
  EXPECT_TRUE(recorder.record().board == left) << "the record starts on the resumed board";
  EXPECT_EQ(recorder.record().score, leftScore);
  EXPECT_TRUE(recorder.record().actions.empty());
  PlayToTheEnd(w, chooser);
  ASSERT_FALSE(w.play().TakesMoves());
  w.game.Seconds(4.5);  // the game-over screen stores the game
  const auto row = GameRecordStore(Engine::Prefs::Current()).LastWithReplay();
  ASSERT_TRUE(row);
  std::string problem;
  const auto record = Rules::GameRecord::Parse(row->replay, problem);
  ASSERT_TRUE(record) << problem;
  Rules::RecordReplay replay(ShapeCatalogue::Main().rules(), *record);
  ASSERT_TRUE(replay.RunToEnd()) << replay.problem();
  EXPECT_TRUE(replay.game().board().Occupied() == BoardOf(w));
  EXPECT_EQ(replay.game().score(), w.score().Score);
  EXPECT_TRUE(replay.ended());
}

TEST(RecordedGameScreen, TheReplayScreenPlaysTheLastGameFastToItsBoard) {
  TestSupport::PlayWorld w(11);
  w.game.Seconds(0.5);
  Rules::SeededRandom chooser(5);
  PlayToTheEnd(w, chooser);
  ASSERT_FALSE(w.play().TakesMoves());
  w.game.Seconds(4.5);  // the sweep, then the game-over screen (which stores the game)
  ASSERT_TRUE(TapOn<NewRecordPopup>(w, "btn-close"));  // a first game is a record: its popup goes first
  w.game.Seconds(1.0);
  ASSERT_TRUE(TapOn<GameOver>(w, "btn-watch-replay"));
  w.game.Seconds(0.5);
  ReplayViewer* viewer = w.game.rt.FindFirstObjectOfType<ReplayViewer>();
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->replay(), nullptr);
  EXPECT_FLOAT_EQ(viewer->beat(), ReplayViewer::kNormalBeat);
  ASSERT_TRUE(TapOn<ReplayViewer>(w, "btn-replay-fast"));
  EXPECT_FLOAT_EQ(viewer->beat(), ReplayViewer::kFastBeat);
  const std::size_t actions = viewer->replay()->record().actions.size();
  ASSERT_GT(actions, 5u);
  w.game.Seconds(ReplayViewer::kFastBeat * static_cast<double>(actions) + 1.0);
  ASSERT_TRUE(viewer->replay()->done());
  EXPECT_TRUE(viewer->replay()->problem().empty()) << viewer->replay()->problem();
  EXPECT_EQ(viewer->replay()->played(), actions);
  EXPECT_TRUE(viewer->replay()->game().board().Occupied() == BoardOf(w));
  EXPECT_EQ(viewer->replay()->game().score(), w.score().Score);
  EXPECT_EQ(viewer->progress->text, "End of the game");
}

std::string Name(const ::testing::TestParamInfo<GameMode>& info) { return Rules::ModeTable::Of(info.param).name; }

INSTANTIATE_TEST_SUITE_P(Modes, RecordedGame,
                         ::testing::Values(GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE,
                                           GameMode::CHALLENGE),
                         Name);

}  // namespace
