/*
 * Runs the shape tray against a small game world and checks how its three slots are filled,
 * tested, saved, restored and changed by the props. A score or game mode selects a weighted list,
 * the list is expanded into a pool, and draws from that pool become shapes that slide into their
 * slots. When a slide ends, the board status test decides what can be placed and whether the game
 * is lost. Frames must therefore be stepped before results of an arrival are read. The game mode
 * is global state and is set before the world is made, and tests that rely on chance seed the
 * random generator first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "game/board/game_board_generator.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_type_preference.h"
#include "game/shapes/tray_builder.h"
#include "game/screens/game_play_ui.h"
#include "tests/game/shapes/shape_world.h"
#include "tests/support/literal_board_fit.h"
#include "tests/support/placed_manager.h"

using Project::Game::BlockShapeSpawner;
using Project::Game::GameMode;
using TestSupport::LiteralBoardFit;
using Project::Game::ShapeBlockList;
using Project::Game::ShapeCatalogue;
using Project::Game::ShapeInfo;
using ShapeTests::ShapeWorld;

namespace {
const ShapeCatalogue& Cat() { return ShapeCatalogue::Main(); }

// Tallies ids so that a pool can be compared with a list's weights whatever order its entries are
// in.
std::map<int, int> Counts(const std::vector<int>& ids) {
  std::map<int, int> counts;
  for (int id : ids) ++counts[id];
  return counts;
}

// Entries of weight 0 are left out because Counts has no key for an id that is absent from the
// pool; with them the two maps could not be equal.
std::map<int, int> Weights(const ShapeBlockList& list) {
  std::map<int, int> weights;
  for (const auto& e : list.ShapeBlocks)
    if (e.spawnProbability > 0) weights[e.BlockID] = e.spawnProbability;
  return weights;
}

// The tray with its start-up done: the slide-ins have ended and each ran the board status test.
void Settle(ShapeWorld& w) { w.rt.StepFrames(30); }
}  // namespace

TEST(BlockShapeSpawner, ScoreBandsPickTheirLists) {
  struct Case {
    int score;
    int band;  // -1: the list stays as it was
  };
  // The cases sit on the band edges. 30000 belongs to no band, so the active list stays, while
  // 60000 still picks list 1 and 60001 already picks list 2.
  const std::vector<Case> cases = {{0, 0},     {29999, 0},  {30000, -1}, {30001, 1},  {60000, 1}, {60001, 2},
                                   {90001, 3}, {120000, 3}, {120001, 4}, {200000, 4}, {200001, 5}};
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  for (const Case& c : cases) {
    // Two different starting lists show that a band really replaces the list, and that the gap at
    // 30000 keeps whichever list was there.
    for (const ShapeBlockList* start : {&Cat().shapeBlockList(), &Cat().listShapeList()[2]}) {
      s.ActiveShapeBlockModule = start;
      s.CheckNewShapeModule(c.score, false);
      const ShapeBlockList* want = c.band < 0 ? start : &Cat().listShapeList()[static_cast<std::size_t>(c.band)];
      EXPECT_EQ(s.ActiveShapeBlockModule, want) << c.score << " from " << start->name;
    }
  }
}

TEST(BlockShapeSpawner, TheModePicksTheStartList) {
  for (auto [mode, plus] : {std::pair{GameMode::CLASSIC, false}, {GameMode::TIMED, false}, {GameMode::BLAST, false},
                            {GameMode::ADVANCE, true}, {GameMode::CHALLENGE, true}}) {
    // The mode must be set before the spawner is made, since the start list and the refill policy
    // are checked straight after that.
    Project::Game::GameController::gameMode() = mode;
    ShapeWorld w;
    const auto* list = plus ? &Cat().shapeBlockList_Plus() : &Cat().shapeBlockList();
    EXPECT_EQ(w.MakeSpawner().ActiveShapeBlockModule, list) << Project::Game::GameModeName(mode);
    // The refill policy does not follow the choice of list: ADVANCE uses the Plus list without it,
    // and BLAST has it with the normal list.
    EXPECT_EQ(w.spawner->keepFilledAlways, mode == GameMode::BLAST || mode == GameMode::CHALLENGE);
  }
}

TEST(BlockShapeSpawner, ThePoolHoldsEachIdAsOftenAsItsWeight) {
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  for (const ShapeBlockList& band : Cat().listShapeList()) {
    s.ActiveShapeBlockModule = &band;
    // The pool is built from whichever list is active at the time of the call, so the band is
    // assigned first.
    s.CreateShapeBlockProbabilityList();
    EXPECT_EQ(Counts(s.shapeBlockProbabilityPool), Weights(band)) << band.name;
  }
}

TEST(BlockShapeSpawner, ABandChangeDropsTheRestOfThePool) {
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  s.CheckNewShapeModule(100, true);
  s.AddRandomShapeToContainer(0);
  s.AddRandomShapeToContainer(1);
  // Each draw takes one entry out of the pool, so two draws leave the total weight less two.
  ASSERT_EQ(s.shapeBlockProbabilityPool.size(), static_cast<std::size_t>(Cat().listShapeList()[0].TotalWeight() - 2));
  s.CheckNewShapeModule(30001, true);
  // A full set of the new band's weights, and nothing else, shows that the undrawn entries of the
  // old band were thrown away.
  EXPECT_EQ(Counts(s.shapeBlockProbabilityPool), Weights(Cat().listShapeList()[1]));
  s.CheckNewShapeModule(59000, true);  // same band: the pool goes on
  s.AddRandomShapeToContainer(2);
  // One less than the full weight means that the score of 59000 did not rebuild the pool. Only the
  // draw changed it.
  EXPECT_EQ(s.shapeBlockProbabilityPool.size(), static_cast<std::size_t>(Cat().listShapeList()[1].TotalWeight() - 1));
}

TEST(BlockShapeSpawner, AWeightOfZeroNeverComesFromThePool) {
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  const ShapeBlockList& band = Cat().listShapeList()[0];
  s.ActiveShapeBlockModule = &band;
  // Weights drops the zero entries, so a smaller map proves there are some. Without them the loop
  // below would pass without testing anything.
  ASSERT_LT(Weights(band).size(), band.ShapeBlocks.size());  // the band has shapes of weight 0
  Engine::Random::Seed(11);
  for (int fill = 0; fill < 150; ++fill) {
    // A full tray would leave nothing to draw, so it is emptied before each of the 150 fills,
    // which together give 450 shapes.
    w.ClearTray();
    s.FillShapeContainer();
    for (int id : w.TrayIds()) EXPECT_GT(band.Find(id)->spawnProbability, 0) << "shape " << id;
  }
}

TEST(BlockShapeSpawner, TheForcedSlotAlwaysFitsAndIsNeverTheLast) {
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  s.CheckNewShapeModule(250000, true);  // the band of the largest shapes
  // Nearly full: one lying domino's gap and one single cell.
  w.FillAllBut({{3, 4}, {3, 5}, {7, 1}});
  std::set<int> forced;
  // Many seeds are needed because one fill forces a single slot; the set collects which slots were
  // chosen over all the runs.
  for (unsigned seed = 1; seed <= 120; ++seed) {
    Engine::Random::Seed(seed);
    w.ClearTray();
    s.FillShapeContainer();
    ASSERT_EQ(w.TrayIds().size(), 3u);
    forced.insert(s.forceUse);
    ShapeInfo* shape = s.ShapeInSlot(s.forceUse);
    ASSERT_NE(shape, nullptr);
    // The forced slot is the one that must be playable, so only that one is tested against the
    // grid. The other two may hold shapes that fit nowhere.
    EXPECT_TRUE(LiteralBoardFit::FitsAnywhere(w.play->blockGrid, *shape))
        << "seed " << seed << " shape " << shape->ShapeID;
  }
  // Both of the first two slots must turn up, and slot 2 not once in 120 fills.
  EXPECT_EQ(forced, (std::set<int>{0, 1}));
}

TEST(BlockShapeSpawner, TheForcedRedrawEndsAfterOnePoolWorth) {
  // The single block has weight 0 and the domino weight 4, so the pool holds the id 1 four times
  // and the id 0 not at all.
  const std::string doc = R"({"shapes": [{"id": 0, "type": "shape1", "blocks": [[0, 0]]},
                                         {"id": 1, "type": "shape2_1", "blocks": [[0, 0], [0, 1]]}],
    "shapeBlockList": {"name": "Only", "weights": [[0, 0], [1, 4]]}})";
  // The catalogue is declared before the world and so outlives it; the spawner keeps a pointer to
  // one of its lists.
  auto cat = ShapeCatalogue::Parse(doc, "test.json");
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  s.ActiveShapeBlockModule = &cat->shapeBlockList();
  w.FillAllBut({{6, 6}});  // only the single block fits, and it is never drawn
  s.CreateShapeBlockProbabilityList();
  // Drawing for the slot named by forceUse is what starts the search for a fitting shape. Four
  // dominoes are drawn and rejected, the pool runs out, and the list itself is then searched,
  // where weight 0 does not matter.
  s.forceUse = 0;
  s.AddRandomShapeToContainer(0);
  EXPECT_EQ(w.TrayIds()[0], 0);                      // the first fitting entry of the list
  EXPECT_TRUE(s.shapeBlockProbabilityPool.empty());  // after exactly one pool's worth of draws
  // With no free cell even the search of the list finds nothing, so the result falls back to a
  // drawn shape, which can only be the domino.
  w.FillAllBut({});
  w.ClearTray();
  s.AddRandomShapeToContainer(0);
  EXPECT_EQ(w.TrayIds()[0], 1);  // nothing fits: the drawn shape stays
}

TEST(BlockShapeSpawner, ANewShapeSlidesInAndIsTestedOnArrival) {
  ShapeWorld w;
  // The reason for a lost game is stored on this manager, which the test reads at the end.
  TestSupport::PlaceManager<Project::Game::GamePlayUI>(w.rt);
  BlockShapeSpawner& s = w.MakeSpawner();
  w.FillAllBut({{0, 0}});
  s.CreateShapeWithID(s.ShapeContainers[2].get(), 5, 2);  // a line of three: fits nowhere
  ShapeInfo* shape = s.ShapeInSlot(2);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->object().localPosition, BlockShapeSpawner::kSlideStart);
  EXPECT_FLOAT_EQ(shape->object().localScale.x, BlockShapeSpawner::kTrayScale);
  EXPECT_EQ(shape->shapeIndex, 2);
  EXPECT_TRUE(shape->imageTransform->raycastTarget);
  // The slot decides the sprite: a shape in slot 2 shows entry 2 of its own list of tray pictures.
  EXPECT_EQ(shape->shapeImageList.front()->sprite, shape->originShapes[2]);
  w.rt.StepFrames(9);  // 0.15 s: halfway, linear
  EXPECT_NEAR(shape->object().localPosition.x, 400.0f, 15.0f);
  // The shape fits nowhere but still counts as placeable while it moves, because the board is not
  // tested until it arrives.
  EXPECT_TRUE(shape->canPlace);
  // Thirty frames at 60 a second are 0.5 s, well past the end of the 0.3 s slide.
  Settle(w);
  EXPECT_EQ(shape->object().localPosition, (Engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(shape->canPlace);  // the board status test ran: the only shape fits nowhere
  EXPECT_EQ(Project::Game::GamePlayUI::Checked().currentGameOverReson, Project::Game::GameOverReason::OUT_OF_MOVES);
}

TEST(BlockShapeSpawner, TheStatusTestMarksEachSlotAndEndsTheGameWhenNothingFits) {
  ShapeWorld w;
  TestSupport::PlaceManager<Project::Game::GamePlayUI>(w.rt);
  BlockShapeSpawner& s = w.MakeSpawner();
  auto& erase = Project::Game::EraseBlockController::Checked();
  // The erase images are matched to the slots by index, so there must be one for each of the
  // three.
  for (int i = 0; i < 3; ++i)
    erase.eraseImage.emplace_back(&w.rt.ActiveScene().CreateObject("Erase").AddComponent<Engine::Image>());
  auto& rotate = Project::Game::RotateShapeController::Checked();
  rotate.rotateButton = &w.rt.ActiveScene().CreateObject("Rotate").AddComponent<Engine::Button>();
  w.FillAllBut({{4, 4}, {4, 5}});
  // Slot 1 gets shape 1, which fits the two free cells; slots 0 and 2 get shape 6, which does not.
  for (int i = 0; i < 3; ++i)
    s.CreateShapeWithID(s.ShapeContainers[static_cast<std::size_t>(i)].get(), i == 1 ? 1 : 6, i);
  Settle(w);
  ShapeInfo* fits = s.ShapeInSlot(1);
  EXPECT_TRUE(fits->canPlace);
  EXPECT_EQ(fits->shapeImageList.front()->sprite, fits->originShapes[1]);
  EXPECT_FALSE(erase.eraseImage[1]->object().activeSelf());
  for (int i : {0, 2}) {
    ShapeInfo* blocked = s.ShapeInSlot(i);
    EXPECT_FALSE(blocked->canPlace);
    // A blocked shape takes its locked picture by slot as well, so slots 0 and 2 use entries 0 and
    // 2.
    EXPECT_EQ(blocked->shapeImageList.front()->sprite, blocked->lockShapes[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(erase.eraseImage[static_cast<std::size_t>(i)]->object().activeSelf());  // the erase is offered
  }
  // One playable shape is enough to keep the game going, however many others are blocked.
  EXPECT_FALSE(Project::Game::GamePlayUI::Checked().currentGameOverReson.has_value());
  // Filling one half of the gap leaves a single free cell, too small for shape 1. The status test
  // is then called directly, as no new shape arrives to start it.
  w.SetFilled(4, 5);
  s.CheckOnBoardShapeStatus();
  EXPECT_EQ(Project::Game::GamePlayUI::Checked().currentGameOverReson, Project::Game::GameOverReason::OUT_OF_MOVES);
  EXPECT_EQ(Engine::Prefs::Current().GetString("Game_Over", ""), "Over");
  EXPECT_FALSE(rotate.rotateButton->interactable);
  for (int i = 0; i < 3; ++i) {
    // Once the game is lost, input is shut off for the whole tray, and the erase offer shown
    // earlier on the blocked slots is taken back.
    EXPECT_FALSE(s.ShapeInSlot(i)->imageTransform->raycastTarget);
    EXPECT_FALSE(erase.eraseImage[static_cast<std::size_t>(i)]->object().activeSelf());
  }
}

TEST(BlockShapeSpawner, WithTheRotatePropOnTheStatusTestLeavesTheLossToTheProp) {
  ShapeWorld w;
  TestSupport::PlaceManager<Project::Game::GamePlayUI>(w.rt);
  TestSupport::PlaceManager<Project::Game::AudioManager>(w.rt);
  BlockShapeSpawner& s = w.MakeSpawner();
  auto& erase = Project::Game::EraseBlockController::Checked();
  erase.eraseImage.emplace_back(&w.rt.ActiveScene().CreateObject("Erase").AddComponent<Engine::Image>());
  // The image starts hidden, so finding it hidden later shows that the status test did not offer
  // the erase.
  erase.eraseImage[0]->object().SetActive(false);
  auto& rotate = Project::Game::RotateShapeController::Checked();
  // The status test needs the ids that cannot turn, since a blocked shape can only be saved by the
  // prop if it is not one of them.
  rotate.nonRotateShapeID = Cat().nonRotateShapeID();
  rotate.rotatedMode = true;
  w.FillAllBut({{0, 0}});
  s.CreateShapeWithID(s.ShapeContainers[0].get(), 5, 0);  // a line of three that can turn: fits nowhere
  Settle(w);
  ShapeInfo* shape = s.ShapeInSlot(0);
  EXPECT_FALSE(shape->canPlace);                              // still marked blocked
  EXPECT_FALSE(Project::Game::GamePlayUI::Checked().currentGameOverReson.has_value());     // but the game goes on
  EXPECT_TRUE(shape->imageTransform->raycastTarget);          // and the shape can still be touched
  EXPECT_FALSE(erase.eraseImage[0]->object().activeSelf());   // no erase while turning
  // The board and the shape stay the same, so leaving the rotate mode is the only thing that turns
  // the blocked tray into a loss.
  rotate.rotatedMode = false;
  s.CheckOnBoardShapeStatus();
  EXPECT_EQ(Project::Game::GamePlayUI::Checked().currentGameOverReson, Project::Game::GameOverReason::OUT_OF_MOVES);
}

TEST(BlockShapeSpawner, TheSavedTrayIsWrittenSlotBySlot) {
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  EXPECT_EQ(s.GetAllOnBoardShapeNames(), "-1,-1,-1");
  s.CreateShapeWithID(s.ShapeContainers[0].get(), 12, 0);
  s.CreateShapeWithID(s.ShapeContainers[2].get(), 5, 2);
  // The position in the text is the slot number, and an empty slot is written as -1 so that later
  // ids keep their place.
  EXPECT_EQ(s.GetAllOnBoardShapeNames(), "12,-1,5");
}

TEST(BlockShapeSpawner, TheSavedTrayIsRestored) {
  struct Case {
    const char* text;
    std::vector<int> tray;  // -2: any shape
  };
  // A word that is no number reads as shape 0, an unknown id such as 999 leaves its slot empty,
  // spaces around a number are ignored and a fourth value is dropped. A text with no shape at all,
  // whether empty or all -1, gives a newly drawn tray.
  const std::vector<Case> cases = {{"7,-1,-1", {7, -1, -1}},  {"-1,-1,-1", {-2, -2, -2}}, {"x,5,-1", {0, 5, -1}},
                                   {"999,-1,3", {0, -1, 3}},  {"", {-2, -2, -2}},         {"4,4,4,4", {4, 4, 4}},
                                   {" 9 ,-1,-1", {9, -1, -1}}};
  for (const Case& c : cases) {
    ShapeWorld w;
    Engine::Object& board = w.rt.ActiveScene().CreateObject("Board generator");
    auto& generator = board.AddComponent<Project::Game::GameBoardGenerator>();
    // The saved text reaches the spawner through the board generator's session data, which must
    // exist before the restore is called.
    generator.previousSessionData.emplace();
    generator.previousSessionData->shapeInfo = c.text;
    BlockShapeSpawner& s = w.MakeSpawner();
    s.SetupPreviousSessionShapes();
    EXPECT_TRUE(s.haveData) << c.text;
    const std::vector<int> ids = w.TrayIds();
    for (std::size_t i = 0; i < 3; ++i)
      if (c.tray[i] == -2)
        EXPECT_GE(ids[i], 0) << c.text;
      else
        EXPECT_EQ(ids[i], c.tray[i]) << "'" << c.text << "' slot " << i;
  }
}

// BLAST and CHALLENGE save a move before its slot is refilled, so a resumed game of theirs refills the
// empty slots at once; other modes, and the tutorial's one-slot tray, keep them empty.
TEST(BlockShapeSpawner, AResumedKeepFilledTrayRefillsItsEmptySlots) {
  struct Case {
    GameMode mode;
    bool tutorial;
    bool refilled;
  };
  const std::vector<Case> cases = {{GameMode::CLASSIC, false, false},
                                   {GameMode::ADVANCE, false, false},
                                   {GameMode::BLAST, false, true},
                                   {GameMode::CHALLENGE, false, true},
                                   {GameMode::BLAST, true, false}};
  for (const Case& c : cases) {
    Project::Game::GameController::gameMode() = c.mode;
    ShapeWorld w;
    // A game that is not yet marked as played counts as the tutorial, which turns off the refill
    // even in BLAST.
    w.play->isPlayed = !c.tutorial;
    Engine::Object& board = w.rt.ActiveScene().CreateObject("Board generator");
    board.AddComponent<Project::Game::GameBoardGenerator>().previousSessionData.emplace().shapeInfo = "12,-1,5";
    BlockShapeSpawner& s = w.MakeSpawner();
    s.SetupPreviousSessionShapes();
    const std::vector<int> ids = w.TrayIds();
    const std::string name = Project::Game::GameModeName(c.mode) + (c.tutorial ? " tutorial" : "");
    EXPECT_EQ(ids[0], 12) << name;
    EXPECT_EQ(ids[2], 5) << name;
    // Only slot 1 was saved empty, so it alone shows whether the refill ran; the saved shapes on
    // both sides must survive it.
    EXPECT_EQ(ids[1] >= 0, c.refilled) << name;
  }
}

TEST(BlockShapeSpawner, AnEmptySavedTrayDrawsUniformlyWithoutWeights) {
  ShapeWorld w;
  Engine::Object& board = w.rt.ActiveScene().CreateObject("Board generator");
  board.AddComponent<Project::Game::GameBoardGenerator>().previousSessionData.emplace().shapeInfo = "-1,-1,-1";
  BlockShapeSpawner& s = w.MakeSpawner();
  s.CheckNewShapeModule(0, true);
  const ShapeBlockList& band = *s.ActiveShapeBlockModule;
  Engine::Random::Seed(5);
  std::set<int> seen;
  for (int round = 0; round < 200; ++round) {
    w.ClearTray();
    // This path draws from the list itself and not from the weighted pool, so shapes of weight 0
    // can appear here too.
    s.SetupPreviousSessionShapes();
    for (int id : w.TrayIds()) seen.insert(id);
  }
  bool zeroWeightSeen = false;
  for (int id : seen) zeroWeightSeen = zeroWeightSeen || band.Find(id)->spawnProbability == 0;
  EXPECT_TRUE(zeroWeightSeen);
  // 200 rounds of three slots give 600 draws, enough to expect more than three quarters of the
  // band's shapes if all are equally likely.
  EXPECT_GT(seen.size(), band.ShapeBlocks.size() * 3 / 4);
}

TEST(BlockShapeSpawner, RefillPolicyPerMode) {
  for (bool keepFilled : {false, true}) {
    ShapeWorld w;
    BlockShapeSpawner& s = w.MakeSpawner();
    s.keepFilledAlways = keepFilled;
    s.FillShapeContainer();
    const std::vector<int> full = w.TrayIds();
    ASSERT_EQ(std::count(full.begin(), full.end(), -1), 0);
    // No frame is stepped between this and the next fill, so a destroyed shape must count as gone
    // at once.
    s.ShapeInSlot(1)->object().Destroy();
    s.FillShapeContainer();
    const std::vector<int> after = w.TrayIds();
    // A refill may only touch the empty slot; the shapes that the player already sees stay.
    EXPECT_EQ(after[0], full[0]);
    EXPECT_EQ(after[2], full[2]);
    EXPECT_EQ(after[1] >= 0, keepFilled) << (keepFilled ? "placing refills at once"
                                                        : "no refill until the tray is empty");
    if (keepFilled) {
      // The rotate prop keeps its own record of each slot's shape, so a refill has to update it or
      // the prop would work from the shape that was placed.
      EXPECT_EQ(Project::Game::RotateShapeController::Checked().rotateShapeID[1], after[1]);
    }
  }
}

TEST(BlockShapeSpawner, StartUpRestoresThenBuildsThePoolThenFills) {
  Project::Game::GameController::gameMode() = GameMode::CHALLENGE;
  ShapeWorld w;
  Engine::Object& tray = w.rt.ActiveScene().CreateObject("Tray");
  BlockShapeSpawner* s = nullptr;
  {
    // The spawner is built by hand here so that its own timed start-up runs. The slots are
    // assigned inside the scope, before the first frame is stepped.
    Engine::ConstructionScope scope(w.rt);
    s = &tray.AddComponent<BlockShapeSpawner>();
    for (int i = 0; i < 3; ++i) s->ShapeContainers[static_cast<std::size_t>(i)] = &tray.AddChild("Slot");
  }
  w.spawner = s;
  w.rt.StepFrames(1);
  EXPECT_TRUE(s->keepFilledAlways);
  EXPECT_EQ(s->ActiveShapeBlockModule, &Cat().shapeBlockList_Plus());
  // With the first frame this makes 20 frames, which is before the fill at 0.4 s; six more make 26
  // and pass it.
  w.rt.StepFrames(19);  // 0.33 s: the pool is built, nothing filled yet
  EXPECT_EQ(s->shapeBlockProbabilityPool.size(), static_cast<std::size_t>(Cat().shapeBlockList_Plus().TotalWeight()));
  EXPECT_EQ(w.TrayIds(), (std::vector<int>{-1, -1, -1}));
  w.rt.StepFrames(6);  // 0.43 s
  for (int id : w.TrayIds()) EXPECT_GE(id, 0);
}

TEST(BlockShapeSpawner, PropReplacementsKeepTheSlot) {
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  auto& rotate = Project::Game::RotateShapeController::Checked();
  s.CreateShapeWithID(s.ShapeContainers[0].get(), 7, 0);
  Settle(w);
  // Records shape 7 as the slot's original, against which every later turn is compared.
  rotate.AddOriginalShape();
  rotate.rotatedMode = true;
  Engine::Log::Clear();
  s.SetObjectRotate(Cat().Find(8), 0);
  ShapeInfo* turned = s.ShapeInSlot(0);
  ASSERT_EQ(turned->ShapeID, 8);
  // Shape 8 differs from the recorded 7, so it counts as turned; going back to 7 below clears the
  // flag again.
  EXPECT_TRUE(turned->rotated);
  EXPECT_EQ(turned->object().localPosition, (Engine::Vec3{0, 0, 0}));  // no slide
  // Touch is off just after the replacement and comes back within eight frames, about 0.13 s,
  // together with the shape's rotate mode.
  EXPECT_FALSE(turned->imageTransform->raycastTarget);
  EXPECT_EQ(Engine::Log::Lines().back(), "error: Shape-8, id:8, status: True");
  w.rt.StepFrames(8);
  EXPECT_TRUE(turned->imageTransform->raycastTarget);
  EXPECT_TRUE(turned->rotateMode);
  s.SetObjectRotate(Cat().Find(7), 0);
  EXPECT_FALSE(s.ShapeInSlot(0)->rotated);  // back to the recorded shape: nothing to pay
  s.CreateNewFillShape(Cat().Find(3), 1);   // an empty slot stays empty
  EXPECT_EQ(w.TrayIds(), (std::vector<int>{7, -1, -1}));
  // Slot 0 is occupied, so the same call that did nothing for the empty slot now replaces shape 7
  // with shape 3.
  s.CreateNewFillShape(Cat().Find(3), 0);
  EXPECT_EQ(w.TrayIds(), (std::vector<int>{3, -1, -1}));
}

TEST(BlockShapeSpawner, ALiftedShapeShowsWhetherItCanBePlaced) {
  ShapeWorld w;
  BlockShapeSpawner& s = w.MakeSpawner();
  s.CreateShapeWithID(s.ShapeContainers[0].get(), 9, 0);
  ShapeInfo* shape = s.ShapeInSlot(0);
  for (bool canPlace : {true, false}) {
    shape->canPlace = canPlace;
    s.SetImageBlock(shape);
    // A lifted shape no longer uses the pictures chosen by slot: all its blocks show the block
    // image, or the broken one when it cannot be placed.
    for (auto& image : shape->shapeImageList)
      EXPECT_EQ(image->sprite, canPlace ? shape->blockImage : shape->brokenShape);
  }
}

TEST(TrayBuilder, BuildsThreeSlotsThatTheSpawnerFills) {
  ShapeWorld w;
  Engine::Object& screen = w.rt.ActiveScene().CreateObject("GamePlay screen");
  BlockShapeSpawner& s = Project::Game::TrayBuilder::Build(screen, Cat());
  // The managers must be in the scene before WireShapeManagers runs, because it hands the
  // catalogue's data to them.
  TestSupport::PlaceManager<Project::Game::ShapeTypePreference>(w.rt);
  TestSupport::PlaceManager<Project::Game::RotateShapeController>(w.rt);
  Project::Game::TrayBuilder::WireShapeManagers(Cat());
  // MakeSpawner is not used here, so the world is told about this spawner by hand before TrayIds
  // reads the tray.
  w.spawner = &s;
  EXPECT_EQ(s.ActiveShapeBlockModule, &Cat().shapeBlockList());
  EXPECT_EQ(s.listShapeList.size(), ShapeCatalogue::kBandCount);
  EXPECT_EQ(Project::Game::RotateShapeController::Checked().nonRotateShapeID, Cat().nonRotateShapeID());
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(s.ShapeContainers[static_cast<std::size_t>(i)]);
    // Each slot hangs two levels below the screen, with one tray object in between.
    EXPECT_EQ(s.ShapeContainers[static_cast<std::size_t>(i)]->parent()->parent(), &screen);
  }
  // Slot order must match the order on screen from left to right.
  EXPECT_LT(s.ShapeContainers[0]->CanvasPosition().x, s.ShapeContainers[1]->CanvasPosition().x);
  w.rt.StepFrames(30);  // the start-up fill at 0.4 s and the slide-ins
  for (int id : w.TrayIds()) EXPECT_GE(id, 0);
}
