/*
 * Builds the shop scene: the shared managers, art and sounds, then the canvas with its back
 * button, title and coin balance, and last the free-gift offer. ShopController and
 * ShopSceneReference sit on the canvas, and BuildOffer fills their fields with the parts it makes.
 * The claim and back buttons reach the controller through a checked Ref.
 */
#include "scenes/shop_scene.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ads_panel.h"
#include "game/coins/claim_coin_button.h"
#include "game/coins/popup_coin.h"
#include "game/foundation/delay_function_helper.h"
#include "game/foundation/palette.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/shop_controller.h"
#include "game/screens/shop_scene_reference.h"
#include "game/screens/stack_manager.h"
#include "scenes/chest_art.h"
#include "scenes/gift_popup.h"
#include "scenes/kit_art.h"
#include "scenes/scene_art.h"
#include "scenes/scene_audio.h"
#include "scenes/scene_basics.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// Shared by the tile and the gift popup, so that moving the offer moves both.
constexpr Engine::Vec2 kOfferAt{0, 60};

// The offer's tile: its title, the open chest in a pulsing glow, what it pays, the claim button with the
// countdown under it, and the offline notice at its foot.
void BuildOffer(Engine::Object& canvas, ShopController& shop, ShopSceneReference& look, UiKit::Coins& balance) {
  Engine::Object& tile = UiKit::Node(canvas, "FreeOffer", {900, 1020}, kOfferAt);
  tile.AddComponent<Engine::Image>().sprite = Engine::SpriteLibrary::Find(SceneArt::kPanel);
  look.dailyGift = &UiKit::Tag(UiKit::Label(tile, "DailyGift", "FREE GIFT", 72, UiKit::kGold, {0, 400}), "txt-shop-daily-gift");

  // Before the Find calls below, which look the chest pictures up by name.
  ChestArt::Register();
  // The rays share the chest's centre and reach 130 beyond it on each side (560 wide against 300).
  Engine::Image& flash = UiKit::Picture(tile, "Flash", ChestArt::Find(ChestArt::kRays), {560, 560}, {0, 110});
  flash.color.a = ShopController::kFlashLow;
  UiKit::Picture(tile, "Chest", ChestArt::Find(ChestArt::kOpen), {300, 300}, {0, 110});
  shop.flashImage = &flash;
  look.freeCoinText = &UiKit::Tag(UiKit::Label(tile, "FreeCoinText", "+50 COINS", 64, UiKit::kGold, {0, -160}), "txt-shop-free-coins");

  // ChestButton gives back the component with its claimCoinButton already set; the lines below
  // rely on that.
  ClaimCoinButton& claim = GiftPopup::ChestButton(tile, "btn-claim-coin", {600, 150}, {0, -300}, "WATCH VIDEO");
  claim.shopController = &shop;
  shop.claimCoinButton = claim.claimCoinButton;
  shop.statusClaimImage = {Engine::SpriteLibrary::Find(KitArt::kPillFace), Engine::SpriteLibrary::Find(KitArt::kPillBase)};
  if (Engine::Text* label = UiKit::ButtonLabel(*claim.claimCoinButton.get())) {
    UiKit::Tag(*label, "txt-shop-watch-video");
    look.freeClaimText = label;
  }
  claim.claimCoinButton->AddListener([ref = Engine::Ref<ShopController>(&shop)] {
    if (ShopController* s = ref.get()) s->ClaimCoinButtonClick();
  });
  Engine::Text& countdown = UiKit::Label(tile, "GiftTime", "", 40, UiKit::kTextDim, {0, -420});
  countdown.object().sizeDelta = {400, 56};
  shop.textTime = &countdown.object();

  // A child of the canvas, not of the tile: it is centred at -560, below the tile's lower edge at
  // 60 - 510 = -450.
  Engine::Text& offline = UiKit::Tag(UiKit::Label(canvas, "InternetCheck", "No internet connection", 44, Palette::kAlert, {0, -560}),
                                     "txt-shop-internet-check");
  shop.internetCheck = &offline.object();
  look.internetCheck = &offline;

  // Placed at y = 60 + 110 = 170 on the canvas, exactly where the chest stands inside the tile. It
  // takes the coin and amount of the balance label, so that label has to exist first.
  shop.popupCoin = &GiftPopup::Build(canvas, balance.coin, balance.amount, false, {kOfferAt.x, kOfferAt.y + 110}).popup;
}
}  // namespace

// The order matters: art is registered before widgets use it, sounds come before the screens that
// play them, and the canvas exists before the managers that are given it.
void ShopScene::Build(Engine::Scene& scene) {
  SceneBasics::KeptManagers(scene);
  UiKit::RegisterArt();
  SceneAudio::Build(scene);
  Engine::Object& canvas = SceneBasics::Canvas(scene);
  Engine::Object& managers = SceneBasics::ScreenManagers(scene, canvas).object();
  managers.AddComponent<DelayFunctionHelper>();
  SceneBasics::AdsCover(scene, managers.AddComponent<AdsPanel>());
  auto& shop = canvas.AddComponent<ShopController>();
  auto& look = canvas.AddComponent<ShopSceneReference>();  // the season's background and words
  // Found because Canvas adds its background image by default; with background = false there would
  // be no such component.
  look.backGround = canvas.GetComponent<Engine::Image>();

  Engine::Button& back = UiKit::IconButton(canvas, "btn-back", Icon::Back, 120, {-440, 840});
  back.AddListener([ref = Engine::Ref<ShopController>(&shop)] {
    if (ShopController* s = ref.get()) s->BackToMenu();
  });
  UiKit::Tag(UiKit::Label(canvas, "TitleText", "SHOP", 88, UiKit::kText, {0, 840}), "txt-shop");
  // A player with no stored coin count starts at 0.
  UiKit::Coins balance = UiKit::CoinLabel(canvas, "CoinBalance", Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0), {0, 700});
  BuildOffer(canvas, shop, look, balance);
}

}  // namespace Scenes
