#include "game/analytics/global_internet.h"

namespace Project::Game {

const std::string& GlobalInternet::EventStatusText() {
  // Only 0 and 1 are ever written; anything else reads as "no result" rather than out of the table.
  const std::int32_t result = rewardAdResult();
  if (result < 0 || result >= static_cast<std::int32_t>(eventStatus.size())) return eventStatus[2];
  return eventStatus[static_cast<std::size_t>(result)];
}

}  // namespace Project::Game
