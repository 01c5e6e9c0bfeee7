#include "game/rules/rules_game.h"

#include <algorithm>

namespace Project::Game::Rules {

// The forced slot's fit test, on the game's own compiled shapes.
class RulesGame::Fit final : public ShapeFit {
 public:
  explicit Fit(const RulesGame& game) : game_(game) {}
  bool FitsAnywhere(const ShapeRecord& shape) const override {
    const BoardGrid::Plan* plan = game_.PlanOf(shape.ShapeID);
    return plan && game_.board_.FitAnchors(*plan) != 0;
  }

 private:
  const RulesGame& game_;
};

RulesGame::RulesGame(const ShapeSet& set, GameMode mode, RandomSource& random)
    : set_(set), mode_(&ModeTable::Of(mode)), random_(random), draw_(set, mode) {
  std::int32_t maxId = -1;
  for (const ShapeRecord& s : set.Shapes()) maxId = std::max(maxId, s.ShapeID);
  indexOfId_.assign(static_cast<std::size_t>(maxId + 1), -1);
  plans_.reserve(set.Shapes().size());
  for (const ShapeRecord& s : set.Shapes()) {
    indexOfId_[static_cast<std::size_t>(s.ShapeID)] = static_cast<int>(plans_.size());
    plans_.push_back(board_.Compile(s.geometry));
  }
}

const BoardGrid::Plan* RulesGame::PlanOf(std::int32_t id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= indexOfId_.size()) return nullptr;
  const int index = indexOfId_[static_cast<std::size_t>(id)];
  return index < 0 ? nullptr : &plans_[static_cast<std::size_t>(index)];
}

void RulesGame::Start() {
  board_.SetOccupied(0);
  tray_ = {-1, -1, -1};
  score_ = 0;
  moves_ = 0;
  over_ = false;
  draw_.Restart();
  draw_.CreateShapeBlockProbabilityList(random_);
  Refill();
  TestTray();
}

bool RulesGame::Refill() {
  const Fit fit(*this);
  if (mode_->refillsEachSlot) return draw_.RefillEmptySlots(tray_, random_, fit);
  if (tray_[0] >= 0 || tray_[1] >= 0 || tray_[2] >= 0) return false;
  draw_.FillTray(tray_, random_, fit);
  return true;
}

void RulesGame::TestTray() {
  bool any = false, held = false;
  for (std::size_t i = 0; i < tray_.size(); ++i) {
    const BoardGrid::Plan* plan = PlanOf(tray_[i]);
    trayPlans_[i] = plan;
    anchors_[i] = plan ? board_.FitAnchors(*plan) : Bits{0};
    any = any || anchors_[i] != 0;
    held = held || tray_[i] >= 0;
  }
  // An empty tray is not a lost game: it is waiting for its shapes.
  over_ = held && !any;
}

RulesGame::Outcome RulesGame::Play(int slot, int anchor) {
  Outcome out;
  // The last game-over test left every slot's fitting anchors: a move is legal when it is one of them.
  if (over_ || slot < 0 || slot >= TrayDraw::kSlotCount || anchor < 0 || anchor >= board_.CellCount()) return out;
  const auto s = static_cast<std::size_t>(slot);
  if (!((anchors_[s] >> anchor) & 1)) return out;
  const BoardGrid::Plan& plan = *trayPlans_[s];
  board_.SetOccupied(board_.Occupied() | board_.Footprint(plan, anchor));
  out.placed = true;
  out.shapeId = tray_[s];
  out.blocks = plan.cells;
  out.lines = board_.FullLinesThrough(plan, anchor);
  if (out.lines.count) board_.Clear(out.lines);
  // A shape with no blocks scores nothing and leaves the score, and so the shape list, alone.
  if (out.lines.count > 0 || out.blocks > 0) {
    out.points = ScoreTable::PointsFor(out.lines.count, out.blocks);
    score_ += out.points;
    draw_.CheckNewShapeModule(score_, true, random_);
  }
  tray_[s] = -1;
  out.refilled = Refill();
  TestTray();
  out.over = over_;
  ++moves_;
  return out;
}

void RulesGame::SetTray(const Tray& tray) {
  tray_ = tray;
  TestTray();
}

void RulesGame::SetBoard(Bits occupied) {
  board_.SetOccupied(occupied);
  TestTray();
}

void RulesGame::Resume(Bits occupied, const Tray& tray, std::int64_t score, const std::string& listName) {
  board_.SetOccupied(occupied);
  tray_ = tray;
  score_ = score;
  moves_ = 0;
  draw_.Restart();
  // A game restored with its score moved to that score's list; a new one keeps the mode's first list.
  if (!draw_.ActiveList() || draw_.ActiveList()->name != listName) draw_.CheckNewShapeModule(score_, false, random_);
  draw_.CreateShapeBlockProbabilityList(random_);
  Refill();
  TestTray();
}

void RulesGame::ClearCells(Bits cells, std::int32_t points, bool refill) {
  board_.SetOccupied(board_.Occupied() & ~cells);
  if (points > 0) {
    score_ += points;
    draw_.CheckNewShapeModule(score_, true, random_);
  }
  if (refill) Refill();
  TestTray();
}

void RulesGame::SetSlot(int slot, std::int32_t id) {
  if (slot < 0 || slot >= TrayDraw::kSlotCount) return;
  tray_[static_cast<std::size_t>(slot)] = id;
  TestTray();
}

}  // namespace Project::Game::Rules
