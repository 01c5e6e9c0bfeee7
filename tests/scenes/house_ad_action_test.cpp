// The house adverts' calls to action do what they say: a tap on "Play timed" (the banner's, the
// full-screen advert's, the native card's) saves the game in play as a move would, starts a game of the
// advertised mode, closes a full-screen advert, and counts as a click on that advert.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/ads/house_ad_landing.h"
#include "game/board/game_play.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_art.h"
#include "scenes/native_ad_panel.h"
#include "services/ads/ad_network.h"
#include "services/ads/ad_screen.h"
#include "services/ads/ad_types.h"
#include "services/ads/local_ad_network.h"
#include "tests/support/ad_world.h"
#include "tests/support/game_fixture.h"

namespace {
using namespace Project::Game;
using Services::AdFormat;

struct CtaCase {
  AdFormat format;
  const char* mode;        // the mode the house advert advertises
  GameMode expected;       // the game that starts
  const char* reportName;  // the advert's name in the analytics report
};

class HouseAdAction : public ::testing::TestWithParam<CtaCase> {
 protected:
  void SetUp() override {
    // Every advert of the network advertises the case's mode.
    Services::LocalAdSettings settings = Services::LocalAdSettings::Parse("{}", "test");
    settings.houseAds = {{GetParam().mode, "Advertised", "Block Puzzle", "", "Play it"}};
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Native}) {
      settings.formats[f].fillRate = 1;
      settings.formats[f].latency = 0.25;
    }
    auto owned = std::make_unique<Services::LocalAdNetwork>(settings);
    network = owned.get();
    Services::AdNetwork::Install(std::move(owned));
    GameController::gameMode() = GameMode::CLASSIC;
    ASSERT_TRUE(game.Load("MainScene"));
    game.Seconds(1.5);
    game.analytics.Settle(5);
    game.analytics.TakeSent();
  }
  void TearDown() override { GameController::gameMode() = GameMode::CLASSIC; }

  // The call to action of the case's advert, on screen.
  Engine::Object* CallToAction() {
    switch (GetParam().format) {
      case AdFormat::Banner: return game.rt.FindObject("AdNetwork/AdBanner/btn-banner-action");
      case AdFormat::Interstitial:
        AdManager::ShowInterstitialAd(AdsPanel::FindExisting(), [this] { finished = true; });
        break;
      case AdFormat::Rewarded:
        AdManager::ShowRewardedAd(
            AdsPanel::FindExisting(), [this] { rewarded = true; }, {}, {}, [this] { finished = true; }, {});
        break;
      case AdFormat::Native: {
        Engine::Object* card = Engine::Prefabs::Instantiate(Scenes::NativeAdPanel::kPath, game.rt.FindObject("Canvas"));
        game.rt.StepFrames(1);
        return card ? card->Find("Panel")->Find("CallToAction")->Find("Text") : nullptr;
      }
    }
    if (!TestSupport::AdWorld::WaitForScreen(game)) return nullptr;
    game.Seconds(0.5);  // before the close button is offered: the call to action is there at once
    return game.rt.FindObject("AdNetwork/AdScreen/Panel/btn-ad-action");
  }

  TestSupport::GameFixture game;
  Services::LocalAdNetwork* network = nullptr;
  bool finished = false;
  bool rewarded = false;
};

TEST_P(HouseAdAction, TheCallToActionSavesTheGameStartsTheAdvertisedModeAndCountsAClick) {
  Engine::Ref<GamePlay> oldGame = GamePlay::Instance();
  // A cell filled since the last scored move: only a save made now keeps it.
  GamePlay::Checked().CellAt(9, 9)->SetBlockImage(Engine::SpriteLibrary::Find(BlockArt::kRuby), 5);
  Engine::Prefs& prefs = Engine::Prefs::Current();
  ASSERT_FALSE(prefs.HasKey(PrefKeys::GameProgress(GameMode::CLASSIC)));

  Engine::Object* action = CallToAction();
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->activeInHierarchy());
  game.Tap(*action);
  game.Seconds(1.5);

  EXPECT_EQ(network->Clicks(), 1);
  EXPECT_EQ(GameController::gameMode(), GetParam().expected);
  EXPECT_FALSE(oldGame) << "the game in play made way for the new one";
  ASSERT_NE(GamePlay::FindExisting(), nullptr);
  EXPECT_EQ(game.rt.FindObject("Canvas/GamePlay/ModeName")->GetComponent<Engine::Text>()->text, GetParam().mode);
  EXPECT_EQ(network->Showing(), nullptr) << "a full-screen advert closes when it is followed";
  if (GetParam().format == AdFormat::Interstitial) {
    EXPECT_TRUE(finished) << "the advert's caller hears it closed";
  }
  if (GetParam().format == AdFormat::Rewarded) {
    EXPECT_TRUE(finished);
    EXPECT_FALSE(rewarded) << "a video left before its end grants nothing";
  }

  // The CLASSIC game was saved with the cell filled since its last move (the new mode's game is its own).
  const std::string saved = prefs.GetString(PrefKeys::GameProgress(GameMode::CLASSIC), "");
  EXPECT_NE(saved.find("<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,5</Row>"), std::string::npos) << saved;

  game.analytics.Settle(5);
  int clicks = 0;
  for (const auto& e : game.analytics.TakeSent().events) {
    if (e.name != "AD_STATUS") continue;
    bool isClick = false, isThisAd = false;
    for (const auto& p : e.parameters) {
      const std::string* text = std::get_if<std::string>(&p.value);
      isClick = isClick || (p.name == "result" && text && *text == "click");
      isThisAd = isThisAd || (p.name == "action_name" && text && *text == GetParam().reportName);
    }
    if (isClick) {
      ++clicks;
      EXPECT_TRUE(isThisAd);
    }
  }
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, HouseAdAction,
                         ::testing::Values(CtaCase{AdFormat::Banner, "TIMED", GameMode::TIMED, "banner_ads"},
                                           CtaCase{AdFormat::Interstitial, "BLAST", GameMode::BLAST, "inters_ads"},
                                           CtaCase{AdFormat::Rewarded, "CHALLENGE", GameMode::CHALLENGE, "reward_ads"},
                                           CtaCase{AdFormat::Native, "ADVANCE", GameMode::ADVANCE, "native_ads"}),
                         [](const ::testing::TestParamInfo<CtaCase>& info) { return Services::AdFormatName(info.param.format); });

TEST(HouseAdLanding, ALostBoardIsNotSavedAndAnUnknownModeOpensNothing) {
  TestSupport::GameFixture game;
  GameController::gameMode() = GameMode::CLASSIC;
  ASSERT_TRUE(game.Load("MainScene"));
  game.Seconds(1.5);
  Engine::Ref<GamePlay> play = GamePlay::Instance();
  play->lostBoard = true;
  EXPECT_FALSE(HouseAdLanding::SaveGameInPlay());
  EXPECT_FALSE(Engine::Prefs::Current().HasKey(PrefKeys::GameProgress(GameMode::CLASSIC)));
  play->lostBoard = false;
  EXPECT_TRUE(HouseAdLanding::SaveGameInPlay());
  EXPECT_TRUE(Engine::Prefs::Current().HasKey(PrefKeys::GameProgress(GameMode::CLASSIC)));

  HouseAdLanding::Open("HEXA", AdFormat::Banner);
  game.Seconds(1);
  EXPECT_TRUE(play) << "nothing was opened";
  EXPECT_EQ(GameController::gameMode(), GameMode::CLASSIC);
}

}  // namespace
