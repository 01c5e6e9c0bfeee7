/*
 * Reads and spends the stored coin balance. Each read goes back to the preferences, so a value
 * written elsewhere is picked up; the coin field just holds the last result.
 */
#include "game/coins/coin_controller.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/ui/input.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"

namespace Project::Game {

void CoinController::OnCreate() { KeepAcrossScenes(); }

void CoinController::OnUpdate() {
  if (GameController::developmentShortcuts() && Engine::Input::GetKey("p"))
    Engine::Prefs::Current().SetInt(PrefKeys::Coin, kShortcutCoins);
}

std::int32_t CoinController::GetCoin() {
  coin = Engine::Prefs::Current().GetInt(PrefKeys::Coin, PrefKeys::CoinDefault);
  return coin;
}

bool CoinController::TrySpendCoin(std::int32_t price) {
  // A negative price would be a grant in disguise; only the reward popup adds coins.
  if (price < 0) {
    Engine::LogError("Refused a coin spend of " + std::to_string(price));
    return false;
  }
  const std::int32_t balance = GetCoin();
  // A price equal to the balance passes and leaves 0; with 100 stored, a price of 24 stores 76.
  if (balance < price) return false;
  coin = balance - price;
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, coin);
  return true;
}

}  // namespace Project::Game
