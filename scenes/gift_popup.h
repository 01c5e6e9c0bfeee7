#pragma once
// GiftPopup: the scene parts of the coin reward: the gift popup panel (title, open chest, amount, the
// claim button that plays a rewarded video, a close button), the layer the coin pictures fly on, the
// flying coin itself, and the chest button that offers the gift outside the board.
//
// The player-facing texts of these parts are the constants below.
#include <string>

#include "engine/core/math_types.h"
#include "engine/core/prefab.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace Project::Game {
class ClaimCoinButton;
class PopupCoin;
}  // namespace Project::Game

namespace Scenes {

/// Builders of the gift popup, the coin flight and the claim-coin buttons.
class GiftPopup {
 public:
  static constexpr const char* kClaimLabel = "CLAIM";                  ///< the popup's claim button
  static constexpr const char* kClaimCaption = "Watch a video to get"; ///< over the amount
  static constexpr const char* kFreeLabel = "FREE";                    ///< the game bar's gift button

  /// What Build made.
  struct Parts {
    Project::Game::PopupCoin& popup;  ///< the crediting component
    Engine::Object* panel;            ///< the popup panel (null without one)
  };
  /// Adds a "PopupCoin" under screen: with withPanel, the hidden gift popup panel; always the coin
  /// flight layer (drawn over the screen) from start to the counter's coin, counting up counterText.
  static Parts Build(Engine::Object& screen, Engine::Object& counterCoin, Engine::Text& counterText, bool withPanel,
                     Engine::Vec2 start);
  /// One flying coin: the coin picture on a curve.
  static Engine::Prefab FlyingCoin();
  /// A claim-coin button: a gold circle (or pill, with a label) holding the chest, closed while the
  /// gift counts down and open and rocking while it is due.
  static Project::Game::ClaimCoinButton& ChestButton(Engine::Object& parent, const std::string& name,
                                                      Engine::Vec2 size, Engine::Vec2 at, const char* label = nullptr);
};

}  // namespace Scenes
