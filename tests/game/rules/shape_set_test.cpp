#include "game/rules/shape_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/rules/shape_types.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/type_id.h"
#include "tests/support/shape_docs.h"

using namespace Project::Game::Rules;
using Project::Game::ShapeBlockList;
using Project::Game::ShapeCatalogue;

namespace {
std::string ShippedText() {
  std::ifstream in(std::string(BP_SOURCE_DATA_DIR) + "/shapes.json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collects what the reader reports.
struct Recorder : ShapeSet::Listener {
  std::vector<std::string> problems;
  std::vector<std::string> shapes;  // "where" of each shape kept
  int documents = 0;
  void Problem(const std::string& message) override { problems.push_back(message); }
  void OnDocument(const nlohmann::json&) override { ++documents; }
  void OnShape(const nlohmann::json& entry, const std::string& where, const ShapeRecord& shape) override {
    EXPECT_EQ(entry.at("id").get<int>(), shape.ShapeID);
    shapes.push_back(where);
  }
};

void ExpectSameList(const ShapeList& rules, const ShapeBlockList& game) {
  EXPECT_EQ(rules.name, game.name);
  ASSERT_EQ(rules.entries.size(), game.ShapeBlocks.size()) << game.name;
  for (std::size_t i = 0; i < rules.entries.size(); ++i) {
    EXPECT_EQ(rules.entries[i].BlockID, game.ShapeBlocks[i].BlockID) << game.name << " entry " << i;
    EXPECT_EQ(rules.entries[i].spawnProbability, game.ShapeBlocks[i].spawnProbability) << game.name << " entry " << i;
  }
}

void ExpectSameSet(const ShapeSet& set, const ShapeCatalogue& cat) {
  ASSERT_EQ(set.Shapes().size(), cat.Templates().size());
  for (std::size_t i = 0; i < set.Shapes().size(); ++i) {
    const ShapeRecord& r = set.Shapes()[i];
    const auto& t = cat.Templates()[i];
    EXPECT_EQ(r.ShapeID, t.ShapeID);
    EXPECT_EQ(ShapeTypes::Name(r.type), Project::Game::TypeIDName(t.shapeTypeID)) << r.ShapeID;
    ASSERT_EQ(r.blocks.size(), t.blocks.size()) << r.ShapeID;
    for (std::size_t b = 0; b < r.blocks.size(); ++b) {
      EXPECT_EQ(r.blocks[b].row, t.blocks[b].rowID) << r.ShapeID;
      EXPECT_EQ(r.blocks[b].column, t.blocks[b].columnID) << r.ShapeID;
    }
    EXPECT_EQ(r.startOffsetX, t.startOffsetX) << r.ShapeID;
    EXPECT_EQ(r.startOffsetY, t.startOffsetY) << r.ShapeID;
  }
  ExpectSameList(set.shapeBlockList(), cat.shapeBlockList());
  ExpectSameList(set.shapeBlockList_Plus(), cat.shapeBlockList_Plus());
  ExpectSameList(set.destructBlocks(), cat.destructBlocks());
  ASSERT_EQ(set.listShapeList().size(), cat.listShapeList().size());
  for (std::size_t k = 0; k < set.listShapeList().size(); ++k) ExpectSameList(set.listShapeList()[k], cat.listShapeList()[k]);
  EXPECT_EQ(set.nonRotateShapeID(), cat.nonRotateShapeID());
  ASSERT_EQ(set.groups().size(), cat.listTypeData().size());
  for (std::size_t g = 0; g < set.groups().size(); ++g) {
    const auto& data = cat.listTypeData()[g];
    EXPECT_EQ(ShapeTypes::Name(set.groups()[g].type), Project::Game::TypeIDName(data.typeId));
    ASSERT_EQ(set.groups()[g].orientations.size(), data.shapeReferences.size());
    for (std::size_t o = 0; o < data.shapeReferences.size(); ++o)
      EXPECT_EQ(set.groups()[g].orientations[o]->ShapeID, data.shapeReferences[o]->ShapeID);
  }
}

using namespace TestSupport::ShapeDocs;  // a small valid document with one twist per case
}  // namespace

TEST(RulesShapeSet, TheShippedDataReadsAsTheGameReadsIt) {
  Engine::Runtime rt;  // the game's catalogue keeps sprites of a runtime
  Recorder recorder;
  const auto set = ShapeSet::Parse(ShippedText(), "shapes.json", &recorder);
  EXPECT_EQ(set->ErrorCount(), 0);
  EXPECT_TRUE(recorder.problems.empty());
  EXPECT_EQ(recorder.documents, 1);
  EXPECT_EQ(recorder.shapes.size(), set->Shapes().size());
  EXPECT_FALSE(set->UsesBuiltInSingle());
  ExpectSameSet(*set, *ShapeCatalogue::Parse(ShippedText(), "shapes.json"));
  const auto loaded = ShapeSet::Load(std::string(BP_SOURCE_DATA_DIR) + "/shapes.json");
  EXPECT_EQ(loaded->Shapes().size(), set->Shapes().size());
}

// Bad data: the rules report what the game logs, and keep what the game keeps.
TEST(RulesShapeSet, BadDataIsReportedAndFilledInAsTheGameDoes) {
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not json", "{ shapes: "},
      {"empty", ""},
      {"twice the same id", Doc(kSingle + "," + kDomino + "," + R"({"id": 1, "type": "shape1", "blocks": [[0, 0]]})")},
      {"unknown type", Doc(kSingle + "," + R"({"id": 1, "type": "shape8", "blocks": [[0, 0], [0, 1]]})")},
      {"anchor below the top row", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[1, 0], [0, 0]]})")},
      {"top row below row 0", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[1, 0], [1, 1]]})")},
      {"offset off the board", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[0, 0], [0, 12]]})")},
      {"repeated block", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1", "blocks": [[0, 0], [0, 0]]})")},
      {"no blocks", Doc(kSingle + "," + R"({"id": 1, "type": "shape2_1"})")},
      {"id out of range", Doc(kSingle + "," + R"({"id": -3, "type": "shape2_1", "blocks": [[0, 0]]})")},
      {"no single block", Doc(kDomino)},
      {"unknown id in nonRotateShapeID", Doc(kSingle + "," + kDomino, R"(, "nonRotateShapeID": [42])")},
      {"list names an unknown shape", replace(Doc(kSingle + "," + kDomino), "[[0, 1], [1, 1]]", "[[0, 1], [1, 1], [42, 1]]")},
      {"negative weight", replace(Doc(kSingle + "," + kDomino), "[[0, 1], [1, 1]]", "[[0, 3], [1, -4]]")},
      {"list without entries", replace(Doc(kSingle + "," + kDomino), R"("D", "weights": [[0, 1], [1, 1]])", R"("D", "weights": [[1, 2]])")},
      {"two lists of one name", replace(Doc(kSingle + "," + kDomino), R"("C4")", R"("C3")")},
      {"too few bands", replace(Doc(kSingle + "," + kDomino), R"(, {"name": "C5", "weights": [[0, 1], [1, 1]]})", "")},
      {"missing list", replace(Doc(kSingle + "," + kDomino), R"("shapeBlockList_Plus")", R"("unused")")},
      {"bad group", Doc(kSingle + "," + kDomino, R"(, "groups": [{"type": "shape2_1", "orientations": [1, 0, 1]}, {"type": "shape2_1", "orientations": [1]}, {"type": 3}])")},
  };
  for (const auto& [name, text] : cases) {
    Engine::Runtime rt;
    Engine::Log::Clear();
    const auto game = ShapeCatalogue::Parse(text, "test.json");
    const std::vector<std::string> logged = Engine::Log::Lines();
    Recorder recorder;
    const auto set = ShapeSet::Parse(text, "test.json", &recorder);
    EXPECT_GT(set->ErrorCount(), 0) << name;
    EXPECT_EQ(set->ErrorCount(), game->ErrorCount()) << name;
    ASSERT_EQ(recorder.problems.size(), static_cast<std::size_t>(set->ErrorCount())) << name;
    // Each problem is a line the game logged, in the same order.
    std::size_t at = 0;
    for (const std::string& problem : recorder.problems) {
      while (at < logged.size() && logged[at].find(problem) == std::string::npos) ++at;
      EXPECT_LT(at, logged.size()) << name << ": " << problem;
    }
    ExpectSameSet(*set, *game);
    ASSERT_NE(set->Find(0), nullptr) << name;
    for (const ShapeList* list : {&set->shapeBlockList(), &set->shapeBlockList_Plus(), &set->destructBlocks()}) {
      ASSERT_NE(list->Find(0), nullptr) << name;
      EXPECT_GT(list->TotalWeight(), 0) << name << " " << list->name;
    }
  }
}

