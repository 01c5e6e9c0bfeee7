/*
 * Builds the one shared context when Current() is first called.
 */
#include "game/foundation/game_context.h"

namespace Project::Game {

GameContext& GameContext::Current() {
  static GameContext context;
  return context;
}

}  // namespace Project::Game
