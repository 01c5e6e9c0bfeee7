#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/prefs.h"
#include "game/coins/coin_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/prop_bar.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::PlayWorld;

namespace {
// A game in progress with the props at hand: coins to set, a tray to lay out, cells to fill.
struct Props {
  PlayWorld w;
  RotateShapeController& rotate = RotateShapeController::Checked();
  EraseBlockController& erase = EraseBlockController::Checked();

  static int Coins() { return Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0); }
  static void SetCoins(int n) { Engine::Prefs::Current().SetInt(PrefKeys::Coin, n); }

  // Puts these shape ids (-1: empty) in the three slots, at rest and tested against the board.
  void Tray(const std::vector<int>& ids) {
    // The old shapes are destroyed and one frame runs before new ones are made, which keeps the
    // two sets apart in the slots.
    for (ShapeInfo* s : w.spawner().TrayShapes()) s->object().Destroy();
    w.game.rt.StepFrames(1);
    // Reads exactly three entries without a bounds check, so a shorter list is not allowed; a
    // negative id leaves its slot empty.
    for (int i = 0; i < 3; ++i)
      if (ids[static_cast<std::size_t>(i)] >= 0)
        w.spawner().CreateShapeWithID(w.spawner().ShapeContainers[static_cast<std::size_t>(i)].get(),
                                      ids[static_cast<std::size_t>(i)], i);
    w.game.Seconds(0.4);
    // Comes last, once the slots hold their final shapes: switching the rotate prop off is later
    // expected to bring these ids back.
    rotate.AddOriginalShape();
  }
  // Gives three entries with -1 for an empty slot, the same form Tray takes, so a layout can be
  // compared with the list that made it.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(w.spawner().ShapeInSlot(i) ? w.spawner().ShapeInSlot(i)->ShapeID : -1);
    return ids;
  }
  // Null for an empty slot. A turn swaps in a copy, so fetch the pointer again after Turn instead
  // of keeping an old one.
  ShapeInfo* Slot(int i) const { return w.spawner().ShapeInSlot(i); }
  bool MarkerShown(int i) const { return erase.eraseImage[static_cast<std::size_t>(i)]->object().activeSelf(); }

  // Fills every cell but the listed ones.
  void FillAllBut(const std::vector<std::pair<int, int>>& empty) const {
    // Adds to whatever is on the board: cells already filled are skipped, and a listed cell that
    // was filled earlier is not emptied.
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        bool keep = false;
        for (auto [er, ec] : empty) keep = keep || (er == r && ec == c);
        if (!keep && !w.Cell(r, c).isFilled) w.Fill(r, c);
      }
  }
  // A tap on a tray shape in rotate mode, then the wait until the turned copy can be touched.
  void Turn(int slot) {
    rotate.RotateShape(Slot(slot));
    w.game.Seconds(0.2);
  }
};
}  // namespace

// Each prop acts from its price and not one coin below it.
TEST(Props, EachPropNeedsItsPrice) {
  struct Case {
    const char* prop;
    int coins;
    bool acts;
    // Coins after the action. For rotate this equals the starting balance even when the prop acts,
    // because switching the mode on is free.
    int left;
  };
  // Each prop gets a row one coin short and a row at its exact price: 20 for rotate, 24 for
  // change, 10 for erase. Paying the exact price for change or erase leaves 0.
  const std::vector<Case> cases = {{"rotate", 19, false, 19}, {"rotate", 20, true, 20}, {"change", 23, false, 23},
                                   {"change", 24, true, 0},   {"erase", 9, false, 9},   {"erase", 10, true, 0}};
  for (const Case& c : cases) {
    Props p;
    const std::string name = std::string(c.prop) + " with " + std::to_string(c.coins);
    // The board is filled before the tray is laid, so the board test that runs while Tray waits
    // already sees just two free cells and marks slot 1.
    p.FillAllBut({{0, 0}, {0, 1}});
    p.Tray({1, 33, -1});  // a pair that fits, a line of five that does not
    ASSERT_TRUE(p.MarkerShown(1)) << name;
    Props::SetCoins(c.coins);
    const std::string prop = c.prop;
    if (prop == "rotate") {
      p.rotate.ActiveRotateMode();
      EXPECT_EQ(p.rotate.isActive, c.acts) << name;
      EXPECT_EQ(p.rotate.rotatedMode, c.acts) << name;
      EXPECT_EQ(p.MarkerShown(1), !c.acts) << name << ": the erase is not offered while rotating";
    } else if (prop == "change") {
      p.rotate.DestructToRandomShape();
      p.w.game.Seconds(0.4);
      // A difference in any one slot counts as acting; at 23 coins all three ids must be
      // unchanged.
      EXPECT_EQ(p.Ids() != (std::vector<int>{1, 33, -1}), c.acts) << name;
    } else {
      p.erase.DestructShape(1);
      // Looked at without a wait: the slot has to be empty as soon as the call returns.
      EXPECT_EQ(p.Slot(1) == nullptr, c.acts) << name;
    }
    EXPECT_EQ(Props::Coins(), c.left) << name;
  }
}

