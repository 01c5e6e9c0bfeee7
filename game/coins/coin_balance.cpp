/*
 * Keeps a label in step with the reward balance while it is enabled. A balance event starts a
 * routine that counts from the number on screen, so Parse has to read back what Format wrote.
 * Disabling ends both the subscription and the count.
 */
#include "game/coins/coin_balance.h"

#include <algorithm>

#include "game/coins/currency_manager.h"
#include "game/foundation/extentions.h"

namespace Project::Game {

void CoinBalance::OnEnable() {
  Engine::Ref<CoinBalance> self(this);
  subscription_ = CurrencyManager::OnCoinBalanceUpdated.Subscribe([self](std::int32_t balance) {
    if (CoinBalance* label = self.get()) label->CountTo(balance);
  });
  // A label that comes into view shows the balance as it is; only a change while it is shown counts up.
  if (Engine::Text* label = txtCoinBalance.get()) label->text = Format(CurrencyManager::Checked().GetCoinBalance());
}

void CoinBalance::OnDisable() {
  CurrencyManager::OnCoinBalanceUpdated.Unsubscribe(subscription_);
  subscription_ = 0;
  counting_ = 0;  // routines stop with the component
}

void CoinBalance::CountTo(std::int32_t newBalance) {
  Engine::Text* label = txtCoinBalance.get();
  if (!label) return;
  // Two counts running together would overwrite each other's text; the new one carries on from the
  // number already reached.
  if (counting_ != 0) StopRoutine(counting_);
  counting_ = StartRoutine(CountUp(Parse(label->text), newBalance));
}

Engine::Routine CoinBalance::CountUp(std::int32_t from, std::int32_t to) {
  // Division drops the remainder and the final write makes it up: 100 to 220 steps by 2 to 198,
  // then shows 220. A change under 50 gives step 0, so the number jumps at the end.
  const std::int64_t step = (std::int64_t{to} - from) / kSteps;
  std::int64_t shown = from;
  for (int i = 0; i < kSteps - 1; ++i) {
    shown += step;
    if (Engine::Text* label = txtCoinBalance.get()) label->text = Format(shown);
    co_await Engine::NextFrame{};
  }
  if (Engine::Text* label = txtCoinBalance.get()) label->text = Format(to);
  counting_ = 0;
}

std::string CoinBalance::Format(std::int64_t value) {
  if (value == 0) return "";
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::int32_t CoinBalance::Parse(const std::string& text) {
  std::string plain = text;
  std::erase(plain, ',');
  return Extentions::TryParseInt(plain, 0);
}

}  // namespace Project::Game
