/*
 * Plays the board from the keyboard by imitating a finger: keys become pointer down, move and up
 * events, so the drag code handles them like touch. Pick presses on a tray shape and works out how
 * far its first block may travel, Move shifts that block's target cell and Follow sends the
 * pointer there. Place and Return both end in Release. The state runs from idle to held to
 * releasing, and OnUpdate returns it to idle once the event system reports the pointer up.
 */
#include "game/board/keyboard_play.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/board/block.h"
#include "game/board/game_play.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
// Both tables are indexed by slot and must keep the same length, since OnUpdate uses one index for
// the two.
constexpr std::array<const char*, 3> kSlotKeys{"1", "2", "3"};
constexpr std::array<const char*, 3> kPadKeys{"keypad 1", "keypad 2", "keypad 3"};

Engine::Vec2 Centre(const Engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Skips shapes without blocks, which Pick depends on when it takes the front block. An invalid
// slot or an empty container gives null.
ShapeInfo* ShapeInSlot(int slot) {
  const BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  if (!spawner || slot < 0 || slot >= static_cast<int>(spawner->ShapeContainers.size())) return nullptr;
  const Engine::Object* container = spawner->ShapeContainers[static_cast<std::size_t>(slot)].get();
  if (!container) return nullptr;
  for (ShapeInfo* shape : container->GetComponentsInChildren<ShapeInfo>())
    if (!shape->ShapeBlocks.empty()) return shape;
  return nullptr;
}
}  // namespace

GamePlay* KeyboardPlay::Play() const { return object().GetComponent<GamePlay>(); }

void KeyboardPlay::OnUpdate() {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  if (!events) return;
  if (held_) {
    // The release has been handled, or the shape went away without one (the game was lost).
    if (releasing_ && !events->IsPointerDown()) held_ = releasing_ = false;
    GamePlay* play = Play();
    // If the drag loses its shape while a key hold is active, the pointer is still down; releasing
    // it here keeps it from staying pressed.
    if (held_ && !releasing_ && (!play || !play->currentShape)) Release(finger_);
  }
  // Not an else branch: when the release finished just above, a slot key pressed in this same
  // frame can already pick the next shape.
  if (!held_) {
    for (int slot = 0; slot < static_cast<int>(kSlotKeys.size()); ++slot)
      if (Engine::Input::GetKeyDown(kSlotKeys[static_cast<std::size_t>(slot)]) ||
          Engine::Input::GetKeyDown(kPadKeys[static_cast<std::size_t>(slot)])) {
        Pick(slot);
        return;
      }
    return;
  }
  if (releasing_) return;
  // One action per frame, in this order: escape wins over enter, and enter over the arrows.
  if (Engine::Input::GetKeyDown("escape")) Return();
  else if (Engine::Input::GetKeyDown("return") || Engine::Input::GetKeyDown("keypad enter")) Place();
  else if (Engine::Input::GetKeyDown("up")) Move(-1, 0);
  else if (Engine::Input::GetKeyDown("down")) Move(1, 0);
  else if (Engine::Input::GetKeyDown("left")) Move(0, -1);
  else if (Engine::Input::GetKeyDown("right")) Move(0, 1);
}

