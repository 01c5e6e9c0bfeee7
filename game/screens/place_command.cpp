#include "game/screens/place_command.h"

#include <cmath>
#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/core/canvas_space.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "game/board/block.h"
#include "game/board/drop_target.h"
#include "game/board/game_play.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
using Json = nlohmann::json;

constexpr int kRestFrames = 180;     // longest wait for a slot's shape to come to rest
constexpr int kScoreFrames = 90;     // longest wait for the move to be scored (it takes 0.5 s with lines)
constexpr int kDragSteps = 8;        // moves from the press to the target

Json Error(const std::string& message) { return {{"ok", false}, {"error", message}}; }

bool WholeNumber(const Json& r, const char* key, int low, int high, int& out) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_number_integer()) return false;
  const long long v = it->get<long long>();
  if (v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

void Frames(int n) {
  if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->StepFrames(n);
}

// The slot's shape once it has slid in. Frames pass only while a shape is on its way: sliding into its
// slot, or due because the whole tray is empty; otherwise the answer comes at once.
// None when the tray went with its game meanwhile.
ShapeInfo* ShapeAtRest(const Engine::Ref<BlockShapeSpawner>& spawner, int slot) {
  for (int i = 0; i <= kRestFrames; ++i) {
    if (!spawner) return nullptr;
    ShapeInfo* shape = spawner->ShapeInSlot(slot);
    const bool onItsWay = shape ? !(shape->object().localPosition == Engine::Vec3{0, 0, 0}) : spawner->TrayShapes().empty();
    if (!onItsWay) return shape;
    if (i < kRestFrames) Frames(1);
  }
  return nullptr;
}

Engine::Vec2 Centre(const Engine::Object& o) {
  const Engine::Rect box = o.ScreenRect();
  return {box.x + box.w / 2, box.y + box.h / 2};
}

Json Answer(bool placed, const GamePlay::MoveResult& move, const std::string& reason = "") {
  Json a = {{"ok", true}, {"placed", placed}, {"points", placed ? move.points : 0}, {"lines", placed ? move.lines : 0},
            {"frame", Engine::Time::frameCount()}};
  if (!reason.empty()) a["reason"] = reason;
  return a;
}
}  // namespace

Engine::Vec2 PlaceCommand::FingerFor(const ShapeInfo& lifted, const Block& cell) {
  const GamePlay* play = GamePlay::FindExisting();
  const auto target = play ? DropTarget::For(lifted, play->blockGrid) : std::nullopt;
  if (!target) return Centre(cell.object());
  return target->FingerFor({cell.rowID, cell.columnID});
}

Json PlaceCommand::Place(const Json& r) {
  int slot = 0, row = 0, col = 0;
  if (!WholeNumber(r, "slot", 0, BlockShapeSpawner::kSlotCount - 1, slot)) return Error("'slot' must be 0, 1 or 2");
  if (!WholeNumber(r, "row", 0, 1000, row) || !WholeNumber(r, "col", 0, 1000, col))
    return Error("'row' and 'col' must be whole numbers of a board cell");
  Engine::EventSystem* events = Engine::EventSystem::Current();
  GamePlay* play = GamePlay::FindExisting();
  BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  if (!events || !play || !spawner) return Error("no game is being played");
  Block* cell = play->CellAt(row, col);
  if (!cell) return Error("no board cell at row " + std::to_string(row) + ", column " + std::to_string(col));
  // Every frame the move takes may replace the game (a scene load asked for just before, such as a house
  // advert's "play" button): the game and the cell are held weakly and looked at again after frames.
  const Engine::Ref<GamePlay> game(play);
  const Engine::Ref<Block> targetCell(cell);
  ShapeInfo* shape = ShapeAtRest(Engine::Ref<BlockShapeSpawner>(spawner), slot);
  if (!game || !targetCell) return Error("the game ended during the move");
  if (!shape) return Answer(false, play->lastMove, "slot " + std::to_string(slot) + " holds no shape");
  Engine::Ref<ShapeInfo> held(shape);
  const Engine::Vec2 press = Centre(shape->object());
  if (!shape->imageTransform || !shape->imageTransform->raycastTarget || events->Raycast(press) != &shape->object())
    return Answer(false, play->lastMove, "the shape cannot be touched");

  const std::uint64_t scoredBefore = play->lastMove.moves;
  events->PointerDown(press);
  Frames(1);
  // A first step past the drag threshold lifts a shape that waits for a hold, too.
  Engine::Vec2 finger = press + Engine::Vec2{0, -2 * Engine::EventSystem::kDragThreshold};
  events->PointerMove(finger);
  Frames(1);
  const Engine::Vec2 target = held && targetCell ? FingerFor(*held, *targetCell) : finger;
  const Engine::Vec2 from = finger;
  for (int i = 1; i <= kDragSteps; ++i) {
    events->PointerMove(from + (target - from) * (static_cast<float>(i) / kDragSteps));
    Frames(1);
  }
  events->PointerUp(target);
  Frames(1);

  if (!game) return Error("the game ended during the move");
  if (held) return Answer(false, play->lastMove, "the shape does not fit there");
  for (int i = 0; i < kScoreFrames && play->lastMove.moves == scoredBefore; ++i) {
    Frames(1);
    play = GamePlay::FindExisting();
    if (!play) return Error("the game ended during the move");
  }
  // The shape can leave its slot without being put down (a turned shape given back by the rotate prop).
  if (play->lastMove.moves == scoredBefore) return Answer(false, play->lastMove, "the shape was not put down");
  return Answer(true, play->lastMove);
}

void PlaceCommand::Register() { Engine::AutomationDriver::AddCommand("place", &PlaceCommand::Place); }

}  // namespace Project::Game
