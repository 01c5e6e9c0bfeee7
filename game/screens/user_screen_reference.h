#pragma once
// UserScreenReference: points at the elements of the profile popup that the theme dresses; on its first frame it hands
// itself to the theme manager once. It owns nothing: the screen owns the elements.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace Project::Game {

/// The theme's view of the profile popup.
class UserScreenReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> backGround;  ///< picture of the profile popup
  Engine::Ref<Engine::Image> closeButton;  ///< picture of the profile popup
  Engine::Ref<Engine::Image> changeNameButton;  ///< picture of the profile popup
  Engine::Ref<Engine::Image> confirmNameButton;  ///< picture of the profile popup

  /// Asks the theme manager to dress the elements (AddUserScreenPopupTheme).
  void OnStart() override;
};

}  // namespace Project::Game
