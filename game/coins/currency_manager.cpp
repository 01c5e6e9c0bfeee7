/*
 * Holds the reward balance in memory and passes its changes through one store-and-notify step, so
 * the saved value and the listeners follow the field.
 */
#include "game/coins/currency_manager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {

void CurrencyManager::OnCreate() {
  Singleton<CurrencyManager>::OnCreate();
  Engine::Prefs& prefs = Engine::Prefs::Current();
  coinBalance = prefs.HasKey(PrefKeys::CoinBalance) ? prefs.GetInt(PrefKeys::CoinBalance, InitialCoinBalance)
                                                     : InitialCoinBalance;
}

// The sum is taken in 64 bits before clamping: 2147483640 plus 50 stays at 2147483647.
void CurrencyManager::AddCoinBalance(std::int32_t coinBalanceToIncrease) {
  if (coinBalanceToIncrease < 0) {
    Engine::LogError("Refused a reward-balance grant of " + std::to_string(coinBalanceToIncrease));
    return;
  }
  // Saturates rather than wrapping round to a negative balance.
  coinBalance = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{coinBalance} + coinBalanceToIncrease, INT32_MAX));
  Store();
}

bool CurrencyManager::deductBalance(std::int32_t coinBalanceToDeduct) {
  // A negative amount must be refused here, since subtracting it would raise the balance.
  if (coinBalanceToDeduct < 0 || coinBalanceToDeduct > coinBalance) return false;
  coinBalance -= coinBalanceToDeduct;
  Store();
  return true;
}

// Called after the field has changed; saving comes before the event, so a listener finds field and
// store already agreeing.
void CurrencyManager::Store() {
  Engine::Prefs::Current().SetInt(PrefKeys::CoinBalance, coinBalance);
  OnCoinBalanceUpdated.Invoke(coinBalance);
}

}  // namespace Project::Game
