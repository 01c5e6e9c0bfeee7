#pragma once
// ChestArt: the gold chest of the gift buttons and the gift popup, closed and open (lid up, coins
// glowing inside), and the soft shine that sweeps over it. Painted by code in the gold kept for rewards.

namespace Engine {
struct Sprite;
}

namespace Scenes {

/// Paints and finds the chest pictures.
class ChestArt {
 public:
  static constexpr const char* kClosed = "chest_closed";  ///< the chest shut: the gift is not due yet
  static constexpr const char* kOpen = "chest_open";      ///< the lid up and coins inside: the gift is due
  static constexpr const char* kShine = "chest_shine";    ///< a slanted soft band of light
  static constexpr const char* kRays = "chest_rays";      ///< a gold glow with rays behind the popup's chest
  static constexpr int kSize = 192;                       ///< side of the chest pictures, pixels

  /// Paints the sprites that are not there yet.
  static void Register();
  /// The sprite of that name, painted first if needed.
  static const Engine::Sprite* Find(const char* name);
};

}  // namespace Scenes
