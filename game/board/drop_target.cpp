/*
 * Works out which board cell a dragged shape lands on. For measures the board and the shape once,
 * in canvas units; after that a finger position is turned into the shape's centre, then into a
 * fractional row and column, and Choose settles on a whole cell that fits. FingerFor goes the
 * other way, from a cell to a finger position. The measurements are not refreshed, so a target
 * built before the board moves or is resized no longer matches it.
 */
#include "game/board/drop_target.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/canvas_space.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/board/block.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_template.h"

namespace Project::Game {
namespace {
constexpr float kTie = 1e-4f;  // squared cell distances closer than this count as equal

Engine::Vec2 CentreOf(const Block& cell) { return cell.object().CanvasPosition(); }

// A block's centre in its shape's own units: the shape's children only move and scale, never turn.
Engine::Vec2 InShape(const Engine::Object& block, const Engine::Object& shape) {
  // Climbs from the block to the shape, applying each parent's scale before its offset. The
  // shape's own position and scale are left out, so the result does not depend on how large the
  // shape is shown at the moment.
  Engine::Vec2 p{block.localPosition.x, block.localPosition.y};
  for (const Engine::Object* o = block.parent(); o && o != &shape; o = o->parent())
    p = Engine::Vec2{p.x * o->localScale.x + o->localPosition.x, p.y * o->localScale.y + o->localPosition.y};
  return p;
}

// Uses floor because a plain cast rounds towards zero: -0.6 has to become -1, not 0, for shapes
// hanging over the top or left edge. Halves go up, so 2.5 gives 3.
int Nearest(float v) { return static_cast<int>(std::floor(v + 0.5f)); }
}  // namespace

std::optional<DropTarget> DropTarget::For(const ShapeInfo& shape, const std::vector<Engine::Ref<Block>>& board) {
  const Block* first = nullptr;
  int rows = 0, columns = 0;
  for (const auto& ref : board)
    if (const Block* cell = ref.get()) {
      if (cell->rowID == 0 && cell->columnID == 0) first = cell;
      rows = std::max(rows, cell->rowID + 1);
      columns = std::max(columns, cell->columnID + 1);
    }
  if (!first) return std::nullopt;
  // A second pass is needed because the far ends of the first row and column are known only once
  // all cells have been counted.
  const Block* lastInRow = nullptr;
  const Block* lastInColumn = nullptr;
  for (const auto& ref : board)
    if (const Block* cell = ref.get()) {
      if (cell->rowID == 0 && cell->columnID == columns - 1) lastInRow = cell;
      if (cell->columnID == 0 && cell->rowID == rows - 1) lastInColumn = cell;
    }

  DropTarget t;
  t.rows_ = rows;
  t.columns_ = columns;
  t.firstCell_ = CentreOf(*first);
  const float cellWidth = first->object().ScreenRect().w;
  // Measuring across the whole row includes the gaps between cells and spreads rounding: centres
  // at -432 and 432 with 10 columns give 864 / 9 = 96. A single column has no distance to measure,
  // so the cell's width stands in.
  t.pitch_ = (lastInRow && columns > 1) ? (CentreOf(*lastInRow).x - t.firstCell_.x) / static_cast<float>(columns - 1)
                                        : cellWidth;
  t.rowPitch_ = (lastInColumn && rows > 1) ? (t.firstCell_.y - CentreOf(*lastInColumn).y) / static_cast<float>(rows - 1)
                                           : t.pitch_;
  // Written as a negated comparison so that NaN is refused along with zero and negative values;
  // SpotOf divides by both pitches.
  if (!(t.pitch_ > 0) || !(t.rowPitch_ > 0)) return std::nullopt;

  // Canvas units per unit of the shape's own layout when it is drawn at the board's pitch.
  const float drawn = t.pitch_ / ShapeTemplate::kBlockPitch;
  const Engine::Object& root = shape.object();
  const Engine::Object* parent = root.parent();
  const float parentScale = parent ? parent->CanvasTransform().ApplyLinear({1, 0}).Length() : 1.0f;
  // The parent's scale is divided out because it applies on top of the shape's own: with drawn at
  // 0.8 under a parent scaled by 2, the shape needs 0.4.
  t.shapeScale_ = parentScale > 0 ? drawn / parentScale : 1.0f;

  const Engine::Object* firstBlock = nullptr;
  for (const ShapeBlock& b : shape.ShapeBlocks) {
    const Engine::Object* o = b.block.get();
    if (!o) continue;
    if (!firstBlock) firstBlock = o;
    // Both lists grow together and share an index, which DrawnAt relies on. Blocks whose object is
    // gone are left out of both.
    t.offsets_.push_back({b.rowID, b.columnID});
    t.drawnOffsets_.push_back(InShape(*o, root) * drawn);
  }
  if (t.offsets_.empty()) return std::nullopt;
  t.lowest_ = std::numeric_limits<float>::max();
  for (Engine::Vec2 o : t.drawnOffsets_) t.lowest_ = std::min(t.lowest_, o.y);

  // A lifted block is as large as a placed one, so nothing changes size when it lands.
  const Engine::Image* placed = first->blockImage.get();
  const float placedSize = placed ? placed->object().ScreenRect().w : t.pitch_;
  const float blockSize = firstBlock->Size().x * drawn;
  // Makes up for the gap between a block's drawn size and the placed picture: 90 units on the
  // board against 75 drawn gives 1.2.
  t.blockScale_ = blockSize > 0 ? placedSize / blockSize : 1.0f;
  return t;
}

// Rows count downwards while canvas y grows upwards, so the row difference is taken the other way
// round from the column's. Whole numbers are cell centres; 2.5 lies midway between rows 2 and 3.
DropTarget::Spot DropTarget::SpotOf(Engine::Vec2 canvas) const {
  return {(firstCell_.y - canvas.y) / rowPitch_, (canvas.x - firstCell_.x) / pitch_};
}

Engine::Vec2 DropTarget::ShapeCentreFor(Engine::Vec2 fingerScreen) const {
  const Engine::Vec2 finger = Engine::CanvasSpace::ScreenToCentred(fingerScreen);
  const float clamp = kClampX * Engine::CanvasSpace::UnitsPerWorld();
  // Subtracting lowest_ puts the centre of the lowest block, not of the shape, kLiftCells rows
  // above the finger, so tall and flat shapes clear it equally.
  return {std::clamp(finger.x, -clamp, clamp), finger.y + kLiftCells * rowPitch_ - lowest_};
}

DropTarget::Spot DropTarget::DrawnAt(Engine::Vec2 fingerScreen) const {
  const Engine::Vec2 centre = ShapeCentreFor(fingerScreen);
  // Every block gives the same origin up to rounding; their mean keeps one block from deciding alone.
  Spot sum;
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    const Spot s = SpotOf(centre + drawnOffsets_[i]);
    // Taking off the block's own offset leaves the shape's origin: a block with offset (1, 2) seen
    // at (4.2, 5.1) puts it at (3.2, 3.1).
    sum.row += s.row - static_cast<float>(offsets_[i].row);
    sum.column += s.column - static_cast<float>(offsets_[i].column);
  }
  const auto n = static_cast<float>(offsets_.size());
  return {sum.row / n, sum.column / n};
}

