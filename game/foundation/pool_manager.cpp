/*
 * Finding an object does not reserve it: until it is activated, the next search returns it again.
 */
#include "game/foundation/pool_manager.h"

namespace Project::Game {

Engine::Object* PoolManager::FirstInactive() const {
  for (const auto& piece : poolList)
    if (Engine::Object* o = piece.get(); o && !o->activeInHierarchy()) return o;
  return nullptr;
}

}  // namespace Project::Game
