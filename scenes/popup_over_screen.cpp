#include "scenes/popup_over_screen.h"

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/shapes/popup_over.h"
#include "scenes/scene_art.h"
#include "scenes/screen_parts.h"

namespace Scenes {
namespace {
using P = ScreenParts;

std::function<void()> On(PopupOver& popup, void (PopupOver::*handler)()) {
  return [ref = Engine::Ref<PopupOver>(&popup), handler] {
    if (PopupOver* p = ref.get()) (p->*handler)();
  };
}
}  // namespace

Engine::Prefab PopupOverScreen::Template() {
  return {"PopupOver", [](Engine::Object& root) {
            SceneArt::Register();
            root.SetName("PopupOver");
            root.sizeDelta = {1080, 1920};
            root.AddComponent<Engine::Canvas>().sortingOrder = 8;
            P::Picture(root, nullptr, {0.04f, 0.05f, 0.12f, 0.6f}).raycastTarget = true;
            auto& popup = root.AddComponent<PopupOver>();
            Engine::Object& panel = P::Child(root, "Panel", {800, 700}, {0, 40});
            P::Picture(panel, SceneArt::kPanel);
            P::Label(P::Child(panel, "TitleText", {700, 100}, {0, 250}), "KEEP PLAYING?", 66, Engine::Color::Hex(0xf2f4ff));
            P::Label(P::Child(panel, "InfoText", {700, 70}, {0, 150}), "Clear the middle of the board", 40,
                     Engine::Color::Hex(0xa9b0d6), false);
            P::Picture(P::Child(panel, "Coin", {90, 90}, {0, 40}), SceneArt::kCoin);
            P::Pill(panel, "btn-pay-coins", {560, 130}, {0, -100}, SceneArt::kPillGreen, "CLEAR FOR 100",
                    On(popup, &PopupOver::RescueCoin));
            Engine::Object& notice = P::Child(panel, "NeedCoin", {700, 70}, {0, -230});
            P::Label(notice, "Not enough coins", 44, Engine::Color::Hex(0xe0445a));
            popup.needCoin = &notice;
            P::Pill(panel, "btn-close", {110, 110}, {330, 300}, SceneArt::kPillGreen, "X",
                    On(popup, &PopupOver::OnCloseButtonPressed));
          }};
}

}  // namespace Scenes
