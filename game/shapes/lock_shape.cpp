/*
 * Records whether the holder has a child; an unset holder counts as empty.
 */
#include "game/shapes/lock_shape.h"

namespace Project::Game {

void LockShape::CheckChild() {
  Engine::Object* holder = _transform.get();
  filled = holder && holder->ChildCount() > 0;
}

}  // namespace Project::Game
