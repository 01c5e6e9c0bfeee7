/*
 * Checks two separate purses and the labels that show them: the coins CoinController spends,
 * stored under "Coin", and the reward balance CurrencyManager keeps under "coinBalance". Every
 * test but the formatting one builds a Wallet, which loads a scene and places the coin controller.
 * A test that needs the reward balance stores its starting value first and then calls OpenBank.
 * Results are read both from the managers and from the preferences, so a change that is not stored
 * shows up. The label tests step frames or seconds to follow the count-up and the floating price.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "game/coins/coin_animation.h"
#include "game/coins/coin_balance.h"
#include "game/coins/coin_controller.h"
#include "game/coins/coin_prices.h"
#include "game/coins/coin_reduct_object.h"
#include "game/coins/currency_manager.h"
#include "tests/support/game_fixture.h"
#include "tests/support/placed_manager.h"

using namespace Project::Game;
using TestSupport::GameFixture;

namespace {
// The scene's coins are there from the start; the reward balance reads its stored value when it is
// placed, so a test that stores one first places the bank after it.
struct Wallet {
  Wallet() {
    game.Load("Empty");
    TestSupport::PlaceManager<CoinController>(game.rt);
  }
  void OpenBank() { TestSupport::PlaceManager<CurrencyManager>(game.rt); }
  GameFixture game;
};
}  // namespace

// Neither key is written here, so both figures are the defaults a first start gets.
TEST(CoinWallet, ANewPlayerHasNoCoinsAndAHundredInTheRewardBalance) {
  Wallet w;
  w.OpenBank();
  EXPECT_EQ(CoinController::Checked().GetCoin(), 0);
  EXPECT_EQ(CurrencyManager::Checked().GetCoinBalance(), 100);
}

TEST(CoinWallet, EachSpendWorksFromItsPriceAndChangesNothingOneCoinShort) {
  struct Case {
    const char* what;
    const char* key;
    int price;
  };
  const Case cases[] = {
      {"erase a blocked shape", "Coin", CoinPrices::EraseShape},
      {"place a turned shape", "Coin", CoinPrices::PlaceRotated},
      {"change the tray", "Coin", CoinPrices::ShapeChange},
      {"coin rescue", "Coin", CoinPrices::CoinRescue},
      {"reward-balance rescue", "coinBalance", CoinPrices::RewardRescue},
  };
  // The figures of the price table themselves, so a changed price shows here too.
  EXPECT_EQ((std::vector<int>{cases[0].price, cases[1].price, cases[2].price, cases[3].price, cases[4].price}),
            (std::vector<int>{10, 20, 24, 100, 200}));
  // Each price is tried twice, in a new wallet each time. Erasing costs 10: with 9 coins the spend
  // must fail and leave 9, with 10 it must succeed and leave 0.
  for (const Case& c : cases)
    for (const int balance : {c.price - 1, c.price}) {
      Wallet w;
      Engine::Prefs::Current().SetInt(c.key, balance);
      w.OpenBank();
      const bool reward = std::string(c.key) == "coinBalance";
      const bool spent = reward ? CurrencyManager::Checked().deductBalance(c.price)
                                : CoinController::Checked().TrySpendCoin(c.price);
      const bool enough = balance == c.price;
      EXPECT_EQ(spent, enough) << c.what << " with " << balance;
      // The fallback of -1 keeps a missing key apart from a stored 0, which is the right result
      // after an exact spend.
      EXPECT_EQ(Engine::Prefs::Current().GetInt(c.key, -1), enough ? 0 : balance) << c.what << " with " << balance;
      if (reward) {
        EXPECT_EQ(CurrencyManager::Checked().GetCoinBalance(), enough ? 0 : balance) << c.what;
      }
    }
}

TEST(CoinWallet, GrantsAndSpendsOfTheRewardBalanceAreStoredAndAnnounced) {
  Wallet w;
  w.OpenBank();
  std::vector<int> heard;
  const auto token = CurrencyManager::OnCoinBalanceUpdated.Subscribe([&](int b) { heard.push_back(b); });
  CurrencyManager& bank = CurrencyManager::Checked();
  // Adds 10 to the starting 100. The refusal below asks for 111, one more than the 110 now held,
  // and the spend of 60 then leaves 50.
  bank.AddCoinBalance(CoinPrices::FinishedGame);
  EXPECT_FALSE(bank.deductBalance(111));  // refused: no notice, nothing stored
  EXPECT_TRUE(bank.deductBalance(60));
  bank.AddCoinBalance(-5);                // a negative grant is refused
  EXPECT_FALSE(bank.deductBalance(-5));   // and so is a negative spend
  // The event outlives this test while the handler writes to the local list, so the subscription
  // has to end here.
  CurrencyManager::OnCoinBalanceUpdated.Unsubscribe(token);
  EXPECT_EQ(heard, (std::vector<int>{110, 50}));
  EXPECT_EQ(Engine::Prefs::Current().GetInt("coinBalance", 0), 50);
  // Subtracting -5 unchecked would add five coins, so the stored count is read again to show it is
  // still 0.
  EXPECT_FALSE(CoinController::Checked().TrySpendCoin(-5));
  EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", 0), 0);
}

TEST(CoinWallet, TheRewardBalanceSaturatesInsteadOfWrapping) {
  Wallet w;
  Engine::Prefs::Current().SetInt("coinBalance", 2147483000);
  w.OpenBank();
  // The sum would be 2147484000, which is 353 above the largest 32-bit signed value, so the
  // balance stops at 2147483647.
  CurrencyManager::Checked().AddCoinBalance(1000);
  EXPECT_EQ(CurrencyManager::Checked().GetCoinBalance(), 2147483647);
}

TEST(CoinBalance, LabelsGroupThousandsAndShowZeroAsNothing) {
  const struct {
    long long value;
    const char* shown;
  } cases[] = {{0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-20, "-20"}, {-1500, "-1,500"}};
  // Each pair is checked in both directions. Zero is shown as an empty label, so parsing an empty
  // label must give 0 again, and a minus sign takes no part in the grouping: -20 gets no comma,
  // -1500 becomes -1,500.
  for (const auto& c : cases) {
    EXPECT_EQ(CoinBalance::Format(c.value), c.shown) << c.value;
    EXPECT_EQ(CoinBalance::Parse(c.shown), c.value) << c.shown;
  }
  EXPECT_EQ(CoinBalance::Parse("lots"), 0);
}

TEST(CoinBalance, ACountUpFromOneThousandToElevenHundredGoesInStepsOfTwo) {
  Wallet w;
  Engine::Prefs::Current().SetInt("coinBalance", 1000);
  w.OpenBank();
  Engine::Object& o = w.game.rt.ActiveScene().CreateObject("Balance");
  // Kept inactive while it is put together, so that the label has its text assigned and a starting
  // figure before activation sets off the count.
  o.SetActive(false);
  Engine::Text& text = o.AddComponent<Engine::Text>();
  CoinBalance& label = o.AddComponent<CoinBalance>();
  label.txtCoinBalance = &text;
  text.text = "1,000";
  o.SetActive(true);  // counts to the current balance, 1,000: it stays there
  w.game.rt.StepFrames(60);
  EXPECT_EQ(text.text, "1,000");

  CurrencyManager::Checked().AddCoinBalance(100);
  // Read before any frame has run, and expected to be 1,002 already: the grant itself makes the
  // first step.
  std::vector<std::string> shown{text.text};
  for (int i = 0; i < 60; ++i) {
    w.game.rt.StepFrames(1);
    // Only changes are recorded, so the frames left over once the count has ended add no entries.
    if (shown.back() != text.text) shown.push_back(text.text);
  }
  // From 1,002 to 1,100 in twos is 50 figures: the loop checks the 49 from 1,002 to 1,098, and the
  // last is checked on its own.
  ASSERT_EQ(shown.size(), 50u);
  for (std::size_t i = 0; i < 49; ++i) EXPECT_EQ(shown[i], CoinBalance::Format(1002 + 2 * static_cast<long long>(i)));
  EXPECT_EQ(shown.back(), "1,100");

  o.SetActive(false);  // a hidden label stops listening
  // The balance moves on to 1,200 while the text has to stay at 1,100.
  CurrencyManager::Checked().AddCoinBalance(100);
  w.game.rt.StepFrames(60);
  EXPECT_EQ(text.text, "1,100");
}

TEST(CoinAnimation, APriceFloatsUpHalfAUnitAndHidesWhileABusyPoolShowsNothing) {
  Wallet w;
  Engine::Scene& scene = w.game.rt.ActiveScene();
  CoinAnimation& pool = scene.CreateObject("Pool").AddComponent<CoinAnimation>();
  std::vector<CoinReductObject*> labels;
  for (int i = 0; i < 2; ++i) {
    Engine::Object& entry = scene.CreateObject("CoinText");
    auto& label = entry.AddComponent<CoinReductObject>();
    label.coinObject = &entry;
    label.coinText = &entry.AddComponent<Engine::Text>();
    // A hidden entry is a free one; with two in the pool, the third price below finds none.
    entry.SetActive(false);
    pool.coinTexts.emplace_back(&entry);
    labels.push_back(&label);
  }
  Engine::Object& button = scene.CreateObject("EraseButton");
  button.SetWorldPosition({1.0f, -2.0f, 0});
  // Written after the controller was placed, and the spends still draw on it: three times 10 from
  // 40 leaves 10.
  Engine::Prefs::Current().SetInt("Coin", 40);
  for (int spend = 0; spend < 3; ++spend) {
    ASSERT_TRUE(CoinController::Checked().TrySpendCoin(CoinPrices::EraseShape));
    pool.ReduceCoinText(-CoinPrices::EraseShape, button);
  }
  EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", 0), 10);  // the third spend charged without a label
  for (CoinReductObject* label : labels) {
    EXPECT_TRUE(label->IsShowing());
    EXPECT_EQ(label->coinText->text, "-10");
  }
  w.game.Seconds(0.5);
  EXPECT_GT(labels[0]->object().WorldPosition().y, -2.0f);
  // At 1.05 seconds in all the float is over: the label is hidden and has risen from -2.0 to -1.5.
  w.game.Seconds(0.55);
  EXPECT_FALSE(labels[0]->IsShowing());
  EXPECT_NEAR(labels[0]->object().WorldPosition().y, -1.5f, 1e-4);
  pool.ReduceCoinText(-20, button);  // a free label again, back at the button
  EXPECT_TRUE(labels[0]->IsShowing());
  EXPECT_NEAR(labels[0]->object().WorldPosition().y, -2.0f, 1e-4);
  EXPECT_EQ(labels[0]->coinText->text, "-20");
}
