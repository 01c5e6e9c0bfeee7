#include "game/coins/coin_controller.h"

#include "engine/platform/prefs.h"
#include "engine/ui/input.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"

namespace Project::Game {

void CoinController::OnCreate() { KeepAcrossScenes(); }

void CoinController::OnUpdate() {
  if (GameController::developmentShortcuts && Engine::Input::GetKey("p"))
    Engine::Prefs::Current().SetInt(PrefKeys::Coin, kShortcutCoins);
}

}  // namespace Project::Game