// Four turns lead from 7 through 8, 9 and 10 back to 7. The last one restores the starting id, so
// the shape no longer counts as turned and placing it leaves the 20 coins alone.
TEST(Props, TurningAShapeThroughItsWholeGroupAndBackCostsNothing) {
  Props p;
  Props::SetCoins(20);
  p.Tray({7, -1, -1});  // an L of three: four orientations
  p.rotate.ActiveRotateMode();
  std::vector<int> seen;
  for (int turn = 0; turn < 4; ++turn) {
    p.Turn(0);
    seen.push_back(p.Slot(0)->ShapeID);
    EXPECT_EQ(p.Slot(0)->rotated, turn < 3) << "after turn " << turn + 1;
  }
  EXPECT_EQ(seen, (std::vector<int>{8, 9, 10, 7}));
  EXPECT_TRUE(p.w.Place(0, 4, 4)["placed"].get<bool>());
  EXPECT_EQ(Props::Coins(), 20);
}

// The same pointer after the tap shows that no turned copy was made, which comparing ids alone
// would not prove.
TEST(Props, AShapeWithOneOrientationStaysAsItIsWhenTapped) {
  Props p;
  Props::SetCoins(20);
  p.Tray({0, 95, -1});  // the single block and the 3x3 square
  for (int slot : {0, 1}) {
    ShapeInfo* before = p.Slot(slot);
    p.Turn(slot);
    EXPECT_EQ(p.Slot(slot), before) << "slot " << slot;
    EXPECT_FALSE(p.Slot(slot)->rotated) << "slot " << slot;
  }
}

// The ledger of turning and placing: each turned shape pays 20 when placed, a turn the balance could not
// pay for with the other turned shapes is refused, and nothing is ever free or takes the balance below 0.
TEST(Props, EveryTurnedShapeIsPaidForAndATurnThatCannotBePaidIsRefused) {
  struct Case {
    int coins;
    int turns;                   // slots tapped, from slot 0
    std::vector<int> turnedIds;  // the tray after the taps
    std::vector<int> ledger;     // the balance after placing slot 0, then slot 1
  };
  const std::vector<Case> cases = {
      {0, 1, {5, 13, -1}, {0, 0}},     {19, 1, {5, 13, -1}, {19, 19}}, {20, 1, {6, 13, -1}, {0, 0}},
      {20, 2, {6, 13, -1}, {0, 0}},    {39, 2, {6, 13, -1}, {19, 19}}, {40, 1, {6, 13, -1}, {20, 20}},
      {40, 2, {6, 14, -1}, {20, 0}},   {59, 2, {6, 14, -1}, {39, 19}},
  };
  for (const Case& c : cases) {
    Props p;
    const std::string name = std::to_string(c.coins) + " coins, " + std::to_string(c.turns) + " turned";
    Props::SetCoins(c.coins);
    p.Tray({5, 13, -1});  // three and four in a row: each turns once to stand upright
    p.rotate.ActiveRotateMode();
    for (int slot = 0; slot < c.turns; ++slot) p.Turn(slot);
    EXPECT_EQ(p.Ids(), c.turnedIds) << name;
    std::vector<int> ledger;
    EXPECT_TRUE(p.w.Place(0, 0, 0)["placed"].get<bool>()) << name;
    ledger.push_back(Props::Coins());
    p.w.game.Seconds(0.2);  // below 20 the prop goes off: the shapes put back are touchable 0.1 s later
    const nlohmann::json second = p.w.Place(1, 0, 5);
    EXPECT_TRUE(second["placed"].get<bool>()) << name << ": " << second.dump();
    ledger.push_back(Props::Coins());
    EXPECT_EQ(ledger, c.ledger) << name;
  }
}

