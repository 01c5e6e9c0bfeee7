/*
 * Checks the shipped shape data for consistency, then feeds small broken documents to the parser
 * to see what it logs and what it keeps. The first group of tests reads one shared catalogue and
 * compares templates by address, walks the rotation groups and weighs the spawn lists. The second
 * group builds a catalogue per case from a valid document with one part altered. Across both,
 * shape 0, the single block, must be present in the catalogue and in its lists, even when the
 * input is unusable.
 */
#include "game/shapes/shape_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_type_preference.h"
#include "tests/support/shape_docs.h"

using Project::Game::ShapeBlockList;
using Project::Game::ShapeCatalogue;
using Project::Game::ShapeTemplate;
using Project::Game::ShapeTypePreference;
using Project::Game::TypeID;
using Offsets = std::vector<ShapeTemplate::Offset>;

namespace {
// Returned by reference because the tests compare template addresses, which would differ in a
// copy.
const ShapeCatalogue& Shipped() { return ShapeCatalogue::Main(); }

// Offsets moved to the top-left corner and sorted, so two orientations compare by their cells.
Offsets Normalised(Offsets cells) {
  // The start values lie far above any board coordinate, so the first cell replaces them. An empty
  // list passes through unchanged.
  int minR = 1 << 20, minC = 1 << 20;
  for (auto o : cells) minR = std::min(minR, o.rowID), minC = std::min(minC, o.columnID);
  for (auto& o : cells) o.rowID -= minR, o.columnID -= minC;
  std::sort(cells.begin(), cells.end(),
            [](auto a, auto b) { return std::pair(a.rowID, a.columnID) < std::pair(b.rowID, b.columnID); });
  return cells;
}

// A quarter turn clockwise on screen (rows go down): (r, c) -> (c, height - 1 - r).
Offsets Clockwise(const Offsets& cells) {
  // The height only moves the result up or down the columns, and Normalised removes that shift.
  // For example (0,0), (1,0), (1,1) has height 2 and turns into (0,1), (0,0), (1,0).
  int height = 0;
  for (auto o : cells) height = std::max(height, o.rowID + 1);
  Offsets out;
  for (auto o : cells) out.push_back({o.columnID, height - 1 - o.rowID});
  return Normalised(out);
}

// The three single lists come first, then the score bands. The pointers lead into the catalogue,
// so it must outlive the result.
std::vector<const ShapeBlockList*> AllLists(const ShapeCatalogue& c) {
  std::vector<const ShapeBlockList*> lists{&c.shapeBlockList(), &c.shapeBlockList_Plus(), &c.destructBlocks()};
  for (const auto& band : c.listShapeList()) lists.push_back(&band);
  return lists;
}

// Comparing the count with the area is enough only while no cell is repeated, which the parser
// refuses. Three blocks in a 2 x 2 box fail, as 3 is not 4.
bool IsFullSquare(const ShapeTemplate& t) {
  auto size = t.GridSize();
  return size.x == size.y && t.blocks.size() == static_cast<std::size_t>(size.x * size.y);
}
}  // namespace

TEST(ShapeCatalogue, ShippedDataReadsCleanly) {
  Engine::Runtime rt;  // the catalogue's looks are sprites of a runtime
  EXPECT_EQ(Shipped().ErrorCount(), 0);
  EXPECT_EQ(Shipped().listShapeList().size(), ShapeCatalogue::kBandCount);
}

TEST(ShapeCatalogue, IdsAreUniqueAndZeroIsTheSingleBlock) {
  Engine::Runtime rt;  // the catalogue's looks are sprites of a runtime
  std::set<int> ids;
  for (const ShapeTemplate& t : Shipped().Templates()) {
    // The insertion reports false for an id seen before, which is how a duplicate shows up.
    EXPECT_TRUE(ids.insert(t.ShapeID).second) << "id " << t.ShapeID;
    EXPECT_EQ(Shipped().Find(t.ShapeID), &t);
  }
  ASSERT_NE(Shipped().Find(0), nullptr);
  EXPECT_EQ(Shipped().Find(0)->shapeTypeID, TypeID::shape1);
  EXPECT_EQ(Shipped().Find(0)->blocks, (Offsets{{0, 0}}));
}

