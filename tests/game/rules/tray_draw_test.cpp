#include "game/rules/tray_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "engine/platform/random.h"
#include "game/foundation/extentions.h"
#include "game/rules/board_grid.h"
#include "game/rules/seeded_random.h"

using namespace Project::Game::Rules;
using Project::Game::GameMode;

namespace {
const ShapeSet& Shipped() {
  static const auto set = ShapeSet::Load(std::string(BP_SOURCE_DATA_DIR) + "/shapes.json");
  return *set;
}

// The game's shared random source as a RandomSource, as the game hands it to the rules.
struct EngineSource final : RandomSource {
  int Range(int lo, int hi) override { return Engine::Random::Range(lo, hi); }
  std::uint64_t NextSeed() override { return Engine::Random::NextSeed(); }
};

struct BoardFit final : ShapeFit {
  const BoardGrid& board;
  explicit BoardFit(const BoardGrid& b) : board(b) {}
  bool FitsAnywhere(const ShapeRecord& shape) const override { return board.FitAnchors(shape.geometry) != 0; }
};

struct NeverFits final : ShapeFit {
  mutable int asked = 0;
  bool FitsAnywhere(const ShapeRecord&) const override { return ++asked, false; }
};
}  // namespace

// The rules' own source draws what the game's shared source draws from the same seed.
TEST(RulesTrayDraw, SeededRandomDrawsAsTheGamesSource) {
  for (std::uint64_t seed : {0ull, 1ull, 3ull, 123456789ull}) {
    Engine::Random::Seed(seed);
    SeededRandom rules(seed);
    for (int i = 0; i < 200; ++i) {
      const int hi = 1 + i % 37;
      ASSERT_EQ(rules.Range(-3, hi), Engine::Random::Range(-3, hi)) << seed;
      if (i % 10 == 0) {
        ASSERT_EQ(rules.NextSeed(), Engine::Random::NextSeed()) << seed;
      }
    }
    EXPECT_EQ(rules.Range(5, 5), 5);
    std::mt19937_64 a(seed), b(seed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(RandomSource::RangeOf(a, 0, 1000003), Engine::Random::Range(b, 0, 1000003));
  }
}

TEST(RulesTrayDraw, TheShuffleIsTheGamesShuffle) {
  for (std::uint64_t seed : {2ull, 77ull}) {
    std::vector<std::int32_t> game(300), rules(300);
    std::iota(game.begin(), game.end(), 0);
    rules = game;
    Engine::Random::Seed(seed);
    Project::Game::Extentions::Shuffle(game);
    EngineSource source;
    Engine::Random::Seed(seed);
    TrayDraw::Shuffle(rules, source);
    EXPECT_EQ(rules, game) << seed;
    // One seed is taken from the shared source per shuffle, nothing more.
    const int after = Engine::Random::Range(0, 1 << 30);
    Engine::Random::Seed(seed);
    Engine::Random::NextSeed();
    EXPECT_EQ(after, Engine::Random::Range(0, 1 << 30)) << seed;
  }
  // Every pool size the catalogue can make, through a draw's pool (which keeps its remainder constants).
  for (int size = 2; size <= 600; size += 7) {
    std::vector<std::int32_t> game(static_cast<std::size_t>(size));
    std::iota(game.begin(), game.end(), 0);
    Engine::Random::Seed(static_cast<std::uint64_t>(size));
    Project::Game::Extentions::Shuffle(game);
    std::vector<std::int32_t> rules(game.size());
    std::iota(rules.begin(), rules.end(), 0);
    EngineSource source;
    Engine::Random::Seed(static_cast<std::uint64_t>(size));
    TrayDraw::Shuffle(rules, source);
    ASSERT_EQ(rules, game) << size;
  }
  {  // a pool far larger than the shipped ones
    std::vector<std::int32_t> game(100003);
    std::iota(game.begin(), game.end(), 0);
    std::vector<std::int32_t> rules = game;
    Engine::Random::Seed(99);
    Project::Game::Extentions::Shuffle(game);
    EngineSource source;
    Engine::Random::Seed(99);
    TrayDraw::Shuffle(rules, source);
    EXPECT_EQ(rules, game);
  }
  std::vector<std::int32_t> one{4};
  SeededRandom random(1);
  TrayDraw::Shuffle(one, random);  // a single entry draws nothing
  SeededRandom fresh(1);
  EXPECT_EQ(random.Range(0, 1000), fresh.Range(0, 1000));
}

TEST(RulesTrayDraw, ThePoolIsTheGamesPool) {
  // The game's pool: each id weight times in list order, then the game's shuffle.
  for (GameMode mode : {GameMode::CLASSIC, GameMode::CHALLENGE}) {
    TrayDraw draw(Shipped(), mode);
    std::vector<std::int32_t> game;
    for (const ShapeEntry& e : draw.ActiveList()->entries) game.insert(game.end(), static_cast<std::size_t>(e.spawnProbability), e.BlockID);
    Engine::Random::Seed(5);
    Project::Game::Extentions::Shuffle(game);
    EngineSource source;
    Engine::Random::Seed(5);
    draw.CreateShapeBlockProbabilityList(source);
    EXPECT_EQ(draw.Pool(), game);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(draw.Draw(source, nullptr).id, game[i]);
    EXPECT_EQ(draw.Pool(), std::vector<std::int32_t>(game.begin() + 5, game.end()));
  }
}

TEST(RulesTrayDraw, AFullPoolGivesEveryShapeAsOftenAsItsWeight) {
  SeededRandom random(9);
  TrayDraw draw(Shipped(), GameMode::CLASSIC);
  EXPECT_EQ(draw.ActiveList(), &Shipped().shapeBlockList());
  draw.CreateShapeBlockProbabilityList(random);
  const ShapeList& list = *draw.ActiveList();
  ASSERT_EQ(static_cast<std::int64_t>(draw.PoolSize()), list.TotalWeight());
  std::map<std::int32_t, int> counts;
  for (std::int64_t i = 0; i < list.TotalWeight(); ++i) ++counts[draw.Draw(random, nullptr).id];
  for (const ShapeEntry& e : list.entries) EXPECT_EQ(counts[e.BlockID], e.spawnProbability) << e.BlockID;
  EXPECT_EQ(draw.PoolSize(), 0u);
  draw.Draw(random, nullptr);  // an empty pool is built again
  EXPECT_EQ(static_cast<std::int64_t>(draw.PoolSize()), list.TotalWeight() - 1);
}

TEST(RulesTrayDraw, TheScoreBandPicksTheList) {
  struct Case { std::int64_t score; int band; } cases[] = {
      {0, 0}, {29999, 0}, {30000, -1}, {30001, 1}, {60000, 1}, {60001, 2}, {90001, 3},
      {120000, 3}, {120001, 4}, {200000, 4}, {200001, 5}};
  for (const Case& c : cases) {
    const auto band = TrayDraw::BandFor(c.score);
    EXPECT_EQ(band ? static_cast<int>(*band) : -1, c.band) << c.score;
  }
  SeededRandom random(4);
  TrayDraw draw(Shipped(), GameMode::ADVANCE);
  EXPECT_EQ(draw.ActiveList(), &Shipped().shapeBlockList_Plus());
  draw.CreateShapeBlockProbabilityList(random);
  draw.Draw(random, nullptr);
  EXPECT_FALSE(draw.CheckNewShapeModule(30000, true, random));  // exactly 30000: no change at all
  EXPECT_EQ(draw.ActiveList(), &Shipped().shapeBlockList_Plus());
  EXPECT_TRUE(draw.CheckNewShapeModule(40, true, random));
  EXPECT_EQ(draw.ActiveList(), &Shipped().listShapeList()[0]);
  EXPECT_EQ(static_cast<std::int64_t>(draw.PoolSize()), Shipped().listShapeList()[0].TotalWeight());  // a fresh pool
  draw.Draw(random, nullptr);
  EXPECT_FALSE(draw.CheckNewShapeModule(50, true, random));  // same band: the pool goes on
  EXPECT_EQ(static_cast<std::int64_t>(draw.PoolSize()), Shipped().listShapeList()[0].TotalWeight() - 1);
  EXPECT_TRUE(draw.CheckNewShapeModule(200001, false, random));
  EXPECT_EQ(draw.ActiveList(), &Shipped().listShapeList()[5]);
  EXPECT_EQ(static_cast<std::int64_t>(draw.PoolSize()), Shipped().listShapeList()[0].TotalWeight() - 1);  // kept
}

TEST(RulesTrayDraw, TheForcedSlotGetsAFittingShape) {
  // Only a single cell is free: only the single block fits.
  BoardGrid board;
  board.SetOccupied(board.Cells() & ~(Bits{1} << 55));
  const BoardFit fit(board);
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    SeededRandom random(seed);
    TrayDraw draw(Shipped(), GameMode::CLASSIC);
    draw.CreateShapeBlockProbabilityList(random);
    TrayDraw::Tray tray{-1, -1, -1};
    draw.FillTray(tray, random, fit);
    ASSERT_TRUE(draw.forceUse() == 0 || draw.forceUse() == 1);
    EXPECT_EQ(tray[static_cast<std::size_t>(draw.forceUse())], 0) << seed;
    for (std::int32_t id : tray) EXPECT_GE(id, 0);
  }
}