// A turned shape the balance cannot pay for (the coins went elsewhere after the turn) is not put down.
TEST(Props, ATurnedShapeThatCannotBePaidForGoesBackToItsSlot) {
  Props p;
  Props::SetCoins(40);
  p.Tray({5, 13, -1});
  p.rotate.ActiveRotateMode();
  p.Turn(0);
  p.Turn(1);
  ASSERT_EQ(p.Ids(), (std::vector<int>{6, 14, -1}));
  Props::SetCoins(10);
  const nlohmann::json refused = p.w.Place(1, 0, 5);
  EXPECT_FALSE(refused["placed"].get<bool>()) << refused.dump();
  EXPECT_EQ(Props::Coins(), 10);
  for (int r = 0; r < 4; ++r) EXPECT_FALSE(p.w.Cell(r, 5).isFilled) << "row " << r;
  p.w.game.Seconds(0.3);
  // With less than 20 the prop goes off and both shapes are back as they were dealt; the price is red.
  EXPECT_EQ(p.Ids(), (std::vector<int>{5, 13, -1}));
  EXPECT_FALSE(p.Slot(1)->rotated);
  auto* bar = Engine::Runtime::Current()->FindFirstObjectOfType<PropBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->rotatePrice->color, PropBar::kPriceShort);
}

