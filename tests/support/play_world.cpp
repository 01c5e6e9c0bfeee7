/*
 * Gives a test a started game scene and the means to arrange and play it. The managers are looked
 * up anew on each access instead of being stored, and Put and the pointer helpers run frames
 * before they return, so the scene has had time to react. Hold, DragTo and Release share finger_,
 * the pointer's last position, so a drag begins with Hold, may go on with DragTo and ends with
 * Release at that spot.
 */
#include "tests/support/play_world.h"

#include "engine/render/sprite_library.h"
#include "engine/ui/event_system.h"
#include "game/foundation/pool_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/place_command.h"
#include "game/shapes/block_art.h"

namespace TestSupport {
using namespace Project::Game;

PlayWorld::PlayWorld(unsigned long long seed) : game(seed) {
  // The mode a test sets is the one it plays, as a mode picked in the menu is.
  GameController::modeChosenInMenu() = true;
  game.Load("MainScene");
  game.Seconds(1.0);
}

// The mode is static and outlives this world, so it is put back for the next test.
PlayWorld::~PlayWorld() { GameController::gameMode() = GameMode::CLASSIC; }

GamePlay& PlayWorld::play() const { return GamePlay::Checked(); }
BlockShapeSpawner& PlayWorld::spawner() const { return *BlockShapeSpawner::FindExisting(); }
ScoreManager& PlayWorld::score() const { return *ScoreManager::FindExisting(); }
Block& PlayWorld::Cell(int row, int column) const { return *play().CellAt(row, column); }

void PlayWorld::Fill(int row, int column) const {
  Cell(row, column).SetBlockImage(Engine::SpriteLibrary::Find(BlockArt::kRuby), 99);
}

ShapeInfo& PlayWorld::Put(int slot, int id) {
  for (ShapeInfo* s : spawner().TrayShapes()) s->object().Destroy();
  // A frame passes between removing the old shapes and making the new one, which then gets 0.4 s
  // to settle.
  game.rt.StepFrames(1);
  spawner().CreateShapeWithID(spawner().ShapeContainers[static_cast<std::size_t>(slot)].get(), id, slot);
  game.Seconds(0.4);
  return *spawner().ShapeInSlot(slot);
}

nlohmann::json PlayWorld::Place(int slot, int row, int column) {
  return PlaceCommand::Place({{"slot", slot}, {"row", row}, {"col", column}});
}

void PlayWorld::Hold(int slot, int row, int column) {
  Engine::EventSystem& events = *Engine::EventSystem::Current();
  ShapeInfo& shape = *spawner().ShapeInSlot(slot);
  const Engine::Rect box = shape.object().ScreenRect();
  finger_ = {box.x + box.w / 2, box.y + box.h / 2};
  events.PointerDown(finger_);
  game.rt.StepFrames(1);
  DragTo(finger_ + Engine::Vec2{0, -30});
  // The target is worked out only after the press and the short lift, from the shape as it then
  // stands.
  DragTo(PlaceCommand::FingerFor(shape, Cell(row, column)));
}

void PlayWorld::DragTo(Engine::Vec2 screen) {
  Engine::EventSystem& events = *Engine::EventSystem::Current();
  // A few steps at the spot, so the shape settles there and the probe follows it.
  for (int i = 0; i < 4; ++i) {
    events.PointerMove(screen);
    game.rt.StepFrames(1);
  }
  finger_ = screen;
}

void PlayWorld::Release() {
  Engine::EventSystem::Current()->PointerUp(finger_);
  game.rt.StepFrames(1);
}

int PlayWorld::PiecesInFlight() const {
  int n = 0;
  for (const auto& piece : PoolManager::Checked().poolList)
    if (piece && piece->activeSelf()) ++n;
  return n;
}

}  // namespace TestSupport
