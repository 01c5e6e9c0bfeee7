#include "game/coins/coin_controller.h"

#include "engine/platform/prefs.h"
#include "engine/ui/input.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"

namespace Project::Game {

void CoinController::OnCreate() { KeepAcrossScenes(); }

std::int32_t CoinController::GetCoin() {
  coin = Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0);
  return coin;
}

void CoinController::OnUpdate() {
  if (GameController::developmentShortcuts && Engine::Input::GetKey("p"))
    Engine::Prefs::Current().SetInt(PrefKeys::Coin, kShortcutCoins);
}

}  // namespace Project::Game
