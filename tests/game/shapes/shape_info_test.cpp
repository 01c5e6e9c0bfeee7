/*
 * Checks how a shape reads rows and columns from the names of its block objects, how its pictures
 * follow a status, and when its start offsets are taken. Some shapes are put together by hand, and
 * there the test builds the block list itself. Others are instantiated from a template and build
 * their list as they become active. Each test has its own runtime, so no object carries over to
 * the next one.
 */
#include "game/shapes/shape_info.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_template.h"
#include "game/shapes/shape_type.h"

using Project::Game::ShapeCatalogue;
using Project::Game::ShapeInfo;
using Project::Game::ShapeTemplate;

namespace {
using Cells = std::vector<std::pair<int, int>>;

// Keeps the order of the block list, so comparing the result checks the walking order as well as
// the numbers.
Cells BlocksOf(const ShapeInfo& info) {
  Cells out;
  for (const auto& b : info.ShapeBlocks) out.push_back({b.rowID, b.columnID});
  return out;
}

struct NameCase {
  const char* name;
  std::vector<std::string> children;  // names under shapeList, in order
  Cells blocks;                       // what the block list must hold
};
}  // namespace

// The name is split at its hyphens and the last two of three parts become row and column.
// "Block--2" also has three parts, the middle one empty, which gives row 0 and column 2.
TEST(ShapeInfo, BlockNamesNeedExactlyThreeParts) {
  const std::vector<NameCase> cases = {
      {"three parts", {"Block-0-1", "Block-2-3"}, {{0, 1}, {2, 3}}},
      {"two parts are skipped", {"Block-2", "Block-1-1"}, {{1, 1}}},
      {"four parts are skipped", {"Block-1-2-3", "Block-1-1"}, {{1, 1}}},
      {"first part is free", {"x-4-5"}, {{4, 5}}},
      {"a row that is no number is 0", {"Block-x-3"}, {{0, 3}}},
      {"a column that is no number is 0", {"Block-2-y"}, {{2, 0}}},
      {"an empty part is 0", {"Block--2"}, {{0, 2}}},
      {"no hyphen at all", {"Block"}, {}},
  };
  Engine::Runtime rt;
  for (const NameCase& c : cases) {
    // The roots of all cases pile up in one scene under the same name, so each case works through
    // its own references and never looks a shape up by name.
    Engine::Object& root = rt.ActiveScene().CreateObject("Shape");
    auto& info = root.AddComponent<ShapeInfo>();
    info.shapeList = &root.AddChild("shapeList");
    // Children whose names will be skipped get an Image too, so the size check on shapeImageList
    // shows that a skipped child adds no picture either.
    for (const auto& n : c.children) info.shapeList->AddChild(n).AddComponent<Engine::Image>();
    info.CreateBlockList();
    EXPECT_EQ(BlocksOf(info), c.blocks) << c.name;
    EXPECT_EQ(info.shapeImageList.size(), c.blocks.size()) << c.name;
  }
}

TEST(ShapeInfo, BlocksAreFoundDepthFirstAndOnlyWhenActive) {
  Engine::Runtime rt;
  Engine::Object& root = rt.ActiveScene().CreateObject("Shape");
  auto& info = root.AddComponent<ShapeInfo>();
  Engine::Object& list = root.AddChild("list-9-9");  // the holder itself is walked first
  info.shapeList = &list;
  Engine::Object& group = list.AddChild("group");
  group.AddChild("Block-1-0");
  list.AddChild("Block-2-0");
  Engine::Object& hidden = list.AddChild("hidden");
  hidden.AddChild("Block-3-0");
  hidden.SetActive(false);
  info.CreateBlockList();
  // The group is entered although its own name gives no block, and its child (1, 0) comes before
  // the group's sibling (2, 0). Block-3-0 was never switched off itself; its inactive parent is
  // enough to leave it out.
  EXPECT_EQ(BlocksOf(info), (Cells{{9, 9}, {1, 0}, {2, 0}}));
  // Three blocks are still listed at this point, so a shape without a holder has to clear the old
  // list and not just skip the walk.
  info.shapeList = nullptr;
  info.InitShapeInfo();
  EXPECT_TRUE(info.ShapeBlocks.empty());
}

TEST(ShapeInfo, StatusShowsTheLookOfItsSlot) {
  Engine::Sprite origin[3], lock[3];
  for (int i = 0; i < 3; ++i) origin[i].name = "o" + std::to_string(i), lock[i].name = "l" + std::to_string(i);
  struct Case {
    int slot;
    const char* status;
    const Engine::Sprite* look;  // null: unchanged
    bool canPlace;
  };
  // The slot picks the picture: slot 2 with "Can'tUse" shows lock[2]. Status words must match
  // exactly, so "cantuse" changes no picture and canPlace is still true afterwards.
  const std::vector<Case> cases = {{0, "CanUse", &origin[0], true},
                                   {2, "Can'tUse", &lock[2], false},
                                   {2, "CanUse", &origin[2], true},
                                   {1, "Can'tUse", &lock[1], false},
                                   {1, "cantuse", nullptr, true}};
  Engine::Runtime rt;
  for (const Case& c : cases) {
    // Each case takes a new copy, so the last one sees a shape that no earlier status has touched.
    auto& shape = ShapeCatalogue::Main().Find(7)->Instantiate(nullptr);
    auto* info = shape.GetComponent<ShapeInfo>();
    info->originShapes = {&origin[0], &origin[1], &origin[2]};
    info->lockShapes = {&lock[0], &lock[1], &lock[2]};
    info->shapeIndex = c.slot;
    // Read before the call, since an unknown status is expected to leave this picture on every
    // block.
    const Engine::Sprite* before = info->shapeImageList.front()->sprite;
    info->ShapeStatus(c.status);
    EXPECT_EQ(info->canPlace, c.canPlace) << c.status << " " << c.slot;
    for (auto& image : info->shapeImageList)
      EXPECT_EQ(image->sprite, c.look ? c.look : before) << c.status << " " << c.slot;
  }
}

