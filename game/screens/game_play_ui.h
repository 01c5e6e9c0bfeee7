#pragma once
// GamePlayUI: the gameplay screen's own bar and notices: the pause button, the coin count, the free-gift
// countdown text, the short alert, the coin popup and the end-of-game routine that pauses the clock,
// shows the alert and starts the game over.
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/platform/prefs_watch.h"
#include "engine/ui/text.h"
#include "game/board/game_mode.h"
#include "game/board/game_play.h"
#include "game/coins/popup_coin.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The gameplay screen's bar (scene singleton).
class GamePlayUI : public Singleton<GamePlayUI> {
 public:
  /// Seconds the short alert stays up.
  static constexpr float kAlertSeconds = 2.0f;
  /// Coins of the board chest's gift.
  static constexpr std::int32_t kGiftCoins = 50;

  Engine::Ref<Engine::Object> alertWindow;   ///< the short message panel
  Engine::Ref<Engine::Object> textTime;      ///< the free-coin countdown text; may be unset
  Engine::Ref<Engine::Text> coinText;        ///< the coin balance
  Engine::Ref<Engine::Text> modeText;        ///< the name of the mode being played (may be unset)
  Engine::Ref<PopupCoin> popupCoinScript;    ///< the coin reward popup
  /// Why the last game ended; empty while playing.
  std::optional<GameOverReason> currentGameOverReson;

  /// Hands the countdown text to the gift countdown while online (else hides it); shows the coins and
  /// the mode's name.
  void OnStart() override;
  /// The name a mode is shown by: its entry of the game description, in capitals ("TIMED").
  static std::string ModeTitle(GameMode mode);
  /// Shows the coin balance in coinText.
  void SetCoinText();
  /// Keeps the coin count on the stored balance, whoever changed it (a grant, a rescue, a spend).
  void OnUpdate() override;
  /// The pause button: opens "Paused".
  void OnPauseButtonPressed();
  /// Shows the alert; it hides 2 s after the first of several calls.
  void ShowAlert();
  /// Hides the alert.
  void CloseAlert();
  /// The clock ran out (or another notice ended the game): records the reason and runs the routine.
  void ShowRescue(GameOverReason reason);
  /// End-of-game routine: pauses the clock in the clock modes, shows the alert (what ended the game)
  /// 0.5 s later, starts the game over, and hides the alert 1.5 s after that.
  Engine::Routine ShowRescueScreen(GameOverReason reason);
  /// The board chest's gift: opens the coin popup with 50 coins.
  void ClaimCoinButtonClick();

 private:
  Engine::PrefsWatch coins_;  // the coin count follows the stored balance
};

}  // namespace Project::Game