DropTarget::Cell DropTarget::UnderBlocks(Engine::Vec2 fingerScreen) const {
  const Spot at = DrawnAt(fingerScreen);
  return {Nearest(at.row), Nearest(at.column)};
}

std::optional<DropTarget::Cell> DropTarget::Landing(Engine::Vec2 fingerScreen, const Fits& fits,
                                                    std::optional<Cell> shown) const {
  return Choose(DrawnAt(fingerScreen), offsets_, rows_, columns_, fits, shown);
}

std::optional<DropTarget::Cell> DropTarget::Choose(Spot at, const std::vector<Cell>& offsets, int rows, int columns,
                                                   const Fits& fits, std::optional<Cell> shown) {
  // The origin itself may lie off the board while some blocks are on it, so fits must be able to
  // answer for negative and too large cells.
  const Cell under{Nearest(at.row), Nearest(at.column)};
  const bool overBoard = std::any_of(offsets.begin(), offsets.end(), [&](Cell o) {
    const int r = under.row + o.row, c = under.column + o.column;
    return r >= 0 && r < rows && c >= 0 && c < columns;
  });
  // One block over the board is enough to go on; with none there, no neighbour is tried and the
  // shape has no landing place.
  if (!overBoard) return std::nullopt;
  if (fits(under)) return under;
  std::optional<Cell> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      const Cell candidate{under.row + dr, under.column + dc};
      if ((dr == 0 && dc == 0) || !fits(candidate)) continue;
      const float r = static_cast<float>(candidate.row) - at.row, c = static_cast<float>(candidate.column) - at.column;
      const float distance = r * r + c * c;
      const bool nearer = distance < bestDistance - kTie;
      // On a tie the cell already shown wins, so the preview does not jump between equals. With
      // (2, 4) and (4, 4) both at distance 1 from (3, 4), the scan finds (2, 4) first, but a shown
      // (4, 4) replaces it; a shown cell found first is kept, since a later equal is not nearer.
      const bool tieWithShown = std::abs(distance - bestDistance) <= kTie && shown && candidate == *shown;
      if (nearer || tieWithShown) {
        best = candidate;
        bestDistance = distance;
      }
    }
  return best;
}

Engine::Vec2 DropTarget::FingerFor(Cell cell) const {
  const Engine::Vec2 target{firstCell_.x + static_cast<float>(cell.column) * pitch_,
                            firstCell_.y - static_cast<float>(cell.row) * rowPitch_};
  // Centres the first listed block on the target cell; the next line then takes back the lift that
  // ShapeCentreFor adds. front() needs a block, which For guarantees by returning nothing for an
  // empty shape.
  const Engine::Vec2 centre = target - drawnOffsets_.front();
  return Engine::CanvasSpace::CentredToScreen({centre.x, centre.y - kLiftCells * rowPitch_ + lowest_});
}

}  // namespace Project::Game
