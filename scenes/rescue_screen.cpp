/*
 * Fills a screen object with the rescue popup and connects it to a Rescue component on the same
 * object. The component receives pointers to the reason text and the video button, and the two
 * buttons call back into its coin and video methods. The balance is separate: a CoinBalance
 * component gets a pointer to the amount text. Sprites are registered first, because the coin
 * picture is looked up by name during the build.
 */
#include "scenes/rescue_screen.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "game/coins/coin_balance.h"
#include "game/shapes/rescue.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Project::Game::Rescue;

void BuildBalance(Engine::Object& body) {
  UiKit::Label(body, "BalanceLabel", "REWARD COINS", 36, UiKit::kTextDim, {0, 130}, false);
  UiKit::Coins coins = UiKit::CoinLabel(body, "Balance", 0, {0, 55}, 84);
  // Drops the text made for the 0 passed above, so that no false balance stands there until the
  // real one is written.
  coins.amount.text = "";
  auto& label = coins.root.AddComponent<Project::Game::CoinBalance>();
  label.txtCoinBalance = &coins.amount;
}
}  // namespace

Engine::Prefab RescueScreen::Template() {
  return {"Rescue", [](Engine::Object& screen) {
            SceneArt::Register();
            auto& rescue = screen.AddComponent<Rescue>();
            // The close button runs the stack's back handler, which discards the rescue of a "Rescue" top.
            UiKit::Popup popup = UiKit::PopupPanel(screen, "RESCUE", {820, 900});
            rescue.txtRescueReason = &UiKit::Label(popup.body, "ReasonText", "No more moves", 48, UiKit::kText, {0, 240}, false);
            UiKit::Label(popup.body, "InfoText", "Clear the middle of the board", 38, UiKit::kTextDim, {0, 185}, false);
            BuildBalance(popup.body);
            Engine::Button& pay = UiKit::PillButton(popup.body, "btn-pay-reward", "200", UiKit::Reward(), {560, 150}, {0, -100});
            // The caption moves 34 units right to make room for the coin, which goes under the
            // caption's parent at x -62, so both are placed in the same space. If the label or its
            // parent is missing, the coin is left out and the button is still wired below.
            if (Engine::Text* label = UiKit::ButtonLabel(pay); label && label->object().parent()) {
              label->object().localPosition.x += 34;
              UiKit::Picture(*label->object().parent(), "Coin", Engine::SpriteLibrary::Find(SceneArt::kCoin), {72, 72},
                             {-62, 2});
            }
            UiKit::OnClick(pay, rescue, &Rescue::OnRescueUsingCoins);
            Engine::Button& video = UiKit::SecondaryButton(popup.body, "btn-watch-video", "FREE RESCUE", {560, 140},
                                                           {0, -270}, Icon::Play);
            UiKit::OnClick(video, rescue, &Rescue::OnRescueUsingWatchVideo);
            rescue.btnWatchVideo = &video;
          }};
}

}  // namespace Scenes
