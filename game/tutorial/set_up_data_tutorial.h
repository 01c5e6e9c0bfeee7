#pragma once
// SetUpDataTutorial: arms the chest and eraser tutorials when the app starts (it stands in the logo
// scene, so once per app run): each tutorial whose feature was never used starts again at "armed".
#include "engine/core/component.h"

/// Arms the prop tutorials (on its first frame).
class SetUpDataTutorial : public Engine::Component {
 public:
  void OnStart() override;
  /// "GoldChestTutorial" = 1 while the chest was never claimed.
  static void SetUpGoldChestTutorial();
  /// "EraserBlockTutorial" = 1 while the eraser was never used.
  static void SetUpEraserBlockTutorial();
};
