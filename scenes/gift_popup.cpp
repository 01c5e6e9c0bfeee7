#include "scenes/gift_popup.h"

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/coins/claim_coin_button.h"
#include "game/coins/fake_object_fly.h"
#include "game/coins/popup_coin.h"
#include "game/coins/shake_chest.h"
#include "game/foundation/curve_helper.h"
#include "game/screens/game_sounds.h"
#include "game/screens/claim_coin_popup_reference.h"
#include "scenes/chest_art.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

constexpr Engine::Vec2 kPanelSize{820, 1020};
constexpr float kTitleWidth = 580;  // the close button begins 298 units right of the middle

// The panel: the chest in its glow over the amount, the claim under it, the close at the top right.
Engine::Object& BuildPanel(Engine::Object& root, PopupCoin& popup) {
  Engine::Object& popupRoot = UiKit::Node(root, "ClaimCoinPopup", {1080, 1920});
  // The dim takes every touch meant for the board under it.
  popupRoot.AddComponent<Engine::Image>().color = UiKit::kBackdrop;
  Engine::Image& panel = UiKit::Picture(popupRoot, "WindowContent", Engine::SpriteLibrary::Find(SceneArt::kPanel),
                                        kPanelSize, {0, 40});
  panel.raycastTarget = true;
  panel.object().AddComponent<ClaimCoinPopupReference>().background = &panel;  // the season's panel
  Engine::Object& body = panel.object();
  Engine::Text& title = UiKit::Label(body, "TitleText", "", 76, UiKit::kGold, {0, 410});
  // A long title shrinks to fit left of the close button instead of running under it.
  title.object().sizeDelta.x = kTitleWidth;
  popup.titleText = &title;
  UiKit::Picture(body, "Rays", ChestArt::Find(ChestArt::kRays), {560, 560}, {0, 140});
  Engine::Image& chest = UiKit::Picture(body, "Chest", ChestArt::Find(ChestArt::kOpen), {340, 340}, {0, 130});
  chest.object().AddComponent<ShakeChest>();
  UiKit::Tag(UiKit::Label(body, "Caption", GiftPopup::kClaimCaption, 40, UiKit::kTextDim, {0, -90}, false), "txt-gift-caption");
  Engine::Object& amount = UiKit::Node(body, "Amount", {360, 110}, {0, -175});
  UiKit::Picture(amount, "Coin", Engine::SpriteLibrary::Find(SceneArt::kCoin), {96, 96}, {-90, 0});
  Engine::Text& number = UiKit::Label(amount, "CoinNumText", "", 84, UiKit::kGold, {70, 2});
  number.object().sizeDelta.x = 200;
  number.alignment = Engine::TextAnchor::MiddleLeft;
  popup.coinNumText = &number;

  Engine::Button& claim =
      UiKit::PillButton(body, "btn-claim-coin", GiftPopup::kClaimLabel, UiKit::Reward(), {520, 150}, {0, -320}, Icon::Play);
  UiKit::Tag(claim, "txt-claim");
  UiKit::OnClick(claim, popup, &PopupCoin::SetCoinForButton);
  popup.buttonClaimCoin = &claim;
  Engine::Text& notice = UiKit::Label(body, "Notice", "", 34, UiKit::kTextDim, {0, -438}, false);
  notice.object().sizeDelta.x = kPanelSize.x - 60;
  notice.object().SetActive(false);
  popup.noticeText = &notice;
  Engine::Button& close =
      UiKit::IconButton(body, "btn-close-gift", Icon::Close, 96, {kPanelSize.x / 2 - 64, kPanelSize.y / 2 - 64},
                        UiKit::Danger());
  UiKit::OnClick(close, popup, &PopupCoin::OnCloseButtonClick);
  popupRoot.SetActive(false);
  return popupRoot;
}
}  // namespace

Engine::Prefab GiftPopup::FlyingCoin() {
  return {"FlyingCoin", [](Engine::Object& coin) {
            coin.sizeDelta = {84, 84};
            UiKit::ImageOn(coin, Engine::SpriteLibrary::Find(SceneArt::kCoin));
            coin.AddComponent<CurveHelper>();
          }};
}

GiftPopup::Parts GiftPopup::Build(Engine::Object& screen, Engine::Object& counterCoin, Engine::Text& counterText,
                                  bool withPanel, Engine::Vec2 start) {
  SceneArt::Register();
  ChestArt::Register();
  Engine::Object& root = UiKit::Node(screen, "PopupCoin", {1080, 1920});
  auto& popup = root.AddComponent<PopupCoin>();
  Engine::Object* panel = withPanel ? &BuildPanel(root, popup) : nullptr;
  popup.claimCoinPopup = panel;
  // Where the coins leave from: the popup's amount (the board's middle when the popup is not shown).
  popup.firstPos = &UiKit::Node(root, "CoinStart", {10, 10}, start);
  popup.lastPos = &counterCoin;
  popup.coinText = &counterText;
  popup.coinTemplate = FlyingCoin();
  // Last under the popup, so the coins pass over its panel and the screen.
  popup.fakeObjectFly = &UiKit::Node(root, "CoinFly", {1080, 1920}).AddComponent<FakeObjectFly>();
  return {popup, panel};
}

ClaimCoinButton& GiftPopup::ChestButton(Engine::Object& parent, const std::string& name, Engine::Vec2 size,
                                        Engine::Vec2 at, const char* label) {
  ChestArt::Register();
  // Indigo like the other buttons, so the gold chest stands out on it; the label in the gold of rewards.
  const ButtonStyle style = label ? UiKit::Secondary() : UiKit::IconStyle();
  Engine::Button& button = label ? UiKit::PillButton(parent, name, "", style, size, at)
                                 : UiKit::IconButton(parent, name, Icon::Cart, size.x, at, style);
  Engine::Object& face = *button.object().Find("Face");
  // The kit's own icon gives way to the chest.
  if (Engine::Image* icon = UiKit::ButtonIcon(button)) icon->object().SetActive(false);
  const float side = size.y * (label ? 0.84f : 0.86f);
  const float chestX = label ? -size.x / 2 + side / 2 + 14 : 0;
  Engine::Image& chest = UiKit::Picture(face, "Chest", ChestArt::Find(ChestArt::kClosed), {side, side}, {chestX, 4});
  auto& shake = chest.object().AddComponent<ShakeChest>();
  shake.SetEnabled(false);
  if (label)
    if (Engine::Text* text = UiKit::ButtonLabel(button)) {
      text->text = label;
      text->color = UiKit::kGold;
      text->object().localPosition.x = side / 2 + 4;
      text->object().sizeDelta.x = size.x - side - 30;
    }
  auto& claim = button.object().AddComponent<ClaimCoinButton>();
  claim.claimCoinButton = &button;
  claim.chest = &chest;
  claim.chestTransform = &chest.object();
  claim.chestStatus = {ChestArt::Find(ChestArt::kClosed), ChestArt::Find(ChestArt::kOpen)};
  claim.alertChest = GameSounds::Ahead(GameSounds::kChest);
  return claim;
}

}  // namespace Scenes
