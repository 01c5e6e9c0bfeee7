/*
 * Puts the main menu together in one pass. MenuScene::Build first sets up the managers and
 * registers the art, then makes the canvas and a separate controls object whose MainMenu and
 * OpenButtonController components answer the clicks. Three helpers lay out the header, the title
 * and the buttons on the canvas, binding each button to one of those components or to a small
 * listener. Saved coins and the best score are read from Prefs once, while building. The profile
 * popup goes on top at the end.
 */
#include "scenes/menu_scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"
#include "game/ads/rewarded_video_offers.h"
#include "game/coins/claim_coin_button.h"
#include "game/coins/coin_controller.h"
#include "game/coins/popup_coin.h"
#include "game/foundation/delay_function_helper.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/audio_manager.h"
#include "game/screens/focus_no_call.h"
#include "game/screens/localized_text.h"
#include "game/screens/main_menu.h"
#include "game/screens/menu_scene_reference.h"
#include "game/screens/open_button_controller.h"
#include "game/screens/rate_us_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/score_art.h"
#include "scenes/game_runtime.h"
#include "scenes/gift_popup.h"
#include "scenes/logo_art.h"
#include "scenes/profile_popup.h"
#include "scenes/review_sheet.h"
#include "scenes/scene_audio.h"
#include "scenes/scene_basics.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

void BuildHeader(Engine::Object& canvas, MainMenu& menu) {
  // With no saved count the default of 0 is shown. The number is a snapshot for the label's first
  // state, so later changes have to reach the label another way.
  const int coins = Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0);
  UiKit::Coins balance = UiKit::CoinLabel(canvas, "CoinBalance", coins, {-175, 840});
  Engine::Button& settings = UiKit::IconButton(canvas, "btn-settings", Icon::Gear, 120, {440, 840});
  settings.AddListener([] { StackManager::Checked().SpawnUIScreen("Settings", true); });

  // The free gift: the chest opens when it is due; a video pays it, and the coins fly to the balance.
  constexpr Engine::Vec2 kGiftAt{270, 840};
  ClaimCoinButton& gift = GiftPopup::ChestButton(canvas, "btn-claim-coin", {120, 120}, kGiftAt);
  // Below the chest: the centre is at 840 - 92 = 748, so the 40-unit box spans 728 to 768 and
  // stays 12 units clear of the chest's lower edge at 780.
  Engine::Text& countdown = UiKit::Label(canvas, "GiftTime", "", 30, UiKit::kTextDim, {kGiftAt.x, kGiftAt.y - 92});
  countdown.object().sizeDelta = {160, 40};
  // The popup is given the balance's coin picture and amount label, so the balance has to be built
  // before it.
  PopupCoin& popup = GiftPopup::Build(canvas, balance.coin, balance.amount, false, kGiftAt).popup;
  // The listener runs long after this function has returned, so it copies Refs and resolves them
  // at the click.
  const Engine::Ref<PopupCoin> pays(&popup);
  const Engine::Ref<Engine::Button> pressed(gift.claimCoinButton);
  gift.claimCoinButton->AddListener([pays, pressed] {
    // Without an audio manager the click is silent, and the video offer is still requested.
    if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
    RewardedVideoOffers::ShopFreeCoins(pressed.get(), pays.get());
  });
  menu.textTime = &countdown.object();
}

void BuildTitle(Engine::Object& canvas) {
  UiKit::Picture(canvas, "Logo", Engine::SpriteLibrary::Find(LogoArt::kMark), {360, 360}, {0, 520});
  UiKit::Label(canvas, "GameName", "BLOCK PUZZLE", 104, UiKit::kText, {0, 270});
  Engine::Object& best = UiKit::Node(canvas, "Best", {520, 80}, {0, 150});
  UiKit::Picture(best, "Crown", Engine::SpriteLibrary::Find(ScoreArt::kCrown), {56, 49}, {-150, 4});
  const int score = Engine::Prefs::Current().GetInt(PrefKeys::BestScore(GameMode::CLASSIC), 0);
  Engine::Text& value = UiKit::Label(best, "BestScoreText", "BEST  " + std::to_string(score), 52, UiKit::kGold, {40, 0});
  // The box is 400 wide around x 80, set below in place of the 40 passed above, so its left edge
  // is at -120. The crown ends at -150 + 28 = -122, and left-aligned text starts right beside it
  // however many digits the score has.
  value.object().sizeDelta.x = 400;
  value.alignment = Engine::TextAnchor::MiddleLeft;
  value.object().localPosition.x = 80;
  // The translated text carries a {0} where the score belongs: for 1500 the replacer turns {0}
  // into "1500". Tag has to come first, as the LocalizedText fetched here is expected on the label
  // after it.
  UiKit::Tag(value, "txt-best-score").object().GetComponent<LocalizedText>()->replacers = {{"{0}", std::to_string(score)}};
}

