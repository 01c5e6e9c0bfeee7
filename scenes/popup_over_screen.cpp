/*
 * Describes the coin rescue popup as a prefab. Its function builds the panel and hands the
 * PopupOver component the parts it changes later: the balance, the pay button, the reason line and
 * the short-of-coins notice. That component also answers the close and pay buttons.
 */
#include "scenes/popup_over_screen.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/foundation/palette.h"
#include "game/shapes/popup_over.h"
#include "game/shapes/prop_bar.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
Engine::Prefab PopupOverScreen::Template() {
  return {"PopupOver", [](Engine::Object& root) {
            // Needed before the coin sprite is looked up for the pay button.
            SceneArt::Register();
            root.SetName("PopupOver");
            root.sizeDelta = {1080, 1920};
            // Its own layer: the popup outlives scenes, so it cannot sit under a scene's canvas.
            root.AddComponent<Engine::Canvas>().sortingOrder = 8;
            auto& popup = root.AddComponent<PopupOver>();
            UiKit::Popup kit = UiKit::PopupPanel(root, "KEEP PLAYING?", {820, 800}, false);
            UiKit::Tag(kit.title, "txt-keep-playing");
            // The centre is at (376, 370), 34 and 30 units inside the panel's corner. With a half
            // side of 52, the button sticks out 18 units to the right and 22 above.
            UiKit::OnClick(UiKit::IconButton(kit.panel, "btn-close", Icon::Close, 104, {820 / 2 - 34, 800 / 2 - 30}, UiKit::Danger()),
                    popup, &PopupOver::OnCloseButtonPressed);
            UiKit::Tag(UiKit::Label(kit.body, "InfoText", "Clear the middle of the board", 40, UiKit::kTextDim, {0, 210}, false),
                       "txt-clear-middle-board");
            UiKit::Tag(UiKit::Label(kit.body, "BalanceLabel", "YOUR COINS", 36, UiKit::kTextDim, {0, 130}, false), "txt-your-coins");
            popup.coinText = &UiKit::CoinLabel(kit.body, "Balance", 0, {0, 55}, 84).amount;
            Engine::Button& pay = UiKit::PillButton(kit.body, "btn-pay-coins", "100", UiKit::Reward(), {560, 150}, {0, -105});
            // Makes room for a coin in front of the price: the label moves 34 to the right and the
            // coin, 72 wide around -62, covers -98 to -26. The coin joins the label's own parent
            // so that both offsets share one origin. Without a label or a parent, the button stays
            // as it was built.
            if (Engine::Text* label = UiKit::ButtonLabel(pay); label && label->object().parent()) {
              label->object().localPosition.x += 34;
              UiKit::Picture(*label->object().parent(), "Coin", Engine::SpriteLibrary::Find(SceneArt::kCoin), {72, 72},
                             {-62, 2});
            }
            pay.object().AddComponent<Engine::CanvasGroup>();  // fades the button when the coins are short
            UiKit::OnClick(pay, popup, &PopupOver::RescueCoin);
            popup.btnPay = &pay;
            Engine::Text& reason = UiKit::Label(kit.body, "PayReason", "", 32, Project::Game::PropBar::kPriceShort,
                                                {0, -215}, false);
            // The line spans -235 to -195, just under the pay button, whose lower edge is at -105
            // - 75 = -180.
            reason.object().sizeDelta = {740, 40};
            popup.txtPayReason = &reason;
            Engine::Text& notice = UiKit::Tag(UiKit::Label(kit.body, "NeedCoin", "Not enough coins", 44,
                                                           Project::Game::Palette::kAlert, {0, -275}),
                                              "txt-not-enough-coins");
            // The popup gets the object and not the Text, as the wording comes from the tag.
            popup.needCoin = &notice.object();
          }};
}

}  // namespace Scenes
