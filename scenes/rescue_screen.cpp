#include "scenes/rescue_screen.h"

#include "engine/core/ref.h"
#include "game/coins/coin_balance.h"
#include "game/shapes/rescue.h"
#include "scenes/scene_art.h"
#include "scenes/screen_parts.h"

namespace Scenes {
namespace {
using Project::Game::Rescue;
using P = ScreenParts;

std::function<void()> On(Rescue& rescue, void (Rescue::*handler)()) {
  return [ref = Engine::Ref<Rescue>(&rescue), handler] {
    if (Rescue* r = ref.get()) (r->*handler)();
  };
}

void BuildBalance(Engine::Object& panel) {
  Engine::Object& row = P::Child(panel, "Balance", {600, 80}, {0, 60});
  P::Label(P::Child(row, "BalanceLabel", {300, 70}, {-110, 0}), "REWARD COINS", 36, Engine::Color::Hex(0xa9b0d6), false);
  P::Picture(P::Child(row, "Coin", {56, 56}, {80, 0}), SceneArt::kCoin);
  Engine::Text& value = P::Label(P::Child(row, "BalanceText", {200, 70}, {210, 0}), "", 48, Engine::Color::Hex(0xf5c542));
  value.alignment = Engine::TextAnchor::MiddleLeft;
  auto& label = row.AddComponent<Project::Game::CoinBalance>();
  label.txtCoinBalance = &value;
}
}  // namespace

Engine::Prefab RescueScreen::Template() {
  return {"Rescue", [](Engine::Object& screen) {
            SceneArt::Register();
            P::Picture(screen, nullptr, {0.04f, 0.05f, 0.12f, 0.6f}).raycastTarget = true;
            auto& rescue = screen.AddComponent<Rescue>();
            Engine::Object& panel = P::Child(screen, "Panel", {800, 760}, {0, 40});
            P::Picture(panel, SceneArt::kPanel);
            P::Label(P::Child(panel, "TitleText", {700, 100}, {0, 280}), "RESCUE", 72, Engine::Color::Hex(0xf2f4ff));
            rescue.txtRescueReason = &P::Label(P::Child(panel, "ReasonText", {700, 70}, {0, 170}), "No more moves",
                                               44, Engine::Color::Hex(0xa9b0d6), false);
            BuildBalance(panel);
            P::Pill(panel, "btn-pay-reward", {560, 130}, {0, -90}, SceneArt::kPillGreen, "CLEAR FOR 200",
                    On(rescue, &Rescue::OnRescueUsingCoins));
            rescue.btnWatchVideo = &P::Pill(panel, "btn-watch-video", {560, 130}, {0, -240}, SceneArt::kPillGreen,
                                            "FREE RESCUE", On(rescue, &Rescue::OnRescueUsingWatchVideo));
            P::Pill(panel, "btn-close", {110, 110}, {330, 320}, SceneArt::kPillGreen, "X",
                    On(rescue, &Rescue::OnCloseButtonPressed));
          }};
}

}  // namespace Scenes
