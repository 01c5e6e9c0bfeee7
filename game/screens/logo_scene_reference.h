#pragma once
// LogoSceneReference: points at the elements of the logo scene that the theme dresses; on its first frame it hands
// itself to the theme manager once. It owns nothing: the screen owns the elements.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace Project::Game {

/// The theme's view of the logo scene.
class LogoSceneReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> backGround;  ///< picture of the logo scene
  Engine::Ref<Engine::Image> logoTitle;  ///< picture of the logo scene

  /// Asks the theme manager to dress the elements (AddLogoTheme).
  void OnStart() override;
};

}  // namespace Project::Game
