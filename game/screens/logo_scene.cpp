/*
 * Plays the logo animation as a chain: a 4 s scale whose completion starts a 1 s fade, whose
 * completion calls Finish. Finish therefore runs about 5 s after the start, or immediately when
 * there is no logo, so the flags are stored and the next scene is loaded either way.
 */
#include "game/screens/logo_scene.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tweens.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {

void LogoScene::OnCreate() { Engine::Log::SetEnabled(false); }

void LogoScene::OnStart() {
  Engine::Image* mark = logo.get();
  if (!mark) {
    Finish();
    return;
  }
  Engine::UiTweens::Fade(*mark, 1, 0.3f);
  if (Engine::Text* name = title.get()) Engine::UiTweens::Fade(*name, 1, 0.3f);
  if (Engine::Image* back = backGroundLayer.get()) Engine::UiTweens::Color(*back, {0, 0, 0, 0.6f}, 4);
  // The logo is fetched again in the callback, because it may have gone during the 4 s.
  Engine::Tweens::Scale(mark->object(), Engine::Vec3{1, 1, 1}, 4).SetEase(Engine::Ease::Linear).OnComplete([this] {
    Engine::Image* image = logo.get();
    if (!image) return;
    if (Engine::Text* name = title.get()) Engine::UiTweens::Fade(*name, 0.5f, 1).SetEase(Engine::Ease::Linear);
    Engine::UiTweens::Fade(*image, 0.5f, 1).SetEase(Engine::Ease::Linear).OnComplete([this] { Finish(); });
  });
}

void LogoScene::Finish() {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  prefs.SetInt(PrefKeys::FirstTime, 0);
  // Only a missing, zero or negative value is raised to 1; a higher stored value is kept.
  if (prefs.GetInt(PrefKeys::GoldChestTutorial, 0) <= 0) prefs.SetInt(PrefKeys::GoldChestTutorial, 1);
  runtime().scenes().LoadScene(nextScene);
}

}  // namespace Project::Game
