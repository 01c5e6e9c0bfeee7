/*
 * Hands the delay to the engine's Destroy, so no timer is kept here.
 */
#include "game/foundation/auto_destroy.h"

#include "engine/core/object.h"

namespace Project::Game {

void AutoDestroy::OnStart() { object().Destroy(kLifetime); }

}  // namespace Project::Game
