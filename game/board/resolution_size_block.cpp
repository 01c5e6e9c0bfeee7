/*
 * Picks the cell sizes that suit the screen and builds them into the board's cell template. A JSON
 * table is read into rows plus a default; the screen's pixels are reduced to a whole-number ratio,
 * which selects one of them. The result is a template whose build step resizes the cell it has
 * just made. Until a table loads, the default holds zeros, which are refused, so the template
 * passes through unchanged.
 */
#include "game/board/resolution_size_block.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/resources.h"
#include "engine/ui/grid_layout.h"
#include "game/board/block.h"

namespace Project::Game {
namespace {
// A missing key, a wrong length or a non-numeric element throws, and LoadTable's catch turns that
// into a refused table.
Engine::Vec2 ReadPair(const nlohmann::json& row, const char* key) {
  const auto& v = row.at(key);
  if (!v.is_array() || v.size() != 2) throw std::invalid_argument(std::string(key) + " is not a pair");
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}

ResolutionSizeBlock::ResolutionSize ReadRow(const nlohmann::json& row, bool withRatio) {
  ResolutionSizeBlock::ResolutionSize size;
  // The default entry needs no ratio, because it is used by falling through the search and not by
  // matching.
  if (withRatio) size.resolutionSize = ReadPair(row, "resolutionSize");
  size.sizeBlock_BG = ReadPair(row, "sizeBlock_BG");
  size.sizeBlock_Content = ReadPair(row, "sizeBlock_Content");
  // Required even though nothing uses it: an entry without this key makes the whole table fail to
  // load.
  size.sizeBlock_Gray = ReadPair(row, "sizeBlock_Gray");
  return size;
}

// Positive sizes only, and a background larger than 1 so that the grid cell (one less) is positive.
bool Usable(const ResolutionSizeBlock::ResolutionSize& size) {
  return size.sizeBlock_BG.x > 1 && size.sizeBlock_BG.y > 1 && size.sizeBlock_Content.x > 0 &&
         size.sizeBlock_Content.y > 0;
}
}  // namespace

void ResolutionSizeBlock::OnCreate() {
  if (resolutionSizes.empty()) LoadDeviceSizes();
}

// For 1080 and 1920 the remainders run 1080, 840, 240, 120, and then 240 % 120 is 0, so the result
// is 120 and the ratio becomes 9:16.
std::int32_t ResolutionSizeBlock::GreatesCommonDivisor(std::int32_t a, std::int32_t b) {
  if (b == 0) return a;  // the loop below would divide by zero
  while (a % b != 0) {
    const std::int32_t r = a % b;
    a = b;
    b = r;
  }
  return b;
}

// Exact float comparison works because both sides are small whole numbers, so a table row must be
// in lowest terms: 18:32 would never match. The reference points into the table and is good only
// until the table is next replaced.
const ResolutionSizeBlock::ResolutionSize& ResolutionSizeBlock::SizeFor(Engine::Vec2 ratio) const {
  for (const ResolutionSize& row : resolutionSizes)
    if (row.resolutionSize == ratio) return row;
  return defaultSize;
}

Engine::Prefab ResolutionSizeBlock::CheckDeviceSize(const Engine::Prefab& blockTemplate) {
  const Engine::Vec2 screen = screenSize ? screenSize() : Engine::Vec2{1080, 1920};
  const auto w = static_cast<std::int32_t>(screen.x), h = static_cast<std::int32_t>(screen.y);
  const std::int32_t divisor = GreatesCommonDivisor(w, h);
  // The divisor is 0 when both sides are 0; the ratio then stays 0:0 instead of dividing by zero.
  aspectRatio = divisor != 0 ? Engine::Vec2{static_cast<float>(w / divisor), static_cast<float>(h / divisor)}
                             : Engine::Vec2{};
  const ResolutionSize size = SizeFor(aspectRatio);
  if (!Usable(size)) {
    // A zero size means "as large as the parent": such a row would make every cell as big as the board.
    Engine::LogError("Device-size table has no usable cell size for " +
                     std::to_string(static_cast<int>(aspectRatio.x)) + ":" +
                     std::to_string(static_cast<int>(aspectRatio.y)) + "; the cells keep the template's own sizes");
    return blockTemplate;
  }
  // The grid is optional; without one the template is still adjusted. A background 90 wide gives a
  // grid cell 89 wide.
  if (Engine::GridLayout* grid = gridLayout.get())
    grid->cellSize = {size.sizeBlock_BG.x - 1, size.sizeBlock_BG.y - 1};
  // The template is code that builds a cell; the adjusted one builds it and then sets the sizes.
  Engine::Prefab adjusted = blockTemplate;
  // Captures copies, since the build runs after this call has returned. The inner build goes first
  // because ApplySizes needs the Block it creates.
  adjusted.build = [inner = blockTemplate.build, size](Engine::Object& root) {
    if (inner) inner(root);
    ApplySizes(root, size);
  };
  return adjusted;
}

void ResolutionSizeBlock::ApplySizes(Engine::Object& cell, const ResolutionSize& size) {
  Block* block = cell.GetComponent<Block>();
  if (!block) return;
  if (auto* bg = block->blockBackground.get()) bg->object().sizeDelta = size.sizeBlock_BG;
  if (auto* filled = block->blockFilled.get()) filled->object().sizeDelta = size.sizeBlock_Content;
  if (auto* cover = block->overBlock.get()) cover->object().sizeDelta = size.sizeBlock_Content;
  if (auto* hit = block->boxCollider2D.get()) hit->size = size.sizeBlock_Content;
}

bool ResolutionSizeBlock::LoadTable(const std::string& json) {
  try {
    const nlohmann::json doc = nlohmann::json::parse(json);
    std::vector<ResolutionSize> rows;
    for (const auto& row : doc.at("sizes")) rows.push_back(ReadRow(row, true));
    ResolutionSize fallback = ReadRow(doc.at("default"), false);
    // Assigned only after the rows and the default have both been read, so a failure halfway
    // leaves the old pair intact.
    resolutionSizes = std::move(rows);
    defaultSize = fallback;
    return true;
  } catch (const std::exception& e) {
    Engine::LogError(std::string("Device-size table cannot be read (") + e.what() + "); keeping the current sizes");
    return false;
  }
}

bool ResolutionSizeBlock::LoadDeviceSizes(const std::string& resourceName) {
  const auto text = Engine::Resources::LoadText(resourceName);
  if (!text) {
    Engine::LogError("Device-size table '" + resourceName + "' is missing; keeping the current sizes");
    return false;
  }
  return LoadTable(*text);
}

}  // namespace Project::Game
