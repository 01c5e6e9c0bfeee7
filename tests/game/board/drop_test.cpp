// Drops of a lifted shape through the pointer, as a finger or a mouse makes them: the shape is drawn at
// the board's cell size 1.5 cells above the finger and lands on the cells under its drawn blocks; a near
// miss snaps one cell; a drop off the board, or back on the tray, returns the shape.
//
// Where the finger goes is worked out from the picture alone: the test lifts the shape, reads where its
// first block is drawn and moves the finger by what separates that from the wanted spot. The cells under
// the drawn blocks are read from the cells' own positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/canvas_space.h"
#include "engine/render/letterbox.h"
#include "engine/ui/event_system.h"
#include "game/board/game_play.h"
#include "game/shapes/shape_info.h"
#include "tests/support/play_world.h"

using Project::Game::Block;
using Project::Game::ShapeInfo;
using TestSupport::PlayWorld;

namespace {
using CellSet = std::set<std::pair<int, int>>;

constexpr int kSingle = 0;
constexpr int kDominoAcross = 1;  // [[0,0],[0,1]]
constexpr int kDominoDown = 2;    // [[0,0],[1,0]]
constexpr int kSquare = 15;       // [[0,0],[0,1],[1,0],[1,1]]
constexpr int kHook = 27;         // [[0,2],[1,0],[1,1],[1,2]]: the first block is at column offset 2
constexpr int kLine5Down = 33;    // five blocks in a column
constexpr int kSlot = 1;

// The fixture board: the top five rows hold four blocks each, no two free cells of a row or column
// side by side with a free pair below, so no 2 x 2 square fits there; the bottom five rows are empty.
// Every row and column keeps six free cells, so no drop completes a line.
bool InFixture(int r, int c) { return r < 5 && ((c + 3 * r) % 5 == 0 || (c + 3 * r) % 5 == 2); }

void FillFixture(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (InFixture(r, c) && !w.Cell(r, c).isFilled) w.Fill(r, c);
}

// Takes away whatever a drop placed, so the next drop meets the fixture again.
void RestoreFixture(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!InFixture(r, c) && w.Cell(r, c).isFilled) w.Cell(r, c).ClearBlock();
  w.game.rt.StepFrames(1);
}

std::vector<int> BoardIds(PlayWorld& w) {
  std::vector<int> ids;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) ids.push_back(w.Cell(r, c).isFilled ? w.Cell(r, c).blockID : -1);
  return ids;
}

// The board as drawn: the centre of cell (0, 0) and the distance between cell centres (canvas, y up).
struct Grid {
  Engine::Vec2 first;
  float pitch;
};
Grid GridOf(PlayWorld& w) {
  const Engine::Vec2 first = w.Cell(0, 0).object().CanvasPosition();
  return {first, (w.Cell(0, 9).object().CanvasPosition().x - first.x) / 9};
}
Engine::Vec2 CellCentre(const Grid& g, double r, double c) {
  return {g.first.x + static_cast<float>(c) * g.pitch, g.first.y - static_cast<float>(r) * g.pitch};
}
// The cell whose square (half a pitch around its centre: no gaps) holds a point, on or off the board.
std::pair<int, int> CellUnder(const Grid& g, Engine::Vec2 p) {
  return {static_cast<int>(std::floor((g.first.y - p.y) / g.pitch + 0.5f)),
          static_cast<int>(std::floor((p.x - g.first.x) / g.pitch + 0.5f))};
}

Engine::Vec2 Drawn(const Engine::Object& block) { return block.CanvasPosition(); }

// The cells under the drawn blocks' centres, in block order.
std::vector<std::pair<int, int>> UnderDrawnBlocks(PlayWorld& w, const ShapeInfo& shape) {
  const Grid g = GridOf(w);
  std::vector<std::pair<int, int>> cells;
  for (const auto& b : shape.ShapeBlocks) cells.push_back(CellUnder(g, Drawn(*b.block)));
  return cells;
}

CellSet Shifted(const std::vector<std::pair<int, int>>& cells, int dr, int dc) {
  CellSet out;
  for (auto [r, c] : cells) out.insert({r + dr, c + dc});
  return out;
}

bool FitsOnFixture(const std::vector<std::pair<int, int>>& cells, int dr, int dc) {
  return std::all_of(cells.begin(), cells.end(), [&](auto rc) {
    const int r = rc.first + dr, c = rc.second + dc;
    return r >= 0 && r < 10 && c >= 0 && c < 10 && !InFixture(r, c);
  });
}

