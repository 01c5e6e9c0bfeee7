#include "game/shapes/erase_block_controller.h"

#include <string>

#include "engine/core/log.h"
#include "game/shapes/rotate_shape_controller.h"

namespace Project::Game {

Engine::Object* EraseBlockController::Marker(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= eraseImage.size()) return nullptr;
  Engine::Image* image = eraseImage[static_cast<std::size_t>(index)].get();
  return image ? &image->object() : nullptr;
}

void EraseBlockController::NoMoveShape(int index) {
  if (RotateShapeController::Instance()->rotatedMode) return;
  ActiveButton(index, true);
}

void EraseBlockController::ActiveButton(int index, bool active) {
  if (Engine::Object* marker = Marker(index)) marker->SetActive(active);
}

void EraseBlockController::AllEraseImageCheck(bool active) {
  for (std::size_t i = 0; i < eraseImage.size(); ++i)
    if (Engine::Object* marker = Marker(static_cast<int>(i)); marker && marker->activeSelf()) marker->SetActive(active);
}

std::vector<Engine::Object*> EraseBlockController::GetTransformButton() const {
  std::vector<Engine::Object*> out;
  for (std::size_t i = 0; i < eraseImage.size(); ++i)
    if (Engine::Object* marker = Marker(static_cast<int>(i))) out.push_back(marker);
  return out;
}

void EraseBlockController::DestructShape(int index) {
  Engine::LogInfo("Erase prop: erasing the shape of slot " + std::to_string(index) + " is not available yet");
}

}  // namespace Project::Game
