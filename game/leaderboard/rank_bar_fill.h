#pragma once
// RankBarFill: draws the profile's rank bar from its fill marker. The marker slides between the bar's
// ends (world x -halfWidth for an empty bar, +halfWidth for a full one); the bar's image is cut at it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

namespace Project::Game {

/// Fills a bar image up to where its marker stands.
class RankBarFill : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> bar;      ///< the filled image (horizontal fill from the left)
  Engine::Ref<Engine::Object> marker;  ///< the fill transform the profile moves
  float halfWidth = 1;                 ///< half the bar's width in world units, about world x 0

  /// The share of the bar filled for a marker at world x (0 to 1).
  float Share(float markerX) const;
  /// Cuts the bar at the marker.
  void OnUpdate() override;
};

}  // namespace Project::Game