bool KeyboardPlay::Pick(int slot) {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  GamePlay* play = Play();
  ShapeInfo* shape = ShapeInSlot(slot);
  // A pointer already down or a shape already in play means a real drag is under way, and a second
  // press would interfere with it.
  if (held_ || !events || !play || !shape || events->IsPointerDown() || play->currentShape || !play->TakesMoves())
    return false;
  const Engine::Vec2 at = Centre(shape->object().ScreenRect());
  // Only what a tap would reach: not under a popup, not while the tray is shut.
  if (events->Raycast(at) != &shape->object()) return false;
  // The last block supplies the board size, which assumes the grid ends with the bottom right
  // cell: row 9, column 9 gives 10 x 10.
  const Block* last = play->blockGrid.empty() ? nullptr : play->blockGrid.back().get();
  if (!last) return false;
  rows_ = last->rowID + 1;
  columns_ = last->columnID + 1;
  const ShapeBlock& first = shape->ShapeBlocks.front();
  // Extents are measured from the first block and start at 0, so they include that block itself.
  // The top and left values can't be positive, nor the bottom and right ones negative.
  int top = 0, bottom = 0, left = 0, right = 0;
  for (const ShapeBlock& b : shape->ShapeBlocks) {
    top = std::min(top, b.rowID - first.rowID);
    bottom = std::max(bottom, b.rowID - first.rowID);
    left = std::min(left, b.columnID - first.columnID);
    right = std::max(right, b.columnID - first.columnID);
  }
  rowLead_ = -top;
  columnLead_ = -left;
  rowSpan_ = bottom;
  columnSpan_ = right;
  // It starts over the middle of the board.
  cursor_ = {rowLead_ + (rows_ - 1 - rowSpan_ - rowLead_) / 2, columnLead_ + (columns_ - 1 - columnSpan_ - columnLead_) / 2};
  rest_ = finger_ = at;
  held_ = true;
  releasing_ = false;
  shape_ = shape;
  // The press must precede Follow, whose move would otherwise not belong to a drag. Follow also
  // needs shape_ and cursor_, so they are set before it.
  events->PointerDown(at);
  Follow();
  Engine::LogInfo("keyboard: slot " + std::to_string(slot + 1) + " held at row " + std::to_string(cursor_.row) +
                  ", column " + std::to_string(cursor_.column));
  return true;
}

void KeyboardPlay::Move(int rows, int columns) {
  if (!held_ || releasing_) return;
  // Stops at the edge where the whole shape still fits. The inner max covers a shape taller than
  // the board: std::clamp is undefined when its upper bound is below the lower one.
  cursor_.row = std::clamp(cursor_.row + rows, rowLead_, std::max(rowLead_, rows_ - 1 - rowSpan_));
  cursor_.column = std::clamp(cursor_.column + columns, columnLead_, std::max(columnLead_, columns_ - 1 - columnSpan_));
  Follow();
}

void KeyboardPlay::Follow() {
  GamePlay* play = Play();
  Engine::EventSystem* events = Engine::EventSystem::Current();
  const ShapeInfo* shape = shape_.get();
  if (!events || !play || !shape) return;
  // The drag measures the same geometry once the shape is lifted: it depends on the board and the
  // shape's blocks only.
  if (const auto target = DropTarget::For(*shape, play->blockGrid)) {
    finger_ = target->FingerFor(cursor_);
    events->PointerMove(finger_);
  }
}

bool KeyboardPlay::Place() {
  GamePlay* play = Play();
  if (!held_ || releasing_ || !play) return false;
  // The drag, not the cursor, decides whether the shape can land. With no block hit the shape
  // stays held, so the player can move on and try again.
  if (!play->hittingBlock) {
    Engine::LogInfo("keyboard: nothing lands at row " + std::to_string(cursor_.row) + ", column " +
                    std::to_string(cursor_.column) + ": still held");
    return false;
  }
  Engine::LogInfo("keyboard: placed at row " + std::to_string(cursor_.row) + ", column " + std::to_string(cursor_.column));
  // Releases where the last move went, so the drop happens on the cell that was just tested.
  Release(finger_);
  return true;
}

void KeyboardPlay::Return() {
  if (!held_ || releasing_) return;
  // Back over its slot first: a release there never places it.
  if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->PointerMove(rest_);
  Engine::LogInfo("keyboard: shape taken back to its slot");
  Release(rest_);
}

// held_ stays true here; OnUpdate clears it when the pointer is up. The releasing flag is raised
// before the event is sent, so Move, Place and Return refuse to act from that moment.
void KeyboardPlay::Release(Engine::Vec2 at) {
  finger_ = at;
  releasing_ = true;
  if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->PointerUp(at);
}

}  // namespace Project::Game
