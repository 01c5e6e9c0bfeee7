#pragma once
// GamePlayUI: the gameplay screen's own bar and notices: the short alert, the coin popup and the
// end-of-game routine that pauses the clock, shows the alert and starts the game over.
//
// Minimal form until the in-game menus issue: the alert, the coin popup reference, the reason of the
// loss, the end-of-game routine and the coin text; the pause button and the countdown text come later.
#include <optional>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/board/game_play.h"
#include "game/coins/popup_coin.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The gameplay screen's bar (scene singleton).
class GamePlayUI : public Singleton<GamePlayUI> {
 public:
  Engine::Ref<Engine::Object> alertWindow;   ///< the short message panel
  Engine::Ref<Engine::Text> coinText;        ///< the coin balance
  Engine::Ref<PopupCoin> popupCoinScript;    ///< the coin reward popup
  /// Why the last game ended; empty while playing.
  std::optional<GameOverReason> currentGameOverReson;

  /// Shows the coin balance in coinText.
  void SetCoinText();
  /// The clock ran out (or another notice ended the game): records the reason and runs the routine.
  void ShowRescue(GameOverReason reason);
  /// End-of-game routine: pauses the clock in the clock modes, shows the alert 0.5 s later, starts the
  /// game over, and hides the alert 1.5 s after that.
  Engine::Routine ShowRescueScreen(GameOverReason reason);
};

}  // namespace Project::Game
