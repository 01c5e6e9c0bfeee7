#include "game/shapes/review_board_controller.h"

#include "engine/core/tweens.h"
#include "game/shapes/game_over.h"

namespace Project::Game {

void ReviewBoardController::OnPointerDown(Engine::PointerEventData& data) {
  if (gameOver || !data.pointerEnter) return;
  GameOver* screen = GameOver::FindExisting();
  Engine::Object* panel = screen ? screen->gameOver.get() : nullptr;
  if (!panel) return;
  gameOver = panel;
  panel->localScale = {0, 0, 0};
}

void ReviewBoardController::OnPointerUp(Engine::PointerEventData&) {
  Engine::Object* panel = gameOver.get();
  if (!panel) return;
  Engine::Tweens::Kill(*panel);
  panel->localScale = {1, 1, 1};
  gameOver = {};
}

}  // namespace Project::Game