CellSet Preview(PlayWorld& w) {
  CellSet cells;
  for (const auto& ref : w.play().highlightingBlocks)
    if (const Block* cell = ref.get()) cells.insert({cell->rowID, cell->columnID});
  return cells;
}

CellSet CellsWith(PlayWorld& w, int id, const std::vector<int>& before) {
  CellSet cells;
  const std::vector<int> after = BoardIds(w);
  for (int i = 0; i < 100; ++i)
    if (after[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)]) {
      EXPECT_EQ(after[static_cast<std::size_t>(i)], id) << "cell " << i / 10 << ", " << i % 10;
      cells.insert({i / 10, i % 10});
    }
  return cells;
}

// How the pointer moves: the number of move reports, whether a frame runs after each, whether the finger
// rests before the release, and whether positions come from whole pixels of a 540 x 960 window.
struct Motion {
  const char* name;
  int steps;
  bool framePerStep;
  bool restBeforeRelease;
  bool halfSizeWindow;
};
constexpr Motion kFewAtOnce{"two moves, released with the last, 540 x 960 window", 2, true, false, true};
constexpr Motion kManyResting{"forty moves, a rest, then the release", 40, true, true, false};
constexpr Motion kBurst{"twelve moves in one frame, released in it, 540 x 960 window", 12, false, false, true};

// The canvas point a window of 540 x 960 reports for the pixel nearest to p.
Engine::Vec2 ThroughWindow(Engine::Vec2 p) {
  const Engine::Letterbox box = Engine::Letterbox::Fit(540, 960);
  const Engine::Vec2 px = box.ToPixels(p);
  return box.ToCanvas({std::round(px.x), std::round(px.y)});
}

// One drag of the tray shape in kSlot: the press, a lift, then a drag that draws the shape's first block
// at `aim` (a spot on the board in cells: row, column, fractions allowed).
class Drag {
 public:
  Drag(PlayWorld& w, int id) : w_(w) {
    RestoreFixture(w);
    shape_ = &w.Put(kSlot, id);
    held_ = shape_;
    idAtPress_ = shape_->ShapeID;
    before_ = BoardIds(w);
    const Engine::Rect box = shape_->object().ScreenRect();
    press_ = {box.x + box.w / 2, box.y + box.h / 2};
    finger_ = press_;
    events().PointerDown(press_);
    w.game.rt.StepFrames(1);
    MoveTo(press_ + Engine::Vec2{0, -40}, 1, true, false);
    w.game.Seconds(0.25);  // the lift's flight is over
  }

  ShapeInfo& shape() const { return *shape_; }
  bool held() const { return static_cast<bool>(held_); }
  Engine::Vec2 finger() const { return finger_; }
  Engine::Vec2 press() const { return press_; }
  int id() const { return idAtPress_; }
  const std::vector<int>& before() const { return before_; }

  // The finger that draws the first block's centre at `spot` (canvas, y up), from where it is drawn now.
  Engine::Vec2 FingerDrawing(Engine::Vec2 spot) const {
    const Engine::Vec2 now = Drawn(*shape_->ShapeBlocks[0].block);
    return finger_ + Engine::Vec2{spot.x - now.x, now.y - spot.y};
  }

  void Aim(double row, double column, const Motion& m) {
    MoveTo(FingerDrawing(CellCentre(GridOf(w_), row, column)), m.steps, m.framePerStep, m.halfSizeWindow);
  }

  void MoveTo(Engine::Vec2 to, int steps, bool framePerStep, bool halfSizeWindow) {
    const Engine::Vec2 from = finger_;
    for (int i = 1; i <= steps; ++i) {
      Engine::Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      if (halfSizeWindow) p = ThroughWindow(p);
      events().PointerMove(p);
      finger_ = p;
      if (framePerStep) w_.game.rt.StepFrames(1);
    }
  }

  void Rest() { w_.game.Seconds(0.2); }

  // Releases where the finger is; `sameFrame`: in the frame of the last move, with no frame between.
  void Release(bool sameFrame) {
    if (sameFrame && !w_.play().currentShape) ADD_FAILURE() << "nothing held at the release";
    events().PointerUp(finger_);
    w_.game.rt.StepFrames(1);
    w_.game.Seconds(0.2);
  }

 private:
  static Engine::EventSystem& events() { return *Engine::EventSystem::Current(); }
  PlayWorld& w_;
  ShapeInfo* shape_ = nullptr;
  Engine::Ref<ShapeInfo> held_;
  int idAtPress_ = 0;
  std::vector<int> before_;
  Engine::Vec2 press_{}, finger_{};
};

