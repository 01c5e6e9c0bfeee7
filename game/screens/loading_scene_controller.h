#pragma once
// LoadingSceneController: a loading screen that shows the logo growing a little past full size and
// settling for 2 s, then opens the menu.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Image;
}

namespace Project::Game {

/// The logo loading screen.
class LoadingSceneController : public Engine::Component {
 public:
  /// Seconds the logo animation lasts.
  static constexpr float kSeconds = 2;
  Engine::Ref<Engine::Image> logoImage;  ///< the logo

  /// Starts the animation; the menu loads when it ends.
  void OnStart() override;
};

}  // namespace Project::Game
