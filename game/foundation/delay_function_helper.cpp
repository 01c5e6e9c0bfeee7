/*
 * Turns each delayed action into a coroutine that waits and then calls it.
 */
#include "game/foundation/delay_function_helper.h"

#include "engine/core/routine.h"

namespace Project::Game {
namespace {
// The parameters are taken by value because the coroutine outlives the call that started it.
Engine::Routine RunAfter(std::function<void()> action, float delayTime) {
  co_await Engine::WaitForSeconds{delayTime};
  if (action) action();
}
}  // namespace

void DelayFunctionHelper::delayFunction(std::function<void()> action, float delayTime) {
  StartRoutine(RunAfter(std::move(action), delayTime));
}

void DelayFunctionHelper::Stop() { StopAllRoutines(); }

}  // namespace Project::Game