// What one finished drop did: the cells it filled, or nothing when the shape went back to its slot.
CellSet Outcome(PlayWorld& w, Drag& d) {
  if (d.held()) {
    EXPECT_EQ(w.spawner().ShapeInSlot(kSlot), &d.shape()) << "a returned shape is back in its slot";
    EXPECT_EQ(BoardIds(w), d.before()) << "a returned shape changes no cell";
    return {};
  }
  return CellsWith(w, d.id(), d.before());
}

void ExpectDrawnAtBoardSizeAboveTheFinger(PlayWorld& w, const Drag& d, const std::string& what) {
  const Grid g = GridOf(w);
  const ShapeInfo& shape = d.shape();
  float lowest = 1e9f;
  for (std::size_t i = 0; i < shape.ShapeBlocks.size(); ++i) {
    const Engine::Object& b = *shape.ShapeBlocks[i].block;
    lowest = std::min(lowest, Drawn(b).y);
    EXPECT_NEAR(b.ScreenRect().w, w.Cell(0, 0).blockImage->object().ScreenRect().w, 0.5f) << what;
    // Neighbouring blocks sit one board pitch apart, as the cells they cover.
    const auto& first = shape.ShapeBlocks[0];
    const Engine::Vec2 apart = Drawn(b) - Drawn(*first.block);
    EXPECT_NEAR(apart.x, static_cast<float>(shape.ShapeBlocks[i].columnID - first.columnID) * g.pitch, 0.5f) << what;
    EXPECT_NEAR(apart.y, -static_cast<float>(shape.ShapeBlocks[i].rowID - first.rowID) * g.pitch, 0.5f) << what;
  }
  const float finger = Engine::CanvasSpace::ScreenToCentred(d.finger()).y;
  EXPECT_NEAR((lowest - finger) / g.pitch, 1.5f, 0.25f) << what << ": the lift from the finger to the lowest block";
}

struct Case {
  const char* what;
  int id;
  double row, column;  // where the first block is drawn, in cells
  CellSet lands;       // empty: the shape returns
};

const Case kCases[] = {
    {"exactly over free cells", kHook, 6, 5, {{6, 5}, {7, 3}, {7, 4}, {7, 5}}},
    {"a quarter cell right and down", kSingle, 7.25, 3.25, {{7, 3}}},
    {"a quarter cell left and up", kLine5Down, 4.75, 8.75, {{5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}}},
    {"0.45 of a cell left and up", kHook, 5.55, 4.55, {{6, 5}, {7, 3}, {7, 4}, {7, 5}}},
    {"0.45 of a cell right and down", kSquare, 7.45, 2.45, {{7, 2}, {7, 3}, {8, 2}, {8, 3}}},
    {"0.45 of a cell down and right in the patterned rows", kDominoDown, 0.45, 3.45, {{0, 3}, {1, 3}}},
    {"a filled cell aimed at, a free one 0.7 away", kSingle, 0, 0.3, {{0, 1}}},
    {"half the shape on filled cells, free one row down", kDominoAcross, 3.8, 6, {{4, 6}, {4, 7}}},
    // The finger that draws the line a row off the bottom edge is back down among the tray's slots.
    {"hanging off the bottom edge, the finger back in the tray", kLine5Down, 5.9, 4, {}},
    {"no place within one cell", kSquare, 1, 1, {}},
    {"above the board", kSingle, -3, 4, {}},
    {"below the board, over the props", kSingle, 11.6, 5, {}},
};

}  // namespace

TEST(Drop, EachDropLandsOnTheCellsUnderTheDrawnShapeOrSnapsOneCellOrReturns) {
  PlayWorld w;
  FillFixture(w);
  for (const Motion& m : {kFewAtOnce, kManyResting, kBurst})
    for (const Case& c : kCases) {
      const std::string what = std::string(c.what) + " (" + m.name + ")";
      Drag d(w, c.id);
      d.Aim(c.row, c.column, m);
      if (m.restBeforeRelease) {
        d.Rest();
        EXPECT_EQ(Preview(w), c.lands) << what << ": the preview before the release";
        ExpectDrawnAtBoardSizeAboveTheFinger(w, d, what);
      }
      d.Release(!m.restBeforeRelease);
      EXPECT_EQ(Outcome(w, d), c.lands) << what;
    }
}

