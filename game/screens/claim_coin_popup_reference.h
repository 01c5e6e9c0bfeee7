#pragma once
// ClaimCoinPopupReference: points at the elements of the gift popup that the theme dresses; on its first frame it hands
// itself to the theme manager once. It owns nothing: the screen owns the elements.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The theme's view of the gift popup.
class ClaimCoinPopupReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> background;  ///< picture of the gift popup
  Engine::Ref<Engine::Image> claimButton;  ///< picture of the gift popup
  Engine::Ref<Engine::Image> closeButton;  ///< picture of the gift popup
  Engine::Ref<Engine::Text> titleText;  ///< label of the gift popup
  Engine::Ref<Engine::Text> claimText;  ///< label of the gift popup

  /// Asks the theme manager to dress the elements (AddClaimCoinPopupTheme).
  void OnStart() override;
};

}  // namespace Project::Game
