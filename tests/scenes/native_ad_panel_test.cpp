/*
 * Puts the native advert card on a canvas once the ad manager has an advert, and checks its texts
 * and pictures. The order counts: the advert test world is installed before the scene loads and
 * the manager is created, and the card is made only after the advert has arrived.
 */
#include "scenes/native_ad_panel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/ads/ad_manager.h"
#include "game/ads/native_ad_control.h"
#include "game/foundation/delay_function_helper.h"
#include "tests/support/ad_world.h"

namespace {
using namespace Project::Game;

TEST(NativeAdPanel, TheCardShowsTheDeliveredAdvertWithItsPicturesAndTheCallToActionInUpperCase) {
  TestSupport::GameFixture game;
  Engine::Renderer renderer;
  ASSERT_TRUE(renderer.Init(Engine::RenderMode::Offscreen));
  renderer.Install(game.rt);
  TestSupport::AdWorld::Install({}, 0.2);
  game.Load("Empty");
  Engine::Scene& scene = game.rt.ActiveScene();
  scene.CreateObject("Helpers").AddComponent<DelayFunctionHelper>();
  AdManager& ads = scene.CreateObject("AdManager").AddComponent<AdManager>();
  Engine::Object& canvas = scene.CreateObject("Canvas");
  canvas.sizeDelta = {1080, 1920};
  canvas.AddComponent<Engine::Canvas>();
  game.Seconds(0.5);
  ASSERT_TRUE(ads.unifiedNativeAdLoaded);
  // No frame runs between this call and the checks, so the card must fill itself while it is being
  // instantiated.
  Engine::Object* card = Engine::Prefabs::Instantiate(Scenes::NativeAdPanel::kPath, &canvas);
  ASSERT_NE(card, nullptr);
  NativeAdControl& control = *card->GetComponent<NativeAdControl>();
  EXPECT_TRUE(control.panel->activeSelf());
  EXPECT_FALSE(control.headLine->text.empty());
  EXPECT_FALSE(control.advertiser->text.empty());
  EXPECT_NE(control.adIcon->sprite, nullptr);
  EXPECT_NE(control.largeAd->sprite, nullptr);
  EXPECT_NE(control.adChoice->sprite, nullptr);
  std::string upper = ads.unifiedNative->GetCallToActionText();
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(control.callToAction->text, upper);
  // Keeps the check above meaningful: with an advert text already in capitals it would pass
  // without any conversion.
  EXPECT_NE(control.callToAction->text, ads.unifiedNative->GetCallToActionText());
  game.Seconds(1.5);
  // The picture is for looking at only and is written when the variable names a path.
  if (const char* shot = std::getenv("BP_NATIVE_AD_SHOT")) renderer.SaveScreenshot(shot);
}

}  // namespace
