#pragma once
// NewRecordPopup: the popup over the game-over screen that celebrates a new best score of the mode.
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The new-record popup (scene singleton).
class NewRecordPopup : public Singleton<NewRecordPopup> {
 public:
  Engine::Ref<Engine::Text> newRecordScore;  ///< the best score shown

  /// Shows the stored best score of the current mode as a plain integer.
  void OnStart() override;
  /// The popup goes with the game-over screen it celebrates (home, replay or a rescue).
  void OnUpdate() override;
  /// Removes the popup (no sound, no touch test).
  void OnCloseButtonPressed();
};

}  // namespace Project::Game
