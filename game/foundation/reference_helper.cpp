/*
 * Loads the finished-games counter from the preferences at start, passes rank lookups to the rules
 * and builds delayed calls.
 */
#include "game/foundation/reference_helper.h"

#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {

void ReferenceHelper::OnStart() { SetCountResetTime(); }

void ReferenceHelper::SetCountResetTime() {
  countResetGame = Engine::Prefs::Current().GetInt(PrefKeys::ResetTime, PrefKeys::ResetTimeDefault);
}

std::int32_t ReferenceHelper::CheckNewRankIndex(std::int32_t Score, std::int32_t index) const {
  return Rules::RankLadders::CheckNewRankIndex(Score, index);
}

// Both parameters are taken by value, so the coroutine's frame still owns func after the wait.
Engine::Routine ReferenceHelper::DelayCallFunc(float time, std::function<void()> func) {
  co_await Engine::WaitForSeconds{time};
  if (func) func();
}

}  // namespace Project::Game
