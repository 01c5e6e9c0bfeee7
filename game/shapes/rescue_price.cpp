/*
 * Turns a balance and a price into a Look, then puts that look on whichever widgets the caller
 * has. Coins and Reward differ only in the price and wording they pass to LookFor, so both rescues
 * follow the same rule for what can be paid.
 */
#include "game/shapes/rescue_price.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/coins/coin_prices.h"
#include "game/screens/localization_manager.h"
#include "game/shapes/prop_bar.h"

namespace Project::Game {
namespace {
// The balance line and the shortfall line take their wording from the language files.
RescuePrice::Look LookFor(std::int32_t balance, std::int32_t price, bool reward) {
  RescuePrice::Look look;
  look.balance = reward ? LocalizationManager::Localized("txt-reward-coins-balance", "Reward coins: {0}", std::to_string(balance))
                        : LocalizationManager::Localized("txt-coins-balance", "Coins: {0}", std::to_string(balance));
  // A balance equal to the price is enough. The reason names the full price, not the missing part:
  // 99 coins against a price of 100 reads "Needs 100 coins" in English.
  look.affordable = balance >= price;
  if (!look.affordable)
    look.reason = reward ? LocalizationManager::Localized("txt-needs-reward-coins", "Needs {0} reward coins", std::to_string(price))
                         : LocalizationManager::Localized("txt-needs-coins", "Needs {0} coins", std::to_string(price));
  return look;
}
}  // namespace

RescuePrice::Look RescuePrice::Coins(std::int32_t coins) { return LookFor(coins, CoinPrices::CoinRescue, false); }

RescuePrice::Look RescuePrice::Reward(std::int32_t rewardBalance) {
  return LookFor(rewardBalance, CoinPrices::RewardRescue, true);
}

void RescuePrice::Apply(const Look& look, Engine::Button* button, Engine::Text* balance, Engine::Text* reason) {
  if (button) {
    button->interactable = look.affordable;
    // The button's own disabled tint alone reads as "busy"; the prop buttons fade the whole button.
    if (auto* group = button->object().GetComponent<Engine::CanvasGroup>())
      group->alpha = look.affordable ? 1.0f : PropBar::kDimmedAlpha;
  }
  if (balance) balance->text = look.balance;
  // Written for an affordable look too: its reason is empty, which clears the text left from when
  // the balance was short.
  if (reason) reason->text = look.reason;
}

}  // namespace Project::Game