TEST(ShapeInfo, ACopyKeepsItsStoredOffsetsUntilItFirstBecomesActive) {
  ShapeTemplate t;
  t.ShapeID = 40;
  t.blocks = {{0, 2}, {1, 0}, {1, 1}, {1, 2}};
  t.startOffsetX = 5;  // deliberately not the first block's offsets
  t.startOffsetY = 6;
  Engine::Runtime rt;
  Engine::Object& holder = rt.ActiveScene().CreateObject("Holder");
  // Switched off before the copy is made, so that the copy cannot become active under it and the
  // stored offsets can still be seen.
  holder.SetActive(false);
  auto* info = t.Instantiate(&holder).GetComponent<ShapeInfo>();
  EXPECT_EQ(info->startOffsetX, 5);
  EXPECT_EQ(info->startOffsetY, 6);
  EXPECT_FALSE(info->firstBlock.has_value());
  holder.SetActive(true);
  ASSERT_TRUE(info->firstBlock.has_value());
  // Compares addresses: firstBlock must refer to the very object at the front of the list, not to
  // one that merely looks alike.
  EXPECT_EQ(info->firstBlock->block.get(), info->ShapeBlocks.front().block.get());
  // The first block is {0, 2}, so the stored 5 and 6 turn into 0 and 2. The X offset takes the row
  // and the Y offset the column.
  EXPECT_EQ(info->startOffsetX, 0);
  EXPECT_EQ(info->startOffsetY, 2);
  holder.SetActive(false);
  // 9 differs from the first block's column, so taking the offsets a second time would show up as
  // a 2.
  info->startOffsetY = 9;
  holder.SetActive(true);  // only the first activation takes the offsets
  EXPECT_EQ(info->startOffsetY, 9);
}

TEST(ShapeTemplate, BuildsATouchableShapeWithNamedBlocksOnAGrid) {
  Engine::Runtime rt;
  const ShapeTemplate& t = *ShapeCatalogue::Main().Find(16);  // a T: three on top, one below
  Engine::Object& shape = t.Instantiate(nullptr);
  auto* info = shape.GetComponent<ShapeInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ShapeID, 16);
  EXPECT_EQ(shape.GetComponent<Project::Game::ShapeType>()->shapeTypeID, t.shapeTypeID);
  ASSERT_TRUE(info->imageTransform);
  EXPECT_TRUE(info->imageTransform->raycastTarget);
  // The picture that receives the touches is fully transparent: it stays a raycast target without
  // being seen.
  EXPECT_EQ(info->imageTransform->color.a, 0.0f);
  ASSERT_TRUE(info->shapeList);
  EXPECT_EQ(info->shapeList->name(), "shapeList");
  // Must stop the test on a mismatch, because the loop below indexes the blocks by the template's
  // count.
  ASSERT_EQ(info->ShapeBlocks.size(), t.blocks.size());
  const Engine::Rect area = shape.ScreenRect();
  for (std::size_t i = 0; i < t.blocks.size(); ++i) {
    const auto& b = info->ShapeBlocks[i];
    EXPECT_EQ(b.block->name(),
              "Block-" + std::to_string(t.blocks[i].rowID) + "-" + std::to_string(t.blocks[i].columnID));
    EXPECT_EQ(b.rowID, t.blocks[i].rowID);
    EXPECT_EQ(b.columnID, t.blocks[i].columnID);
    // Block pictures let touches through, so that they reach the transparent picture instead.
    EXPECT_FALSE(info->shapeImageList[i]->raycastTarget);
    const Engine::Rect r = b.block->ScreenRect();  // inside the touch area
    EXPECT_GE(r.x, area.x - 0.01f);
    EXPECT_LE(r.x + r.w, area.x + area.w + 0.01f);
    EXPECT_GE(r.y, area.y - 0.01f);
    EXPECT_LE(r.y + r.h, area.y + area.h + 0.01f);
    // One pitch per row (down) and column (right), the whole shape centred on the root.
    const Engine::Vec2 p = b.block->CanvasPosition();
    // The T covers columns 0 to 2 and rows 0 to 1, so its centre is column 1, row 0.5. Column 0
    // lies one pitch to the left, row 0 half a pitch up and row 1 half a pitch down. The two
    // constants fit this shape only.
    EXPECT_FLOAT_EQ(p.x, (static_cast<float>(b.columnID) - 1.0f) * ShapeTemplate::kBlockPitch);
    EXPECT_FLOAT_EQ(p.y, (0.5f - static_cast<float>(b.rowID)) * ShapeTemplate::kBlockPitch);
  }
  // An active shape has already replaced its offsets with those of its first block, so this also
  // holds the catalogue's stored offsets to that block.
  EXPECT_EQ(info->startOffsetX, t.startOffsetX);
  EXPECT_EQ(info->startOffsetY, t.startOffsetY);
}