void BuildButtons(Engine::Object& canvas, MainMenu& menu, OpenButtonController& shared) {
  // The buttons pass an empty position because the column places them.
  Engine::LinearLayout& column = UiKit::Column(canvas, "MainButtons", 44, {0, -230});
  UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(column.object(), "btn-play", "PLAY", {640, 190}, {}, Icon::Play), "txt-play"),
                 menu, &MainMenu::PlayGame);
  UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(column.object(), "btn-modes", "MODES", {640, 150}, {}, Icon::Modes), "txt-modes"), menu,
          &MainMenu::OpenModes);

  Engine::LinearLayout& icons = UiKit::Row(canvas, "IconButtons", 64, {0, -580});
  UiKit::OnClick(UiKit::IconButton(icons.object(), "btn-shop", Icon::Cart, 150), menu, &MainMenu::Shop);
  // The leaderboard goes to the shared OpenButtonController, while the shop beside it goes to
  // MainMenu.
  UiKit::OnClick(UiKit::IconButton(icons.object(), "btn-leaderboard", Icon::Trophy, 150), shared,
          &OpenButtonController::OnLeaderboardButtonClick);

  // The store and web links send the player out of the game: coming back runs no focus handler. They sit
  // clear of the banner advert at the bottom of the screen.
  Engine::LinearLayout& links = UiKit::Row(canvas, "Links", 28, {0, -730});
  // Makes one link button and hands it back so that the caller can bind its action. The focus
  // listener is added in here, which registers it ahead of the action that leaves the game.
  auto link = [&](const char* name, const char* label, const char* tag) -> Engine::Button& {
    Engine::Button& b = UiKit::Tag(UiKit::SecondaryButton(links.object(), name, label, {300, 96}), tag);
    auto& focus = b.object().AddComponent<FocusNoCall>();
    // The Ref yields null once the component is gone, and the click then skips the call.
    b.AddListener([ref = Engine::Ref<FocusNoCall>(&focus)] {
      if (FocusNoCall* f = ref.get()) f->NoFocusEventCall();
    });
    return b;
  };
  UiKit::OnClick(link("btn-rate", "RATE", "txt-rate"), menu, &MainMenu::Rate);
  UiKit::OnClick(link("btn-more", "MORE", "txt-more"), menu, &MainMenu::More);
  UiKit::OnClick(link("btn-privacy", "PRIVACY", "txt-privacy"), shared, &OpenButtonController::OnPrivacyPolicyClick);
}
}  // namespace

void MenuScene::Build(Engine::Scene& scene) {
  SceneBasics::KeptManagers(scene);
  SceneBasics::CloudServices(scene);
  SceneBasics::LeaderboardClients(scene);
  // The art has to be registered before the helpers run, since they look sprites up by name in
  // SpriteLibrary: BuildTitle asks for the logo mark and the crown.
  UiKit::RegisterArt();
  LogoArt::Register();
  ScoreArt::Register();
  SceneAudio::Build(scene);
  Engine::Object& canvas = SceneBasics::Canvas(scene);
  SceneBasics::ScreenManagers(scene, canvas).object().AddComponent<DelayFunctionHelper>();
  // The menu's coin count and profile read the coins; the game scene's copy then gives way to this one.
  GameRuntime::PlaceKept<CoinController>(scene);
  // The click handlers live on an object of their own and must exist before the header and the
  // buttons are built, as those take references to them.
  Engine::Object& controls = scene.CreateObject("MenuControls");
  auto& menu = controls.AddComponent<MainMenu>();
  auto& shared = controls.AddComponent<OpenButtonController>();
  // The manager gets a factory, not a finished review manager; each call makes a new one that
  // presents through the review sheet.
  controls.AddComponent<RateUsManager>().makeReviewManager = [] {
    return std::make_unique<Services::LocalReviewManager>(ReviewSheet::Presenter());
  };
  BuildHeader(canvas, menu);
  BuildTitle(canvas);
  BuildButtons(canvas, menu, shared);
  auto& look = canvas.AddComponent<MenuSceneReference>();  // the season's background and title
  look.backGround = canvas.GetComponent<Engine::Image>();
  // Finds the picture that BuildTitle made, so this must follow it and the two names must match.
  // With no "Logo" on the canvas, the title is left unset.
  if (Engine::Object* logo = canvas.Find("Logo")) look.title = logo->GetComponent<Engine::Image>();
  ProfilePopup::Build(scene, canvas);  // last: the popup lies over the menu
}

}  // namespace Scenes