TEST(RulesTrayDraw, TheForcedRedrawIsBoundedByOnePool) {
  SeededRandom random(5);
  TrayDraw draw(Shipped(), GameMode::CLASSIC);
  draw.CreateShapeBlockProbabilityList(random);
  NeverFits never;
  const TrayDraw::Drawn drawn = draw.Draw(random, &never);
  EXPECT_GE(drawn.id, 0);  // the shape just drawn, when nothing fits at all
  // Every ticket of one pool, then every entry of the list once more.
  EXPECT_EQ(never.asked, draw.ActiveList()->TotalWeight() + static_cast<int>(draw.ActiveList()->entries.size()));
}

TEST(RulesTrayDraw, RefillsAndTheUniformTray) {
  SeededRandom random(11);
  TrayDraw draw(Shipped(), GameMode::BLAST);
  draw.CreateShapeBlockProbabilityList(random);
  BoardGrid board;
  const BoardFit fit(board);
  TrayDraw::Tray tray{7, -1, 12};
  const std::size_t before = draw.PoolSize();
  EXPECT_TRUE(draw.RefillEmptySlots(tray, random, fit));
  EXPECT_EQ(tray[0], 7);
  EXPECT_EQ(tray[2], 12);
  EXPECT_GE(tray[1], 0);
  EXPECT_EQ(draw.PoolSize(), before - 1);
  EXPECT_FALSE(draw.RefillEmptySlots(tray, random, fit));  // nothing empty, nothing drawn
  // The uniform draw: two numbers per slot, the second picks the entry of the active list.
  TrayDraw uniform(Shipped(), GameMode::CLASSIC);
  SeededRandom a(21), b(21);
  TrayDraw::Tray restored{-1, -1, -1};
  uniform.UniformTray(restored, a);
  const auto& entries = Shipped().shapeBlockList().entries;
  const int n = static_cast<int>(entries.size());
  for (std::int32_t id : restored) {
    b.Range(0, n);
    EXPECT_EQ(id, entries[static_cast<std::size_t>(b.Range(0, n))].BlockID);
  }
}
