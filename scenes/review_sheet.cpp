/*
 * Shows a five-star sheet over the current scene's canvas and reports its dismissal through a
 * callback. Both closing buttons lead to Close, which plays the click sound, destroys the sheet
 * and then runs the callback. The buttons share one copy of that callback, so it runs at most once
 * whichever is pressed. Without a canvas no sheet is built and the callback goes to the main
 * thread dispatcher.
 */
#include "scenes/review_sheet.h"

#include <memory>
#include <string>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/palette.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "scenes/art_paint.h"
#include "scenes/kit_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Project::Game::Palette;

constexpr int kStars = 5;
constexpr const char* kStarIcon = "review_icon_star";

// Painted white so that the image colour alone decides whether a star looks dim or gold.
const Engine::Sprite* Star() {
  return ArtPaint::Sprite(kStarIcon, KitArt::kIconSize, KitArt::kIconSize, 0, [](Engine::Painter& p) {
    const float c = KitArt::kIconSize / 2.0f;
    p.FillPolygon(ArtPaint::Star({c, c + 3}, c - 6, (c - 6) * 0.45f), Engine::Color{1, 1, 1, 1});
  });
}

void Close(const Engine::Ref<Engine::Object>& sheet, const std::shared_ptr<std::function<void()>>& closed) {
  if (Project::Game::AudioManager* audio = Project::Game::AudioManager::FindExisting()) audio->PlayButtonClickSound();
  if (Engine::Object* s = sheet.get()) s->Destroy();
  // The callback is moved out and the shared slot emptied before the call, so a second Close finds
  // nothing to run, even from inside the callback. An empty callback is skipped too.
  if (*closed) {
    auto done = std::move(*closed);
    *closed = nullptr;
    done();
  }
}
}  // namespace

void ReviewSheet::Show(std::function<void()> closed) {
  Engine::Runtime* rt = Engine::Runtime::Current();
  Engine::Object* canvas = rt ? rt->FindObject("Canvas") : nullptr;
  if (!canvas) {
    Engine::MainThreadDispatcher::Post(std::move(closed));
    return;
  }
  Engine::Object& root = UiKit::Node(*canvas, "ReviewSheet", {1080, 1920});
  UiKit::Popup popup = UiKit::PopupPanel(root, "How do you like the game?", {860, 760}, false);
  UiKit::Tag(popup.title, "txt-review-title");
  const Engine::Ref<Engine::Object> sheet(&root);
  auto done = std::make_shared<std::function<void()>>(std::move(closed));

  // The stars light up to the one tapped; the choice stays on the sheet.
  auto stars = std::make_shared<std::vector<Engine::Ref<Engine::Image>>>();
  for (int i = 0; i < kStars; ++i) {
    // The trophy only provides an icon image, which gets the star sprite below. The i - 2 centres
    // exactly five stars, from x = -280 to 280, so it has to change along with kStars.
    Engine::Button& star = UiKit::IconButton(popup.body, "btn-star-" + std::to_string(i + 1), Icon::Trophy, 120,
                                             {(i - 2) * 140.0f, 120});
    Engine::Image* icon = UiKit::ButtonIcon(star);
    if (icon) {
      icon->sprite = Star();
      icon->color = UiKit::kTextDim;
      stars->push_back(icon);
    }
    // The listeners share one list and read it when clicked, so even the first star's listener
    // sees the stars added after it. Tapping the third star (i = 2) turns entries 0 to 2 gold and
    // dims 3 and 4.
    star.AddListener([stars, i] {
      for (int k = 0; k < static_cast<int>(stars->size()); ++k)
        if (Engine::Image* s = (*stars)[static_cast<std::size_t>(k)].get()) s->color = k <= i ? Palette::kGold : UiKit::kTextDim;
    });
  }
  UiKit::Tag(UiKit::PrimaryButton(popup.body, "btn-review-submit", "SUBMIT", {520, 130}, {0, -60}), "txt-review-submit")
      .AddListener([sheet, done] { Close(sheet, done); });
  UiKit::Tag(UiKit::SecondaryButton(popup.body, "btn-review-not-now", "NOT NOW", {520, 110}, {0, -200}), "txt-review-not-now")
      .AddListener([sheet, done] { Close(sheet, done); });
  Project::Game::ExtentionMethods::OnWindowLoad(&root);
}

}  // namespace Scenes
