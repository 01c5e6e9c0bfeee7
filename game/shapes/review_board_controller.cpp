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
  Engine::Tweens::Kill(*panel);  // the panel may still be growing in, which would undo the hiding
  panel->localScale = {0, 0, 0};
  if (Engine::Image* dim = backdrop.get()) {
    Engine::Tweens::Kill(dim->object(), true);  // a fade still running would bring the dim back
    dim_ = dim->color.a;
    dim->color.a = 0;
  }
}

void ReviewBoardController::OnPointerUp(Engine::PointerEventData&) {
  Engine::Object* panel = gameOver.get();
  if (!panel) return;
  Engine::Tweens::Kill(*panel);
  panel->localScale = {1, 1, 1};
  if (Engine::Image* dim = backdrop.get()) {
    Engine::Tweens::Kill(dim->object());
    dim->color.a = dim_;
  }
  gameOver = {};
}

}  // namespace Project::Game
