#pragma once
// ReviewSheet: the stand-in store's review sheet, in the game's look: five stars to tap, submit and not
// now. What the player picks goes nowhere: like the store's sheet, it tells the game nothing.
#include "services/review/review_manager.h"

namespace Scenes {

/// The review sheet of the local review service.
class ReviewSheet {
 public:
  /// Shows the sheet over the scene's "Canvas" and calls closed when it is dismissed (at once without one).
  static void Show(std::function<void()> closed);
  /// The sheet for LocalReviewManager.
  static Services::LocalReviewManager::ShowSheet Presenter() { return &Show; }
};

}  // namespace Scenes
