#pragma once
// NewRecordReference: points at the elements of the new-record popup that the theme dresses; on its first frame it hands
// itself to the theme manager once. It owns nothing: the screen owns the elements.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The theme's view of the new-record popup.
class NewRecordReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> title;  ///< label of the new-record popup
  Engine::Ref<Engine::Image> backGround;  ///< picture of the new-record popup
  Engine::Ref<Engine::Image> closeButton;  ///< picture of the new-record popup

  /// Asks the theme manager to dress the elements (AddNewRecordPopupTheme).
  void OnStart() override;
};

}  // namespace Project::Game