TEST(ShapeCatalogue, EveryTypeHasATemplate) {
  Engine::Runtime rt;  // the catalogue's looks are sprites of a runtime
  std::map<TypeID, int> perType;
  // Indexing the map creates a missing type with count 0, so the loop below can report it by name.
  for (const ShapeTemplate& t : Shipped().Templates()) ++perType[t.shapeTypeID];
  for (int i = 0; i < Project::Game::kTypeIDCount; ++i)
    EXPECT_GT(perType[static_cast<TypeID>(i)], 0) << Project::Game::TypeIDName(static_cast<TypeID>(i));
}

TEST(ShapeCatalogue, FirstBlockIsInTheTopRowAndCarriesTheStoredOffsets) {
  Engine::Runtime rt;  // the catalogue's looks are sprites of a runtime
  for (const ShapeTemplate& t : Shipped().Templates()) {
    // This must stop the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(t.blocks.empty());
    int top = t.blocks.front().rowID;
    for (auto o : t.blocks) EXPECT_GE(o.rowID, top) << "shape " << t.ShapeID;
    // X goes with the row and Y with the column here, the reverse of the usual screen sense.
    EXPECT_EQ(t.startOffsetX, t.blocks.front().rowID) << "shape " << t.ShapeID;
    EXPECT_EQ(t.startOffsetY, t.blocks.front().columnID) << "shape " << t.ShapeID;
    EXPECT_EQ(t.originShapes.size(), 3u);
    EXPECT_EQ(t.lockShapes.size(), 3u);
    EXPECT_NE(t.blockImage, nullptr);
    EXPECT_NE(t.brokenShape, nullptr);
  }
}

TEST(ShapeCatalogue, EveryGroupTurnsClockwiseAndCyclesBack) {
  Engine::Runtime rt;
  auto& pref = rt.ActiveScene().CreateObject("Types").AddComponent<ShapeTypePreference>();
  pref.listTypeData = Shipped().listTypeData();
  std::set<int> grouped;
  for (std::size_t g = 0; g < pref.listTypeData.size(); ++g) {
    const auto& refs = pref.listTypeData[g].shapeReferences;
    ASSERT_FALSE(refs.empty());
    // The walk follows the component's answers rather than the list order, taking as many steps as
    // the group has members. A domino goes from its first orientation to its second and back. A
    // group of one must yield a shape that looks the same after a quarter turn.
    const ShapeTemplate* at = refs.front();
    for (std::size_t step = 0; step < refs.size(); ++step) {
      EXPECT_EQ(at->shapeTypeID, pref.listTypeData[g].typeId);
      EXPECT_EQ(pref.CheckTypeofShape(at), static_cast<int>(g));
      // The set spans all groups, so it catches a shape listed in two of them and also a cycle
      // that closes too early: four members looping after two steps would insert the first id
      // again.
      EXPECT_TRUE(grouped.insert(at->ShapeID).second) << "shape " << at->ShapeID << " is in two groups";
      const ShapeTemplate* next = pref.CompareShapeInList(at, static_cast<int>(g));
      EXPECT_EQ(Normalised(next->blocks), Clockwise(at->blocks)) << "after shape " << at->ShapeID;
      at = next;
    }
    EXPECT_EQ(at, refs.front()) << "group " << Project::Game::TypeIDName(pref.listTypeData[g].typeId);
  }
  // No id was inserted twice, so equal sizes mean that each template belongs to exactly one group.
  EXPECT_EQ(grouped.size(), Shipped().Templates().size());
}

