#pragma once
// TutorialArt: the tutorial's pictures, painted by code once (a pointing hand and the glowing mark of a
// target cell), and the templates built from them: the finger that glides or pulses, the target mark.
#include "engine/core/prefab.h"

namespace Scenes {

/// Paints the tutorial sprites and builds the finger and target templates.
class TutorialArt {
 public:
  static constexpr const char* kHand = "tutorial_hand";            ///< a white hand, index finger up
  static constexpr const char* kTarget = "tutorial_target";        ///< gold glowing frame of a cell
  static constexpr float kHandWidth = 150, kHandHeight = 200;      ///< drawn size of the hand, canvas units

  /// Paints the sprites that are not there yet.
  static void Register();
  /// The finger: its fingertip at the object's position; lets every touch through.
  static Engine::Prefab Finger();
  /// The finger of the chest and eraser tutorials (a TutorialFinger on it).
  static Engine::Prefab PulsingFinger();
  /// The mark over a target cell of the tutorial.
  static Engine::Prefab TargetMark();
};

}  // namespace Scenes
