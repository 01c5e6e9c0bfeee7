/*
 * Builds the rescue popup around a Rescue component on the screen object. The component is added
 * first; the texts and buttons are then created, their pointers are stored in it, and both offer
 * buttons call its methods. The coin balance goes its own way, through a CoinBalance component on
 * the coin label's root.
 */
#include "scenes/rescue_screen.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/coins/coin_balance.h"
#include "game/shapes/prop_bar.h"
#include "game/shapes/rescue.h"
#include "scenes/rescue_art.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Project::Game::Rescue;

void BuildBalance(Engine::Object& body) {
  UiKit::Tag(UiKit::Label(body, "BalanceLabel", "REWARD COINS", 36, UiKit::kTextDim, {0, 150}, false), "txt-reward-coins");
  UiKit::Coins coins = UiKit::CoinLabel(body, "Balance", 0, {0, 75}, 84);
  // Blanks the 0 passed to CoinLabel, so that no false zero is on show before the balance is
  // filled in.
  coins.amount.text = "";
  auto& label = coins.root.AddComponent<Project::Game::CoinBalance>();
  label.txtCoinBalance = &coins.amount;
}

// Makes an empty line of text in a fixed 740 by 40 box, and returns it so that the caller can
// store its address in the Rescue component.
Engine::Text& Notice(Engine::Object& body, const std::string& name, Engine::Vec2 at) {
  Engine::Text& text = UiKit::Label(body, name, "", 32, Project::Game::PropBar::kPriceShort, at, false);
  text.object().sizeDelta = {740, 40};
  return text;
}
}  // namespace

Engine::Prefab RescueScreen::Template() {
  return {"Rescue", [](Engine::Object& screen) {
            // Has to come before the coin sprite is looked up for the pay button, or the first
            // popup could find none.
            SceneArt::Register();
            auto& rescue = screen.AddComponent<Rescue>();
            // The close button runs the stack's back handler, which discards the rescue of a "Rescue" top.
            UiKit::Popup popup = UiKit::PopupPanel(screen, "RESCUE", {820, 1000});
            UiKit::Tag(popup.title, "txt-rescue");
            rescue.txtRescueReason = &UiKit::Tag(
                UiKit::Label(popup.body, "ReasonText", "No more moves", 48, UiKit::kText, {0, 270}, false), "txt-no-more-moves");
            UiKit::Tag(UiKit::Label(popup.body, "InfoText", "Clear the middle of the board", 38, UiKit::kTextDim, {0, 212}, false),
                       "txt-clear-middle-board");
            BuildBalance(popup.body);
            Engine::Button& pay = UiKit::PillButton(popup.body, "btn-pay-reward", "200", UiKit::Reward(), {560, 150}, {0, -60});
            // The label moves 34 to the right to make room, and the coin joins it under the same
            // parent at x = -62. A button without a label, or a label without a parent, simply
            // gets no coin.
            if (Engine::Text* label = UiKit::ButtonLabel(pay); label && label->object().parent()) {
              label->object().localPosition.x += 34;
              UiKit::Picture(*label->object().parent(), "Coin", Engine::SpriteLibrary::Find(SceneArt::kCoin), {72, 72},
                             {-62, 2});
            }
            pay.object().AddComponent<Engine::CanvasGroup>();  // fades the button when the balance is short
            UiKit::OnClick(pay, rescue, &Rescue::OnRescueUsingCoins);
            rescue.btnPay = &pay;
            // Fits between the two buttons: the pay button ends at -60 - 75 = -135, this notice
            // spans -145 to -185, and the video button starts at -265 + 70 = -195.
            rescue.txtPayReason = &Notice(popup.body, "PayReason", {0, -165});
            // Icon::Play is requested so that the button has an icon image, whose sprite is then
            // swapped for the video mark.
            Engine::Button& video = UiKit::Tag(UiKit::SecondaryButton(popup.body, "btn-watch-video", "FREE RESCUE",
                                                                      {560, 140}, {0, -265}, Icon::Play), "txt-free-rescue");
            // The mark says that the free rescue plays a video first.
            if (Engine::Image* mark = UiKit::ButtonIcon(video)) mark->sprite = RescueArt::VideoMark();
            UiKit::OnClick(video, rescue, &Rescue::OnRescueUsingWatchVideo);
            rescue.btnWatchVideo = &video;
            rescue.txtVideoNotice = &Notice(popup.body, "VideoNotice", {0, -360});
          }};
}

}  // namespace Scenes