TEST(ShapeCatalogue, NextOrientationOfALiveShapeAndOfStrangers) {
  Engine::Runtime rt;
  auto& pref = rt.ActiveScene().CreateObject("Types").AddComponent<ShapeTypePreference>();
  pref.listTypeData = Shipped().listTypeData();
  int lines = pref.CheckTypeofShape(Shipped().Find(1));  // a domino: two orientations
  // The group number becomes an unsigned index next, and -1 would turn into a huge one.
  ASSERT_GE(lines, 0);
  const auto& refs = pref.listTypeData[static_cast<std::size_t>(lines)].shapeReferences;
  // A live copy has its own address, so the group must be found by something other than comparing
  // pointers with the templates.
  Engine::Object& live = refs.back()->Instantiate(nullptr);
  EXPECT_EQ(pref.CheckTypeofShape(&live), lines);
  EXPECT_EQ(pref.CompareShapeInList(&live, lines), refs.front());                   // the last turns into the first
  EXPECT_EQ(pref.CompareShapeInList(Shipped().Find(0), lines), Shipped().Find(0));  // not in the group: itself
  Engine::Object& single = Shipped().Find(0)->Instantiate(nullptr);
  EXPECT_EQ(pref.CompareShapeInList(&single, lines), nullptr);  // a live stranger stays as it is
  pref.listTypeData.clear();
  EXPECT_EQ(pref.CheckTypeofShape(&live), -1);
}

TEST(ShapeCatalogue, EveryListHoldsEveryIdWithItsTemplate) {
  Engine::Runtime rt;  // the catalogue's looks are sprites of a runtime
  std::set<std::string> names;
  for (const ShapeBlockList* list : AllLists(Shipped())) {
    EXPECT_TRUE(names.insert(list->name).second) << list->name;
    ASSERT_NE(list->Find(0), nullptr) << list->name;
    for (const ShapeTemplate& t : Shipped().Templates()) {
      const auto* entry = list->Find(t.ShapeID);
      ASSERT_NE(entry, nullptr) << list->name << " lacks " << t.ShapeID;
      // An entry must point at the catalogue's own template, not at an equal one.
      EXPECT_EQ(entry->shapeBlock, &t);
    }
    EXPECT_GT(list->TotalWeight(), 0) << list->name;
  }
}

TEST(ShapeCatalogue, LargerShapesWeighMoreAsTheScoreRises) {
  Engine::Runtime rt;  // the catalogue's looks are sprites of a runtime
  // Starting from 0 makes the first band pass with any positive mean; after that each mean must be
  // strictly larger than the one before.
  double previous = 0;
  for (const ShapeBlockList& band : Shipped().listShapeList()) {
    // This sums weight times block count. Weights 1 and 3 on shapes of 1 and 2 blocks give 1 + 6 =
    // 7, and a mean of 7 / 4 = 1.75.
    double blocks = 0;
    for (const auto& e : band.ShapeBlocks)
      blocks += static_cast<double>(e.spawnProbability) * e.shapeBlock->blocks.size();
    const double mean = blocks / static_cast<double>(band.TotalWeight());
    EXPECT_GT(mean, previous) << band.name;
    previous = mean;
  }
}

TEST(ShapeCatalogue, TheSquaresAreTheShapesThatNeverTurn) {
  Engine::Runtime rt;  // the catalogue's looks are sprites of a runtime
  std::set<int> squares;
  for (const ShapeTemplate& t : Shipped().Templates())
    if (IsFullSquare(t)) squares.insert(t.ShapeID);
  const auto& listed = Shipped().nonRotateShapeID();
  // Going through a set ignores the order and any repeats in the listed ids.
  EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), squares);
  EXPECT_EQ(squares.size(), 3u);  // 1 x 1, 2 x 2, 3 x 3
}

