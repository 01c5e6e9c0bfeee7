#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "game/coins/popup_coin.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_play_ui.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::PlayWorld;

namespace {
int StoredCoins() { return Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0); }

// Rows 0 to 3 full but for column 0, and the upright four in slot 0: its drop clears four lines.
void FourLineClear(PlayWorld& w) {
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 10; ++c) w.Fill(r, c);
  w.Put(0, 14);
  ASSERT_EQ(w.Place(0, 0, 0)["lines"].get<int>(), 4);
}
}  // namespace

// Whatever changes the stored balance, the game bar shows it the frame after; a credit of the reward
// popup is counted up to it one coin at a time instead, within about a second.
TEST(GameBarCoins, TheCountShowsTheStoredBalanceTheFrameAfterEveryChange) {
  struct Case {
    const char* what;
    int before;
    int after;
    std::function<void(PlayWorld&)> change;
    bool countsUp;
  };
  const std::vector<Case> cases = {
      {"a four-line clear", 7, 57, FourLineClear, true},
      {"the gift video's reward", 7, 57, [](PlayWorld&) { PopupCoin::Checked().SetCoin("CountDown", 50); }, true},
      {"the free coins", 0, 50, [](PlayWorld&) { PopupCoin::Checked().SetCoin("FreeCoin", 50); }, true},
      {"a write from elsewhere", 120, 3, [](PlayWorld&) { Engine::Prefs::Current().SetInt(PrefKeys::Coin, 3); },
       false},
  };
  for (const Case& c : cases) {
    PlayWorld w;
    Engine::Prefs::Current().SetInt(PrefKeys::Coin, c.before);
    w.game.rt.StepFrames(1);
    Engine::Text* count = GamePlayUI::Checked().coinText.get();
    ASSERT_NE(count, nullptr) << c.what;
    EXPECT_EQ(count->text, std::to_string(c.before)) << c.what;
    c.change(w);
    EXPECT_EQ(StoredCoins(), c.after) << c.what;
    w.game.rt.StepFrames(1);
    if (c.countsUp) {
      EXPECT_EQ(count->text, std::to_string(c.before + 1)) << c.what << ": the count-up's first coin";
      w.game.Seconds(PopupCoin::kCountSeconds + 0.05);
    }
    EXPECT_EQ(count->text, std::to_string(c.after)) << c.what;
  }
}
