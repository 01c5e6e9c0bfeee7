/*
 * Copies the marker's world x into the bar image's fill amount on each update.
 */
#include "game/leaderboard/rank_bar_fill.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Project::Game {

float RankBarFill::Share(float markerX) const {
  if (halfWidth <= 0) return 1;
  // With halfWidth 2, a marker at -1 gives (-1 + 2) / 4 = 0.25.
  return std::clamp((markerX + halfWidth) / (2 * halfWidth), 0.0f, 1.0f);
}

void RankBarFill::OnUpdate() {
  Engine::Image* image = bar.get();
  const Engine::Object* at = marker.get();
  if (image && at) image->fillAmount = Share(at->WorldPosition().x);
}

}  // namespace Project::Game
