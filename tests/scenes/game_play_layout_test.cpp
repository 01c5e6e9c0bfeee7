// Where the gameplay screen's parts sit: whatever the device's row of the cell-size table, the tray's
// largest shapes at rest, the tray's markers, the prop bar, the board and the banner strip never overlap.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/resources.h"
#include "game/board/game_play.h"
#include "game/board/resolution_size_block.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_info.h"
#include "tests/support/ad_world.h"
#include "tests/support/game_fixture.h"

namespace {
using namespace Project::Game;

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Show(const Engine::Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
         std::to_string(r.h) + "]";
}

// The catalogue shape whose blocks are exactly these offsets (row, column), anchor first or not.
std::int32_t ShapeWithBlocks(const std::vector<std::pair<int, int>>& wanted) {
  for (const ShapeTemplate& t : ShapeCatalogue::Main().Templates()) {
    if (t.blocks.size() != wanted.size()) continue;
    bool all = true;
    for (const auto& [r, c] : wanted) {
      bool found = false;
      for (const auto& b : t.blocks) found = found || (b.rowID == r && b.columnID == c);
      all = all && found;
    }
    if (all) return t.ShapeID;
  }
  return -1;
}

// The screen sizes in pixels whose reduced ratios are the rows of the shipped table, and the default.
std::vector<Engine::Vec2> DeviceScreens() {
  const auto text = Engine::Resources::LoadText("device_sizes");
  std::vector<Engine::Vec2> screens;
  if (!text) return screens;
  const nlohmann::json table = nlohmann::json::parse(*text);
  for (const auto& row : table.at("sizes")) {
    const float w = row.at("resolutionSize").at(0).get<float>(), h = row.at("resolutionSize").at(1).get<float>();
    const float k = 1200 / w;  // any multiple reduces to the row's ratio
    screens.push_back({w * k, h * k});
  }
  screens.push_back({1000, 1001});  // no row of its own: the default size
  screens.push_back({540, 960});    // the desktop window
  return screens;
}

// A game on a screen of that size, with the banner on show.
class Screen {
 public:
  explicit Screen(Engine::Vec2 pixels) {
    TestSupport::AdWorld::Install({{Services::AdFormat::Interstitial, 0}, {Services::AdFormat::Rewarded, 0}});
    GameController::modeChosenInMenu() = true;
    game.Load("MainScene");
    // The board's cells are made on the gameplay screen's first frame, from the screen's size then.
    for (int frame = 0; frame < 120 && !game.rt.FindFirstObjectOfType<ResolutionSizeBlock>(); ++frame)
      game.rt.StepFrames(1);
    if (auto* sizes = game.rt.FindFirstObjectOfType<ResolutionSizeBlock>()) sizes->screenSize = [pixels] { return pixels; };
    game.Seconds(1.5);
  }

  // Empties the tray and puts the shape in the slot, at rest.
  ShapeInfo* Put(int slot, std::int32_t id) {
    BlockShapeSpawner& spawner = *BlockShapeSpawner::FindExisting();
    for (ShapeInfo* s : spawner.TrayShapes()) s->object().Destroy();
    game.rt.StepFrames(1);
    spawner.CreateShapeWithID(spawner.ShapeContainers[static_cast<std::size_t>(slot)].get(), id, slot);
    game.Seconds(0.5);
    return spawner.ShapeInSlot(slot);
  }

  TestSupport::GameFixture game;
};

TEST(GamePlayLayout, TheTrayPropBarBoardAndBannerKeepApartOnEveryDeviceSize) {
  const std::vector<Engine::Vec2> screens = DeviceScreens();
  ASSERT_GE(screens.size(), 3u);

  for (const Engine::Vec2 pixels : screens) {
    SCOPED_TRACE(std::to_string(static_cast<int>(pixels.x)) + " x " + std::to_string(static_cast<int>(pixels.y)));
    Screen screen(pixels);
    const std::int32_t standing = ShapeWithBlocks({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    const std::int32_t lying = ShapeWithBlocks({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    const std::int32_t square =
        ShapeWithBlocks({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
    ASSERT_GE(standing, 0);
    ASSERT_GE(lying, 0);
    ASSERT_GE(square, 0);
    Engine::Object* banner = screen.game.rt.FindObject("AdNetwork/AdBanner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy());
    Engine::Object* bar = screen.game.rt.FindObject("Canvas/GamePlay/PropBar");
    ASSERT_NE(bar, nullptr);
    const Engine::Rect bannerRect = banner->ScreenRect();
    const Engine::Rect barRect = bar->ScreenRect();
    ASSERT_FALSE(Overlap(bannerRect, barRect));

    // The board's cells at this screen's size stay off the prop bar.
    for (const auto& cell : GamePlay::Checked().blockGrid) {
      ASSERT_TRUE(cell);
      const Engine::Rect r = cell->object().ScreenRect();
      EXPECT_FALSE(Overlap(r, barRect)) << cell->object().name() << " " << Show(r) << " prop bar " << Show(barRect);
    }

    for (const std::int32_t id : {standing, lying, square})
      for (int slot = 0; slot < BlockShapeSpawner::kSlotCount; ++slot) {
        ShapeInfo* shape = screen.Put(slot, id);
        ASSERT_NE(shape, nullptr);
        for (const ShapeBlock& b : shape->ShapeBlocks) {
          ASSERT_TRUE(b.block);
          const Engine::Rect r = b.block->ScreenRect();
          EXPECT_GT(r.h, 30) << "shape " << id << " is drawn too small to see";
          EXPECT_FALSE(Overlap(r, bannerRect)) << "shape " << id << " slot " << slot << " block " << Show(r)
                                               << " under the banner " << Show(bannerRect);
          EXPECT_FALSE(Overlap(r, barRect)) << "shape " << id << " slot " << slot << " block " << Show(r)
                                            << " under the prop bar " << Show(barRect);
        }
      }

    // The rotate icons and erase markers over the slots' corners, shown as they would be.
    Engine::Object* marks = screen.game.rt.FindObject("Canvas/GamePlay/PropMarks");
    ASSERT_NE(marks, nullptr);
    for (std::size_t i = 0; i < marks->ChildCount(); ++i) {
      Engine::Object& mark = *marks->Child(i);
      mark.SetActive(true);
      const Engine::Rect r = mark.ScreenRect();
      EXPECT_FALSE(Overlap(r, bannerRect)) << mark.name() << " " << Show(r);
      EXPECT_FALSE(Overlap(r, barRect)) << mark.name() << " " << Show(r);
      mark.SetActive(false);
    }
  }
}

}  // namespace
