#pragma once
// AvatarArt: the twelve player avatars, friendly animal and gadget faces on coloured discs, painted by
// code once. Each sprite is named by its avatar number ("0" to "11"), which is what travels to the
// leaderboard service.
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Scenes {

/// Paints and lists the avatars.
class AvatarArt {
 public:
  static constexpr int kCount = 12;   ///< avatars 0 to 11
  static constexpr int kSize = 160;   ///< pixels square

  /// Paints the avatars that are not there yet.
  static void Register();
  /// The avatar of a number, painted first if needed; the first avatar for a number without one.
  static const Engine::Sprite* One(int number);
  /// The avatars in number order (painted first if needed).
  static std::vector<const Engine::Sprite*> All();
};

}  // namespace Scenes
