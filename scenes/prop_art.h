#pragma once
// PropArt: the pictures of the props, painted by code once: the erase marker's price badge in its two
// looks (gold when the player can pay, grey when not).
namespace Scenes {

/// Paints and names the prop sprites.
class PropArt {
 public:
  static constexpr const char* kBadgeAffordable = "prop_badge_affordable";  ///< gold capsule
  static constexpr const char* kBadgeShort = "prop_badge_short";            ///< grey capsule

  /// Paints the sprites that are not there yet.
  static void Register();
};

}  // namespace Scenes
