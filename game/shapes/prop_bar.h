#pragma once
// PropBar: the look of the gameplay screen's two prop buttons, kept in step with the game: the caption
// under each title says what the prop does, or why it cannot be used now (nothing fits, too few coins,
// the rotate prop is on); a button that cannot be used is dimmed, a price the player cannot pay shows
// in red, and the rotate button lights up while its prop is on.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/palette.h"

namespace Project::Game {

/// The prop buttons' captions, dimming and price colours.
class PropBar : public Engine::Component {
 public:
  /// How one prop button should look.
  struct Look {
    std::string caption;     ///< the line under the title
    bool dimmed = false;     ///< the button cannot be pressed now
    bool priceShort = false; ///< the balance is below the price
    bool on = false;         ///< the prop is switched on
    friend bool operator==(const Look&, const Look&) = default;
  };

  /// Alpha of a dimmed button.
  static constexpr float kDimmedAlpha = 0.45f;
  static constexpr Engine::Color kOffFace = Palette::kIndigo;     ///< rotate button at rest
  static constexpr Engine::Color kOnFace = Palette::kEmerald;     ///< rotate button while on
  static constexpr Engine::Color kPrice = Palette::kGold;         ///< a price the player can pay
  static constexpr Engine::Color kPriceShort = Palette::kAlert;   ///< a price out of reach

  Engine::Ref<Engine::Button> rotateButton;       ///< the rotate prop's button
  Engine::Ref<Engine::Button> changeButton;       ///< the shape-change prop's button
  Engine::Ref<Engine::Image> rotateFace;          ///< the rotate button's face, lit while on
  Engine::Ref<Engine::Text> rotateCaption;        ///< the line under "ROTATE"
  Engine::Ref<Engine::Text> changeCaption;        ///< the line under "NEW SHAPES"
  Engine::Ref<Engine::Text> rotatePrice;          ///< the rotate price
  Engine::Ref<Engine::Text> changePrice;          ///< the shape-change price
  Engine::Ref<Engine::CanvasGroup> rotateGroup;   ///< fades the whole rotate button
  Engine::Ref<Engine::CanvasGroup> changeGroup;   ///< fades the whole shape-change button

  /// The rotate button's look for its state (turned: the tray's turned shapes not placed yet).
  static Look RotateLook(bool interactable, bool on, std::int32_t coins, int turned = 0);
  /// The shape-change button's look for its state (rotating: the rotate prop is on).
  static Look ChangeLook(bool interactable, bool rotating, std::int32_t coins);

  /// Follows the props and the balance.
  void OnUpdate() override;

 private:
  void Apply(const Look& look, Engine::Text* caption, Engine::Text* price, Engine::CanvasGroup* group);

  Look shownRotate_{"?"};
  Look shownChange_{"?"};
};

}  // namespace Project::Game
