// Reduced motion: the game-over sweep and the coin flight become short fades, and what they lead to
// (the game-over screen, the coins) still comes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "game/coins/fake_object_fly.h"
#include "game/coins/popup_coin.h"
#include "game/foundation/access_settings.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::PlayWorld;

namespace {
void FillAll(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) w.Fill(r, c);
}
// Counts the cells whose cover is drawn in full. A cover that is only partly filled adds 0, so the
// number tells how far the sweep has come.
int Covered(PlayWorld& w) {
  int n = 0;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) n += w.Cell(r, c).overBlock->fillAmount >= 1.0f;
  return n;
}
}  // namespace

TEST(ReducedMotion, TheSweepIsOneShortFadeOfEveryCoverAndTheScreenStillOpens) {
  for (const bool reduced : {false, true}) {
    PlayWorld w;
    AccessSettings::SetReducedMotion(reduced);
    FillAll(w);
    w.play().OnGameOver();
    // The extra 0.05 seconds puts the check just past the end of the fade, a time at which the
    // full sweep has covered fewer than ten cells.
    w.game.Seconds(AccessSettings::kFadeSeconds + 0.05);
    if (reduced) {
      EXPECT_EQ(Covered(w), 100) << "every cell covered at once";
      const Engine::Image& cover = *w.Cell(4, 4).overBlock;
      EXPECT_GT(cover.color.a, 0.0f) << "faded in";
    } else {
      EXPECT_LT(Covered(w), 10) << "the sweep is still on its way";
    }
    // The screen follows a second after the sweep (or its fade) ends.
    w.game.Seconds(1.1);
    // With reduced motion the fade ended 1.15 seconds ago, so the second is over and the game-over
    // screen is the second name on the stack. The full sweep takes longer, and its screen is still
    // to come.
    const bool open = StackManager::Checked().Names().size() == 2;
    EXPECT_EQ(open, reduced) << "reduced: " << reduced;
    w.game.Seconds(2.0);
    EXPECT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay", "GameOver"})) << reduced;
  }
}

TEST(ReducedMotion, ACoinFlightIsOnePictureThatFadesAtTheCounter) {
  PlayWorld w;
  AccessSettings::SetReducedMotion(true);
  PopupCoin& popup = *GamePlayUI::Checked().popupCoinScript.get();
  FakeObjectFly& fly = *popup.fakeObjectFly.get();
  popup.SetPopupData(false, "", 50);
  popup.SetCoin("FreeCoin", 50);
  w.game.rt.StepFrames(3);
  EXPECT_EQ(fly.InFlight(), 1) << "one picture instead of twenty";
  w.game.rt.StepFrames(6);
  // The count is read again six frames later, because pictures sent off one after another would
  // not all show at the first look.
  EXPECT_EQ(fly.InFlight(), 1);
  w.game.Seconds(AccessSettings::kFadeSeconds + 0.1);
  EXPECT_EQ(fly.InFlight(), 0) << "gone after the fade";
}
