/*
 * Builds the rating box under a layer and links it both ways: its three answer buttons call
 * RateBox methods, while the manager receives pointers to the box and to the play count label. The
 * finished box is left inactive, so it stays hidden until something activates it.
 */
#include "scenes/rate_box_popup.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/rate_box.h"
#include "game/screens/rate_manager.h"
#include "scenes/ui_kit.h"

namespace Scenes {
using namespace Project::Game;

void RateBoxPopup::Build(Engine::Object& layer, RateManager& manager) {
  Engine::Object& root = UiKit::Node(layer, "RateBox", {1080, 1920});
  UiKit::Popup popup = UiKit::PopupPanel(root, "Enjoying the game?", {860, 900}, false);
  UiKit::Tag(popup.title, "txt-rate-box-title");
  auto& box = root.AddComponent<RateBox>();
  Engine::Text& body = UiKit::Tag(UiKit::Label(popup.body, "Body", "A rating in the store helps us a lot.", 44, UiKit::kText, {0, 250}),
                                  "txt-rate-box-body");
  body.object().sizeDelta = {740, 120};
  Engine::Text& count = UiKit::Label(popup.body, "PlayCount", "", 36, UiKit::kTextDim, {0, 150});
  count.object().sizeDelta = {740, 50};
  manager.playCountText = &count;
  // The listeners keep a Ref and ask it for the box at each click, so a click does nothing once
  // the box is gone.
  const Engine::Ref<RateBox> ref(&box);
  // Turns a RateBox method into a click listener, so the null check is written once for the three
  // answers.
  auto on = [ref](void (RateBox::*answer)()) {
    return [ref, answer] {
      if (RateBox* b = ref.get()) (b->*answer)();
    };
  };
  UiKit::Tag(UiKit::PillButton(popup.body, "btn-rate-now", "RATE NOW", UiKit::Reward(), {600, 130}, {0, 10}), "txt-rate-now")
      .AddListener(on(&RateBox::ClickRateNow));
  UiKit::Tag(UiKit::SecondaryButton(popup.body, "btn-rate-later", "LATER", {600, 120}, {0, -140}), "txt-rate-later")
      .AddListener(on(&RateBox::ClickLater));
  UiKit::Tag(UiKit::SecondaryButton(popup.body, "btn-rate-no-thanks", "NO THANKS", {600, 120}, {0, -280}), "txt-rate-no-thanks")
      .AddListener(on(&RateBox::ClickNoThanks));
  manager.rateBox = &box;
  root.SetActive(false);
}

}  // namespace Scenes
