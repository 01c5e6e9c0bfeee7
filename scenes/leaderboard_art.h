#pragma once
// LeaderboardArt: the leaderboard's pictures: gold, silver and bronze medals for the first three
// places, the eleven rank badges, from a plain wooden-brown shield to a jewelled crowned one, and six
// row bars in the night palette that the rows take in turn. Painted by code once.
#include <array>

namespace Engine {
struct Sprite;
}

namespace Scenes {

/// Paints and finds the leaderboard's sprites.
class LeaderboardArt {
 public:
  static constexpr int kBadges = 11;  ///< badges 0 to 10
  static constexpr int kBars = 6;     ///< row bars
  static constexpr const char* kNoSignal = "leaderboard_no_signal";  ///< signal waves struck through

  /// Paints what is not there yet.
  static void Register();
  /// The medals of places 1, 2 and 3.
  static std::array<const Engine::Sprite*, 3> Medals();
  /// The badges in table order.
  static std::array<const Engine::Sprite*, kBadges> Badges();
  /// The row bars.
  static std::array<const Engine::Sprite*, kBars> Bars();
};

}  // namespace Scenes