TEST(Drop, DraggedBackToTheTrayThePreviewGoesAtOnceAndTheShapeReturns) {
  PlayWorld w;
  FillFixture(w);
  for (bool rest : {false, true}) {
    Drag d(w, kHook);
    d.Aim(6, 5, kManyResting);
    d.Rest();
    ASSERT_FALSE(Preview(w).empty());
    d.MoveTo(d.press(), 1, true, false);  // one move back onto the tray, one frame
    EXPECT_TRUE(Preview(w).empty()) << "no preview is left once the shape is over the tray";
    EXPECT_FALSE(w.play().hittingBlock);
    for (int r = 6; r <= 7; ++r)
      for (int c = 3; c <= 5; ++c) EXPECT_FALSE(w.Cell(r, c).isFilled) << r << ", " << c;
    if (rest) d.Rest();
    d.Release(!rest);
    EXPECT_EQ(Outcome(w, d), CellSet{}) << (rest ? "released after a rest" : "released at once");
  }
}

TEST(Drop, AStoppedFingerGetsItsPreviewWithoutAnotherMove) {
  // One move straight to the target and no report after it, as a mouse that stops sends: the preview
  // is there after a few frames, and it is the cells under the drawn blocks.
  PlayWorld w;
  FillFixture(w);
  Drag d(w, kHook);
  d.Aim(6.3, 5.3, {"one move", 1, true, true, false});
  for (int i = 0; i < 3; ++i) w.game.rt.StepFrames(1);
  EXPECT_EQ(Preview(w), (CellSet{{6, 5}, {7, 3}, {7, 4}, {7, 5}}));
  const auto under = UnderDrawnBlocks(w, d.shape());
  EXPECT_EQ(CellSet(under.begin(), under.end()), Preview(w));
}

TEST(Drop, RandomDropsOverFreeCellsLandExactlyThereAndOthersSnapOneCellOrReturn) {
  PlayWorld w;
  FillFixture(w);
  std::mt19937 random(20261231);
  std::uniform_real_distribution<double> row(-1.0, 10.0), column(-0.3, 9.3);
  const int shapes[] = {kSingle, kDominoAcross, kDominoDown, kHook, kSquare};
  const Motion motions[] = {kFewAtOnce, kManyResting, kBurst};
  int exact = 0;
  for (int i = 0; i < 24; ++i) {
    const int id = shapes[static_cast<std::size_t>(i) % std::size(shapes)];
    const Motion& m = motions[static_cast<std::size_t>(i) % std::size(motions)];
    const double r = row(random), c = column(random);
    const std::string what = "drop " + std::to_string(i) + " of shape " + std::to_string(id) + " at (" +
                             std::to_string(r) + ", " + std::to_string(c) + "), " + m.name;
    Drag d(w, id);
    d.Aim(r, c, m);
    d.Rest();  // the picture settles: the cells under it are read from it
    const auto under = UnderDrawnBlocks(w, d.shape());
    const Engine::Vec2 drawnFirst = Drawn(*d.shape().ShapeBlocks[0].block);
    const CellSet shown = Preview(w);
    d.Release(false);
    const CellSet landed = Outcome(w, d);
    EXPECT_EQ(landed, shown) << what << ": it lands where the preview showed";
    if (FitsOnFixture(under, 0, 0)) {
      ++exact;
      EXPECT_EQ(landed, Shifted(under, 0, 0)) << what << ": over free cells it lands on them";
      continue;
    }
    const bool anyOnBoard = std::any_of(under.begin(), under.end(), [](auto rc) {
      return rc.first >= 0 && rc.first < 10 && rc.second >= 0 && rc.second < 10;
    });
    if (!anyOnBoard) {
      EXPECT_TRUE(landed.empty()) << what << ": a shape drawn off the board lands nowhere";
      continue;
    }
    // Otherwise the nearest shift of at most one cell each way that fits (ties either way), or nothing.
    const Grid g = GridOf(w);
    const double fr = (g.first.y - drawnFirst.y) / g.pitch - under.front().first;
    const double fc = (drawnFirst.x - g.first.x) / g.pitch - under.front().second;
    std::optional<double> nearest, landedAt;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        if (!FitsOnFixture(under, dr, dc)) continue;
        const double distance = (dr - fr) * (dr - fr) + (dc - fc) * (dc - fc);
        nearest = std::min(nearest.value_or(distance), distance);
        if (landed == Shifted(under, dr, dc)) landedAt = distance;
      }
    if (!nearest) {
      EXPECT_TRUE(landed.empty()) << what << ": nothing fits within one cell";
    } else {
      ASSERT_TRUE(landedAt.has_value()) << what << ": it lands one cell aside at most, where it fits";
      EXPECT_NEAR(*landedAt, *nearest, 1e-3) << what << ": on the nearest such place";
    }
  }
  EXPECT_GT(exact, 3) << "enough of the random drops fall over free cells to say something";
}

