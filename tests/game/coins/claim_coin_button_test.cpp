// The claim-coin buttons: the menu's chest and the game bar's FREE button. Pressable only while the
// gift is due, online and with a video loaded; the chest opens when the gift is due.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/coins/claim_coin_button.h"
#include "game/coins/popup_coin.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/application_status.h"
#include "game/screens/game_play_ui.h"
#include "tests/support/ad_world.h"
#include "tests/support/game_fixture.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::AdWorld;

namespace {
ClaimCoinButton& Found(TestSupport::GameFixture& game, const char* path) {
  Engine::Object* o = game.rt.FindObject(path);
  EXPECT_NE(o, nullptr) << path;
  return *o->GetComponent<ClaimCoinButton>();
}

void EndMainCountdown(TestSupport::GameFixture& game) {
  TimerController::instance->timeToFinishMain = Engine::Time::unscaledTime();
  game.rt.StepFrames(2);
}
}  // namespace

TEST(ClaimCoinButton, TheMenuChestWaitsForTheGiftAndForAVideo) {
  TestSupport::GameFixture game;
  Services::LocalAdNetwork& network = AdWorld::Install({{Services::AdFormat::Rewarded, 0}});
  ASSERT_TRUE(game.Load("Main Menu"));
  game.Seconds(1);
  ClaimCoinButton& claim = Found(game, "Canvas/btn-claim-coin");
  Engine::Button& button = *claim.claimCoinButton.get();
  EXPECT_FALSE(button.interactable) << "counting down";
  EXPECT_FALSE(claim.ChestOpen());
  EXPECT_EQ(claim.chest->sprite, claim.chestStatus[0]);
  Engine::Object* time = game.rt.FindObject("Canvas/GiftTime");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->GetComponent<Engine::Text>()->text, "04:59");

  EndMainCountdown(game);
  EXPECT_TRUE(claim.ChestOpen()) << "the gift is due";
  EXPECT_EQ(claim.chest->sprite, claim.chestStatus[1]);
  EXPECT_FALSE(button.interactable) << "but no video is loaded";
  EXPECT_TRUE(claim.recheckButton);
  network.SetFillRate(1);
  AdManager::instance->RequestRewardedAd();
  game.Seconds(ClaimCoinButton::kRecheckSeconds + 0.5);
  EXPECT_TRUE(button.interactable) << "looked again within 2 s";

  // Offline the gift is not offered.
  Engine::Application::SetOnlineOverride(false);
  ApplicationStatus::instance->internetApp = false;
  claim.CheckButton();
  EXPECT_FALSE(button.interactable);
  Engine::Application::SetOnlineOverride(std::nullopt);
  ApplicationStatus::instance->internetApp = true;

  // The video pays through the menu's popup: the balance is counted up and the countdown restarts.
  claim.CheckButton();
  ASSERT_TRUE(button.interactable);
  game.Tap(button.object());
  ASSERT_TRUE(AdWorld::WaitForScreen(game));
  game.Seconds(5.2);
  ASSERT_TRUE(AdWorld::WatchAndClose(game, 0));
  game.Seconds(1.2);
  EXPECT_EQ(Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0), 50);
  EXPECT_EQ(game.rt.FindObject("Canvas/CoinBalance/CoinText")->GetComponent<Engine::Text>()->text, "50");
  EXPECT_FALSE(button.interactable) << "the next gift in 5 minutes";
  EXPECT_FALSE(claim.ChestOpen());
}

TEST(ClaimCoinButton, TheGameBarsFreeButtonShowsWhenTheGiftIsDueAndOpensTheGiftPopup) {
  TestSupport::PlayWorld w;
  AdWorld::Install({{Services::AdFormat::Interstitial, 0}});
  Engine::Object* free = w.game.rt.FindObject("Canvas/GamePlay/TopBar/CoinArea/FreeAlert");
  ASSERT_NE(free, nullptr);
  EXPECT_FALSE(free->activeSelf()) << "the balance shows while counting down";
  AdManager::instance->RequestRewardedAd();
  // A load the game's start asked of the old network may still answer first: wait for this one.
  for (int i = 0; i < 60 && !AdManager::instance->rewardAdLoaded; ++i) w.game.Seconds(0.1);
  ASSERT_TRUE(AdManager::instance->rewardAdLoaded);
  EndMainCountdown(w.game);
  EXPECT_TRUE(free->activeSelf());
  ClaimCoinButton& claim = *free->GetComponent<ClaimCoinButton>();
  EXPECT_TRUE(claim.ChestOpen());
  ASSERT_TRUE(claim.claimCoinButton->interactable);
  w.game.Seconds(0.5);  // the pulse grows it back to full size
  w.game.Tap(*free);
  PopupCoin& popup = *GamePlayUI::Checked().popupCoinScript.get();
  EXPECT_TRUE(popup.claimCoinPopup->activeSelf());
  EXPECT_EQ(popup.titleText->text, "SPECIAL GIFT");
}