TEST(Props, SwitchingOffPutsBothTurnedUnplacedShapesBack) {
  Props p;
  Props::SetCoins(40);
  p.Tray({5, 13, 15});
  p.rotate.ActiveRotateMode();
  EXPECT_TRUE(p.rotate.rotateObject[0]->activeSelf());
  EXPECT_FALSE(p.rotate.rotateObject[2]->activeSelf());  // the square never turns: no icon
  p.Turn(0);
  p.Turn(1);
  // 5 became 6 and 13 became 14. Without this check the restore below could pass with nothing ever
  // turned.
  ASSERT_EQ(p.Ids(), (std::vector<int>{6, 14, 15}));
  // The same call switches the prop on and off, so this second one ends the mode and starts the
  // return to the original shapes.
  p.rotate.ActiveRotateMode();
  p.w.game.Seconds(0.2);
  EXPECT_EQ(p.Ids(), (std::vector<int>{5, 13, 15}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(p.Slot(i)->rotated) << i;
    EXPECT_FALSE(p.Slot(i)->rotateMode) << i;
    EXPECT_FALSE(p.rotate.rotateObject[static_cast<std::size_t>(i)]->activeSelf()) << i;
  }
  EXPECT_FALSE(p.rotate.rotatedMode);
  EXPECT_EQ(Props::Coins(), 40);
}

// One hole of one cell: of all the candidates only the single block fits.
TEST(Props, TheShapeChangeWithOneFittingCandidateReplacesOnlySlotZero) {
  // The second round leaves slot 0 empty, to show that the single block is neither created there
  // nor moved to another slot.
  for (bool slotZeroEmpty : {false, true}) {
    Props p;
    const std::string name = slotZeroEmpty ? "slot 0 empty" : "slot 0 filled";
    p.FillAllBut({{5, 5}});
    const std::vector<int> before = slotZeroEmpty ? std::vector<int>{-1, 33, 32} : std::vector<int>{14, 33, 32};
    p.Tray(before);
    Props::SetCoins(30);
    p.rotate.DestructToRandomShape();
    p.w.game.Seconds(0.4);
    std::vector<int> want = before;
    if (!slotZeroEmpty) want[0] = 0;
    EXPECT_EQ(p.Ids(), want) << name;
    // 30 - 24 = 6 in both rounds: the full price is taken even when slot 0 is empty and the tray
    // ends up as it was.
    EXPECT_EQ(Props::Coins(), 6) << name;
    if (!slotZeroEmpty) {
      EXPECT_TRUE(p.Slot(0)->canPlace) << name;
    }
  }
}

TEST(Props, TheShapeChangeLeavesATrayThatFits) {
  Props p;
  // Leaves a free 3 x 3 corner, too short for the line of five in slot 0, so at least that shape
  // has to be exchanged.
  p.FillAllBut({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
  p.Tray({33, 32, 1});
  Props::SetCoins(24);
  p.rotate.DestructToRandomShape();
  p.w.game.Seconds(0.4);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(p.Slot(i), nullptr) << i;
    EXPECT_TRUE(p.Slot(i)->canPlace) << "slot " << i << " holds " << p.Slot(i)->ShapeID;
    EXPECT_FALSE(p.MarkerShown(i)) << i;
  }
  EXPECT_EQ(Engine::Prefs::Current().GetString(PrefKeys::PropsType, ""), "bomb");
}

TEST(Props, NoEraseMarkerWhileTheRotatePropIsOn) {
  Props p;
  // Fifty coins cover the erase price of 10, so the refusal below comes from the rotate mode and
  // not from the balance.
  Props::SetCoins(50);
  p.Tray({5, 33, -1});
  p.rotate.ActiveRotateMode();
  p.FillAllBut({{0, 0}, {0, 1}, {0, 2}});
  // FillAllBut ran after the tray was tested, so the test is called by hand to bring canPlace up
  // to date.
  p.w.spawner().CheckOnBoardShapeStatus();
  EXPECT_FALSE(p.Slot(1)->canPlace);
  EXPECT_FALSE(p.MarkerShown(1));
  p.erase.DestructShape(1);  // a touch buys nothing while rotating
  EXPECT_NE(p.Slot(1), nullptr);
  EXPECT_EQ(Props::Coins(), 50);
  p.rotate.ActiveRotateMode();  // off: the next board test offers the erase again
  p.w.game.Seconds(0.2);
  EXPECT_TRUE(p.MarkerShown(1));
}

TEST(Props, ErasingNeverMovesTheOtherShapesAndRetestsTheTray) {
  Props p;
  p.FillAllBut({{0, 0}, {0, 1}, {9, 9}});
  p.Tray({1, 33, 0});
  Props::SetCoins(10);
  // Pointers and positions are kept from before the erase; comparing both at the end shows that
  // the neighbours were neither remade nor shifted.
  ShapeInfo* left = p.Slot(0);
  ShapeInfo* right = p.Slot(2);
  const auto leftAt = left->object().localPosition;
  const auto rightAt = right->object().localPosition;
  p.erase.DestructShape(1);
  EXPECT_EQ(p.Ids(), (std::vector<int>{1, -1, 0}));
  EXPECT_FALSE(p.MarkerShown(1));
  EXPECT_EQ(Props::Coins(), 0);
  // The re-test 0.3 s later marks the tray again: with no coins left the pair's marker shows unaffordable.
  p.w.Fill(0, 1);
  // 0.25 s is still before the re-test, so the pair keeps its old result although its second cell
  // is now filled. The next 0.1 s brings the total to 0.35 s, past the 0.3 s mark.
  p.w.game.Seconds(0.25);
  EXPECT_TRUE(left->canPlace);
  p.w.game.Seconds(0.1);
  EXPECT_FALSE(left->canPlace);
  EXPECT_TRUE(p.MarkerShown(0));
  EXPECT_EQ(p.erase.bomImage[0]->sprite, p.erase.originImage[1]);
  EXPECT_EQ(p.Slot(0), left);
  EXPECT_EQ(p.Slot(2), right);
  EXPECT_EQ(left->object().localPosition, leftAt);
  EXPECT_EQ(right->object().localPosition, rightAt);
}

TEST(Props, WithTheRotatePropOnTheBoardTestNeverStartsTheGameOver) {
  Props p;
  Props::SetCoins(20);
  p.Tray({5, 13, -1});
  p.rotate.ActiveRotateMode();
  p.FillAllBut({});
  p.w.spawner().CheckOnBoardShapeStatus();
  p.w.game.Seconds(1.0);
  EXPECT_FALSE(GamePlayUI::Checked().currentGameOverReson.has_value());
  EXPECT_TRUE(p.rotate.rotatedMode);
  EXPECT_TRUE(p.Slot(0)->imageTransform->raycastTarget);
  // Once the prop is off, the same board ends the game.
  p.rotate.ActiveRotateMode();
  p.w.game.Seconds(0.2);
  EXPECT_EQ(GamePlayUI::Checked().currentGameOverReson, GameOverReason::OUT_OF_MOVES);
}

TEST(Props, TheBarSaysWhyAPropCannotBeUsed) {
  struct Case {
    bool rotate;  // which button
    bool interactable;
    bool on;
    int coins;
    int turned;  // turned shapes not placed yet
    PropBar::Look look;
  };
  const std::vector<Case> cases = {
      {true, true, false, 20, 0, {"Pay only when placed", false, false, false}},
      {true, true, false, 19, 0, {"Needs 20 coins", false, true, false}},
      {true, true, true, 40, 0, {"Tap a shape to turn it", false, false, true}},
      {true, false, false, 40, 0, {"No shape fits", true, false, false}},
      {true, true, true, 20, 1, {"Tap a shape to turn it", false, false, true}},
      {true, true, true, 19, 1, {"Needs 20 coins to place", false, true, true}},
      {true, true, true, 39, 2, {"Needs 40 coins to place", false, true, true}},
      {true, true, true, 40, 2, {"Tap a shape to turn it", false, false, true}},
      {false, true, false, 24, 0, {"Get shapes that fit", false, false, false}},
      {false, true, false, 23, 0, {"Needs 24 coins", false, true, false}},
      {false, false, true, 40, 0, {"Stop rotating first", true, false, false}},
      {false, false, false, 40, 0, {"No shape fits", true, false, false}},
  };
  for (const Case& c : cases) {
    const PropBar::Look got = c.rotate ? PropBar::RotateLook(c.interactable, c.on, c.coins, c.turned)
                                       : PropBar::ChangeLook(c.interactable, c.on, c.coins);
    EXPECT_EQ(got, c.look) << c.look.caption;
  }
}

TEST(Props, TheGameplayBarFollowsTheProps) {
  Props p;
  // Thirty coins cover both prices, so the captions below change with the mode and not for lack of
  // coins.
  Props::SetCoins(30);
  p.w.game.rt.StepFrames(1);
  auto* bar = Engine::Runtime::Current()->FindFirstObjectOfType<PropBar>();
  ASSERT_NE(bar, nullptr);
  p.rotate.ActiveRotateMode();
  // The bar is read one frame after each switch, which gives it time to take over the new state.
  p.w.game.rt.StepFrames(1);
  EXPECT_EQ(bar->rotateCaption->text, "Tap a shape to turn it");
  EXPECT_EQ(bar->changeCaption->text, "Stop rotating first");
  EXPECT_FALSE(bar->changeButton->interactable);
  EXPECT_LT(bar->changeGroup->alpha, 1.0f);
  p.rotate.ActiveRotateMode();
  p.w.game.rt.StepFrames(1);
  EXPECT_EQ(bar->changeCaption->text, "Get shapes that fit");
  EXPECT_EQ(bar->changeGroup->alpha, 1.0f);
}

TEST(Props, ANewGameStartsWithTheRotatePropOff) {
  Props p;
  Props::SetCoins(30);
  p.rotate.ActiveRotateMode();
  ASSERT_TRUE(p.rotate.rotatedMode);
  GamePlayUI::Checked().OnPauseButtonPressed();  // restart, as the pause popup's button does
  p.w.game.Seconds(0.5);
  StackManager::Checked().RestartGamePlay();
  p.w.game.Seconds(1.0);
  EXPECT_FALSE(p.rotate.isActive);
  EXPECT_FALSE(p.rotate.rotatedMode);
  ASSERT_TRUE(p.rotate.rotateButton);
  EXPECT_TRUE(p.rotate.changeBlockFillBoard->interactable);
  for (ShapeInfo* shape : p.w.spawner().TrayShapes()) EXPECT_FALSE(shape->rotateMode) << shape->ShapeID;
}

// Each paid prop reports its spend: the shape change as a "bomb" spend of 12, the erase as one block
// removed, each counted in its running total.
TEST(Props, EachPaidPropReportsItsSpend) {
  Props p;
  p.FillAllBut({{0, 0}, {0, 1}, {9, 9}});
  p.Tray({1, 33, 0});
  p.w.game.analytics.Settle(5);
  p.w.game.analytics.TakeSent();
  Props::SetCoins(40);
  p.rotate.DestructToRandomShape();
  p.w.game.Seconds(0.4);
  p.w.game.Seconds(0.1);
  p.Tray({1, 33, 0});
  p.erase.DestructShape(1);
  p.w.game.analytics.Settle(5);
  std::vector<std::string> spends;
  int removed = 0;
  for (const auto& e : p.w.game.analytics.TakeSent().events) {
    if (e.name != "BUTTON_TRACKING" || e.parameters.empty()) continue;
    if (e.parameters[0].name == "Props_type") spends.push_back(std::get<std::string>(e.parameters[0].value));
    if (e.parameters[0].name == "number_of_block") ++removed;
  }
  EXPECT_EQ(spends, (std::vector<std::string>{"bomb"}));
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(Engine::Prefs::Current().GetInt(PrefKeys::TotalBlockRemoved, 0), 1);
}

// A second press that lands before the first one's work is done buys nothing: the shape change pays and
// deals once until its new shapes can be touched, an erase once for its shape. A press after that works.
TEST(Props, EveryPaidButtonPaysOncePerPress) {
  struct Case {
    const char* what;
    int coins;
    int afterTwoPresses;
    int afterALaterPress;
  };
  const std::vector<Case> cases = {{"change-shapes", 50, 26, 2}, {"erase marker", 25, 15, 15}};
  for (const Case& c : cases) {
    Props p;
    const std::string what = c.what;
    p.FillAllBut({{0, 0}, {0, 1}, {9, 9}});
    p.Tray({1, 33, 0});  // the five in a row fits nowhere
    Props::SetCoins(c.coins);
    Engine::Object& button =
        what == "change-shapes" ? p.rotate.changeBlockFillBoard->object() : p.erase.eraseImage[1]->object();
    p.w.game.Tap(button);
    std::vector<Engine::Ref<ShapeInfo>> dealt;
    for (int i = 0; i < 3; ++i) dealt.emplace_back(p.Slot(i));
    p.w.game.Tap(button);
    EXPECT_EQ(Props::Coins(), c.afterTwoPresses) << what;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dealt[static_cast<std::size_t>(i)].get(), p.Slot(i)) << what << " slot " << i;
    p.w.game.Seconds(0.4);
    if (button.activeInHierarchy()) p.w.game.Tap(button);
    EXPECT_EQ(Props::Coins(), c.afterALaterPress) << what;
  }
}

// The erase marker comes from the last board test; a line cleared since then can make room for the
// shape, and then touching it (or its marker) erases nothing and charges nothing.
TEST(Props, AnEraseOfAShapeThatFitsByNowIsNotSold) {
  enum class Touch { Call, Marker, Shape };
  for (Touch touch : {Touch::Call, Touch::Marker, Touch::Shape}) {
    Props p;
    const std::string name = touch == Touch::Call ? "call" : touch == Touch::Marker ? "marker" : "shape";
    p.FillAllBut({{0, 0}, {0, 1}, {9, 9}});
    p.Tray({1, 33, 0});
    ASSERT_TRUE(p.MarkerShown(1)) << name;
    Props::SetCoins(30);
    for (int r = 5; r < 10; ++r) p.w.Cell(r, 3).ClearBlock();  // room for the five upright, no test yet
    ASSERT_FALSE(p.Slot(1)->canPlace) << name;
    if (touch == Touch::Call) p.erase.DestructShape(1);
    if (touch == Touch::Marker) p.w.game.Tap(p.erase.eraseImage[1]->object());
    if (touch == Touch::Shape) p.w.game.Tap(p.Slot(1)->object());
    ASSERT_NE(p.Slot(1), nullptr) << name;
    EXPECT_EQ(Props::Coins(), 30) << name;
    EXPECT_TRUE(p.Slot(1)->canPlace) << name;
    EXPECT_FALSE(p.MarkerShown(1)) << name;
    EXPECT_TRUE(p.w.Place(1, 5, 3)["placed"].get<bool>()) << name;
  }
}
