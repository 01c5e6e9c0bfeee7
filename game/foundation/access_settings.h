#pragma once
// AccessSettings: the player's choices for playing without relying on colour, motion or small text,
// kept in the preference store: marks on every block colour, reduced motion (short fades instead of
// shakes, bursts, sweeps and flights) and the text size (100, 125 or 150 %). All are off (100 %) by
// default. A stored value the game does not know reads as the default, with a log line.
#include <array>

namespace Project::Game {

/// Reads, stores and applies the access settings.
class AccessSettings {
 public:
  static constexpr std::array<int, 3> kTextSizes{100, 125, 150};  ///< the text sizes offered, percent
  static constexpr float kFadeSeconds = 0.25f;  ///< how long a fade that stands in for a motion lasts

  /// Blocks carry their colour's mark.
  static bool Marks();
  /// Stores the marks setting and repaints the block pictures (every block on screen follows).
  static void SetMarks(bool on);
  /// Motion is replaced by short fades.
  static bool ReducedMotion();
  /// Stores the reduced-motion setting.
  static void SetReducedMotion(bool on);
  /// The text size in percent, one of kTextSizes.
  static int TextPercent();
  /// Stores the text size (one of kTextSizes; another value is refused) and applies it.
  static void SetTextPercent(int percent);
  /// The size after this one, round the list (what the settings' button steps to).
  static int NextTextPercent(int percent);
  /// Gives the current runtime's texts the stored size (every scene calls it as it is built).
  static void ApplyTextSize();
};

}  // namespace Project::Game
