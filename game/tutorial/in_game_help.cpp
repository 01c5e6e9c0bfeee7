#include "game/tutorial/in_game_help.h"

#include "engine/platform/prefs.h"
#include "game/board/game_play.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/timer.h"

namespace Project::Game {

void InGameHelp::StartHelp() {
  const GameMode mode = GameController::gameMode();
  Engine::Prefs& prefs = Engine::Prefs::Current();
  switch (mode) {
    case GameMode::CLASSIC:
    case GameMode::CHALLENGE:
      ShowBasicHelp();
      return;
    case GameMode::TIMED:
      if (GamePlay* play = GamePlay::FindExisting())
        if (Timer* clock = play->timeSlider.get()) clock->PauseTimer();
      StackManager::Checked().SpawnUIScreen(kTimedHelp, true);
      break;
    case GameMode::BLAST:
      // No screen of its own: the basic help follows at once, as it does a closed help screen.
      prefs.SetInt(PrefKeys::IsHelpShown(mode), 1);
      if (GamePlay* play = GamePlay::FindExisting()) play->ShowBasicHelp();
      return;
    case GameMode::ADVANCE:
      StackManager::Checked().SpawnUIScreen(kAdvanceHelp, true);
      break;
  }
  prefs.SetInt(PrefKeys::IsHelpShown(mode), 1);
}

void InGameHelp::ShowBasicHelp() {
  Engine::Object* overlay = helpObject.get();
  if (!overlay) return;
  overlay->SetParent(&object());
  overlay->SetAsLastSibling();  // over everything of the game
  overlay->localScale = {1, 1, 1};
  overlay->localPosition = {0, 0, 0};
  overlay->SetActive(true);
}

// The overlay is a part of the game screen, not a window of the stack: closing it takes nothing off the
// stack (the game under it stays).
void InGameHelp::StopHelp() {
  if (Engine::Object* overlay = helpObject.get()) overlay->SetActive(false);
  Engine::Prefs::Current().SetInt(PrefKeys::IsBasicHelpShown, 1);
}

}  // namespace Project::Game
