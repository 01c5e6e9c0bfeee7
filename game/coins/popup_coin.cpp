#include "game/coins/popup_coin.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/coins/coin_controller.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {

void PopupCoin::SetPopupData(bool active, const std::string& name, std::int32_t amountCoin) {
  if (Engine::Text* t = coinNumText.get()) t->text = std::to_string(amountCoin);
  if (Engine::Text* t = titleText.get()) t->text = name;
  if (Engine::Object* panel = claimCoinPopup.get()) panel->SetActive(active);
}

void PopupCoin::SetCoin(const std::string& status, std::int32_t amountCoin) {
  coin = amountCoin;
  if (status != "FreeCoin" && status != "CountDown") return;
  // The credit is stored before anything is shown, so closing the game at once keeps the coins.
  const std::int64_t balance = std::int64_t{CoinController::Checked().GetCoin()} + amountCoin;
  coin = static_cast<std::int32_t>(std::min<std::int64_t>(balance, INT32_MAX));
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, coin);
  getCoin = false;
  Engine::LogInfo("Coins credited: " + std::to_string(amountCoin) + ", balance " + std::to_string(coin));
}

}  // namespace Project::Game
