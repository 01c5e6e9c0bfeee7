#include "game/screens/rate_manager.h"

#include <algorithm>
#include <string>

#include "game/screens/localization_manager.h"
#include "game/screens/rate_box.h"

namespace Project::Game {

void RateManager::ClickPlay() {
  playCount += 1;
  if (Engine::Text* label = playCountText.get())
    label->text = LocalizationManager::Localized("txt-rate-play-count", "Games played: {0}", std::to_string(playCount));
  // A count below 1 would divide by nothing; it reads as 1, so every press offers the box.
  const std::int32_t every = std::max<std::int32_t>(1, countToRate);
  if (playCount % every == 0 && !rateOff)
    if (RateBox* box = rateBox.get()) box->Show();
}

}  // namespace Project::Game