TEST(RulesShapeSet, AMissingFileGivesTheSingleBlock) {
  Recorder recorder;
  const auto set = ShapeSet::Load("/no/such/shapes.json", &recorder);
  ASSERT_EQ(set->Shapes().size(), 1u);
  EXPECT_TRUE(set->UsesBuiltInSingle());
  EXPECT_FALSE(recorder.problems.empty());
  EXPECT_EQ(set->listShapeList().size(), ShapeSet::kBandCount);
  for (const ShapeList& band : set->listShapeList()) EXPECT_EQ(band.TotalWeight(), 1) << band.name;
  EXPECT_EQ(set->IndexOf(0), 0);
  EXPECT_EQ(set->IndexOf(1), -1);
}

TEST(RulesShapeSet, ShapeTypeNamesMatchTheGame) {
  for (std::int32_t i = 0; i < ShapeTypes::kCount; ++i) {
    EXPECT_EQ(ShapeTypes::Name(i), Project::Game::TypeIDName(static_cast<Project::Game::TypeID>(i)));
    EXPECT_EQ(ShapeTypes::FromName(ShapeTypes::Name(i)), i);
  }
  EXPECT_EQ(ShapeTypes::Name(33), "");
  EXPECT_FALSE(ShapeTypes::FromName("shape8").has_value());
}