namespace {
using namespace TestSupport::ShapeDocs;  // a small valid document with one twist per case

// Changes the first occurrence only. If the wanted text is absent, find gives npos and replace
// throws std::out_of_range, so a pattern that no longer fits the document fails the test instead
// of leaving it unaltered.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

bool Logged(const std::string& part) {
  for (const auto& line : Engine::Log::Lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// One altered document with its expected outcome. Only shape 1 needs a flag, because shape 0 has
// to survive in every case.
struct BadCase {
  const char* name;
  std::string text;
  const char* logged;  // part of the expected log line
  bool dominoKept;     // shape 1 survives
};
}  // namespace

TEST(ShapeCatalogue, BadEntriesAreLoggedAndLeftOut) {
  const std::vector<BadCase> cases = {
      {"not json", "{ shapes: ", "not a JSON object", false},
      {"twice the same id", Doc(kSingle + "," + kDomino + "," + R"({"id": 1, "type": "shape1", "blocks": [[0, 0]]})"),
       "used twice", true},
      {"unknown type", Doc(kSingle + "," + R"({"id": 1, "type": "shape8", "blocks": [[0, 0], [0, 1]]})"),
       "'type' is not a shape type name", false},
      {"anchor below the top row", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[1, 0], [0, 0]]})"),
       "top row", false},
      {"top row below row 0", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[1, 0], [1, 1]]})"),
       "top row must be row 0", false},
      {"offset off the board", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[0, 0], [0, 12]]})"),
       "from 0 to 9", false},
      {"repeated block", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[0, 0], [0, 0]]})"),
       "listed twice", false},
      {"unknown sprite",
       Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[0, 0], [0, 1]], "blockImage": "nope"})"),
       "unknown sprite 'nope'", true},
      {"no single block", Doc(kDomino), "shape 0 (the single block) is missing", true},
      {"unknown id in nonRotateShapeID", Doc(kSingle + "," + kDomino, R"(, "nonRotateShapeID": [42])"),
       "not a known shape id", true},
      {"list names an unknown shape",
       Replace(Doc(kSingle + "," + kDomino), "[[0, 1], [1, 1]]", "[[0, 1], [1, 1], [42, 1]]"),
       "shape 42 is not in the catalogue", true},
  };
  for (const BadCase& c : cases) {
    // Without clearing, a line logged by an earlier case could satisfy this one.
    Engine::Log::Clear();
    auto cat = ShapeCatalogue::Parse(c.text, "test.json");
    EXPECT_GT(cat->ErrorCount(), 0) << c.name;
    EXPECT_TRUE(Logged(c.logged)) << c.name;
    // This holds even for the text that is not JSON and for the document without shape 0, so the
    // parser has to supply the single block itself. A failure here ends the whole loop, not just
    // the case.
    ASSERT_NE(cat->Find(0), nullptr) << c.name;
    EXPECT_EQ(cat->Find(1) != nullptr, c.dominoKept) << c.name;
    for (const ShapeBlockList* list : AllLists(*cat)) EXPECT_NE(list->Find(0), nullptr) << c.name << " " << list->name;
  }
}

TEST(ShapeCatalogue, IncompleteListsAreCompletedWithWeightZero) {
  Engine::Log::Clear();
  std::string text = Doc(kSingle + "," + kDomino);
  // Three independent edits: C2 gets weights 3 and -4, D loses shape 0, and C4 takes the name C3
  // so that two bands collide.
  text = Replace(text, R"("C2", "weights": [[0, 1], [1, 1]])", R"("C2", "weights": [[0, 3], [1, -4]])");
  text = Replace(text, R"("D", "weights": [[0, 1], [1, 1]])", R"("D", "weights": [[1, 2]])");
  text = Replace(text, R"("C4")", R"("C3")");
  auto cat = ShapeCatalogue::Parse(text, "test.json");
  const ShapeBlockList& change = cat->destructBlocks();
  ASSERT_NE(change.Find(0), nullptr);
  // The lacking shape is added with weight 0, so a lookup finds it although the list gave it no
  // share.
  EXPECT_EQ(change.Find(0)->spawnProbability, 0);
  EXPECT_TRUE(Logged("lacks shapes 0"));
  EXPECT_EQ(cat->listShapeList()[2].Find(1)->spawnProbability, 0);  // a negative weight reads as 0
  EXPECT_EQ(cat->listShapeList()[2].Find(0)->spawnProbability, 3);
  EXPECT_NE(cat->listShapeList()[4].name, cat->listShapeList()[3].name);  // names stay distinct
}

TEST(ShapeCatalogue, AMissingFileGivesTheSingleBlock) {
  auto cat = ShapeCatalogue::Load("no-such-shapes.json");
  ASSERT_EQ(cat->Templates().size(), 1u);
  EXPECT_EQ(cat->Templates().front().ShapeID, 0);
  for (const ShapeBlockList* list : AllLists(*cat)) {
    ASSERT_NE(list->Find(0), nullptr);
    // Shape 0 is the only template here, so a positive total means it carries weight itself,
    // unlike the zero given to shapes missing from a list.
    EXPECT_GT(list->TotalWeight(), 0) << list->name;
  }
}
