#include "game/foundation/reference_helper.h"

#include <algorithm>

#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {

void ReferenceHelper::OnStart() { SetCountResetTime(); }

void ReferenceHelper::SetCountResetTime() {
  countResetGame = Engine::Prefs::Current().GetInt(PrefKeys::ResetTime, PrefKeys::ResetTimeDefault);
}

std::int32_t ReferenceHelper::CheckNewRankIndex(std::int32_t Score, std::int32_t index) const {
  const auto last = static_cast<std::int32_t>(newRankScore.size()) - 1;
  // A negative index would read before the table; the search then simply starts at the first rank.
  for (std::int32_t i = std::max(index, 0); i <= last; ++i)
    if (newRankScore[static_cast<std::size_t>(i)] > Score) return i - 1;
  return index;
}

Engine::Routine ReferenceHelper::DelayCallFunc(float time, std::function<void()> func) {
  co_await Engine::WaitForSeconds{time};
  if (func) func();
}

}  // namespace Project::Game