TEST(Drop, OnABoardWithSmallerCellsTheLiftAndTheLandingFollowTheCells) {
  // Another screen gives the board other cells: here the whole board is drawn at 0.8 of its size.
  PlayWorld w;
  Engine::Object& board = *w.Cell(0, 0).object().parent()->parent();
  board.localScale = {0.8f, 0.8f, 1};
  FillFixture(w);
  const Case cases[] = {
      {"exactly over free cells", kHook, 6, 5, {{6, 5}, {7, 3}, {7, 4}, {7, 5}}},
      {"0.45 of a cell off", kSquare, 7.45, 2.45, {{7, 2}, {7, 3}, {8, 2}, {8, 3}}},
      {"a filled cell aimed at, a free one 0.7 away", kSingle, 0, 0.3, {{0, 1}}},
  };
  for (const Case& c : cases) {
    Drag d(w, c.id);
    d.Aim(c.row, c.column, kManyResting);
    d.Rest();
    EXPECT_EQ(Preview(w), c.lands) << c.what;
    ExpectDrawnAtBoardSizeAboveTheFinger(w, d, c.what);
    d.Release(false);
    EXPECT_EQ(Outcome(w, d), c.lands) << c.what;
  }
}

TEST(Drop, ADraggedShapeShowsItsLiftedLookBeforeAnyPreview) {
  // The first move stops the lift's flight early; the blocks still take the lifted look at once.
  PlayWorld w;
  Drag d(w, kLine5Down);
  ASSERT_NE(d.shape().blockImage, d.shape().originShapes[kSlot]) << "the test needs two different looks";
  EXPECT_TRUE(Preview(w).empty());
  for (const auto& image : d.shape().shapeImageList) EXPECT_EQ(image->sprite, d.shape().blockImage);
  // The tall line reaches over the bottom rows, but a release in the tray takes it back.
  d.Release(false);
  EXPECT_TRUE(Outcome(w, d).empty());
}

// The top of a standing line rests about a finger's lift below the bottom row: a press there, released
// without a move or after a jitter that stays on the shape, must not drop the line on the bottom rows.
// One case per shape, each in every slot.
struct TallShape {
  const char* name;
  int id;
};
class DropOnTallShape : public testing::TestWithParam<TallShape> {};

TEST_P(DropOnTallShape, APressAndReleaseOnTheRestingShapePlacesNothing) {
  const int id = GetParam().id;
  struct Press {
    const char* what;
    Engine::Vec2 nudge;  // a move smaller than a drag between the press and the release
  };
  const Press presses[] = {{"released where pressed", {0, 0}},
                           {"a nudge too small to drag", {3, -4}},
                           {"a jitter that drags but stays on the resting shape", {2, -12}}};
  for (int slot = 0; slot < 3; ++slot)
    for (const Press& p : presses) {
      PlayWorld w;
      ShapeInfo& shape = w.Put(slot, id);
      w.game.rt.StepFrames(2);
      const std::vector<int> before = BoardIds(w);
      // Each block of the resting shape, the top one first, is a place a finger may press.
      for (const auto& b : shape.ShapeBlocks) {
        const Engine::Rect r = b.block->ScreenRect();
        const Engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        const std::string what = std::string(p.what) + ", shape " + std::to_string(id) + " in slot " +
                                 std::to_string(slot) + " pressed at " + std::to_string(at.x) + ", " +
                                 std::to_string(at.y);
        auto& events = *Engine::EventSystem::Current();
        events.PointerDown(at);
        w.game.rt.StepFrames(1);
        ASSERT_EQ(w.play().currentShape.get(), &shape) << what << ": the press takes the shape";
        w.game.Seconds(0.25);  // the lift's flight is over
        if (p.nudge.x != 0 || p.nudge.y != 0) {
          events.PointerMove(at + p.nudge);
          w.game.rt.StepFrames(1);
        }
        EXPECT_TRUE(Preview(w).empty()) << what;
        events.PointerUp(at + p.nudge);
        w.game.rt.StepFrames(1);
        w.game.Seconds(0.4);
        EXPECT_EQ(BoardIds(w), before) << what << ": no cell changes";
        EXPECT_EQ(w.spawner().ShapeInSlot(slot), &shape) << what << ": the shape is back in its slot";
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DropOnTallShape,
                         testing::Values(TallShape{"Line5Down", kLine5Down}, TallShape{"Square3", 95},
                                         TallShape{"Line4Down", 14}),
                         [](const testing::TestParamInfo<TallShape>& info) { return std::string(info.param.name); });
