/*
 * Lays out the two loading scenes and names the work to be done while the menu loads. Build puts a
 * LoadScene component on the canvas and gives it the bar and the percentage text, while BuildLogo
 * gives a LoadingSceneController the logo alone. RegisterPreparations files the painting jobs
 * under the menu's name, and BuildList fixes the scene indices that Build relies on.
 */
#include "scenes/loading_layout.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/board_art.h"
#include "game/screens/load_scene.h"
#include "game/screens/loading_scene_controller.h"
#include "game/shapes/block_art.h"
#include "game/shapes/score_art.h"
#include "scenes/avatar_art.h"
#include "scenes/kit_art.h"
#include "scenes/leaderboard_art.h"
#include "scenes/logo_art.h"
#include "scenes/profile_art.h"
#include "scenes/scene_basics.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Engine::Color;
constexpr const char* kBar = "loading_bar";
constexpr const char* kTrack = "loading_track";
constexpr float kBarWidth = 720, kBarHeight = 44;

// Painted at the size they are shown, so the round ends stay round when the bar is cut by its fill.
void RegisterBar() {
  // The bar is added last, so finding it means the track is there too and neither is painted
  // twice.
  if (Engine::SpriteLibrary::Find(kBar)) return;
  // The track is the 720 x 44 bar plus 16 on each side. Build repeats these sizes, so change both
  // places together.
  Engine::SpriteLibrary::AddPainted(kTrack, 752, 76, [](SDL_Surface* s) {
    Engine::Painter p(s);
    // Pixels outside the rounded ends have to start transparent, or the corners would show.
    p.Clear({0, 0, 0, 0});
    p.FillRoundedRect({0, 0, 752, 76}, 38, Color::Hex(0x0e1230, 0.8f));
    p.StrokeRoundedRect({0, 0, 752, 76}, 38, 3, Color::Hex(0x000000, 0.4f), Color::Hex(0x4a5290, 0.6f));
  });
  Engine::SpriteLibrary::AddPainted(kBar, 720, 44, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.FillRoundedRect({0, 0, 720, 44}, 22, Color::Hex(0x66a6ff), Color::Hex(0x2f6fe0));
    p.StrokeRoundedRect({0, 0, 720, 44}, 22, 3, Color::Hex(0xffffff, 0.5f), Color::Hex(0xffffff, 0.0f));
  });
}
}  // namespace

// The order is a contract: "Main Menu" has index 2, the number Build gives LoadScene, so an entry
// put in before it would send the loading screen elsewhere.
std::vector<std::string> LoadingLayout::BuildList() {
  return {"Logo", kName, "Main Menu", "MainScene", "ShopScene", kLogoName};
}

void LoadingLayout::RegisterPreparations() {
  using Project::Game::LoadScene;
  // Clearing first keeps a second call from filing the same jobs twice.
  LoadScene::ClearPreparations();
  const std::string menu = "Main Menu";
  LoadScene::AddPreparation(menu, [] { UiKit::RegisterArt(); });
  LoadScene::AddPreparation(menu, [] {
    // The returned sprite is ignored; the call is made so that the icon exists before the menu
    // needs it.
    for (Icon icon : {Icon::Play, Icon::Modes, Icon::Cart, Icon::Trophy, Icon::Gear, Icon::Close, Icon::Pause,
                      Icon::Home, Icon::Restart})
      KitArt::IconSprite(icon);
  });
  LoadScene::AddPreparation(menu, [] { Project::Game::BoardArt::Register(); });
  LoadScene::AddPreparation(menu, [] { Project::Game::BlockArt::Register(); });
  LoadScene::AddPreparation(menu, [] { Project::Game::ScoreArt::Register(); });
  LoadScene::AddPreparation(menu, [] { AvatarArt::Register(); });
  LoadScene::AddPreparation(menu, [] { ProfileArt::Register(); });
  LoadScene::AddPreparation(menu, [] { LeaderboardArt::Register(); });
}

void LoadingLayout::Build(Engine::Scene& scene) {
  SceneBasics::KeptManagers(scene);
  LogoArt::Register();
  RegisterBar();
  Engine::Object& canvas = SceneBasics::Canvas(scene);
  UiKit::Picture(canvas, "Logo", Engine::SpriteLibrary::Find(LogoArt::kMark), {300, 300}, {0, 260});
  UiKit::Label(canvas, "GameName", "BLOCK PUZZLE", 84, UiKit::kText, {0, 20});

  UiKit::Picture(canvas, "Track", Engine::SpriteLibrary::Find(kTrack), {752, 76}, {0, -300});
  // The bar has the same centre as the track and is added after it, which leaves 16 units of track
  // showing around it.
  Engine::Image& bar = UiKit::Picture(canvas, "Bar", Engine::SpriteLibrary::Find(kBar), {kBarWidth, kBarHeight}, {0, -300});
  bar.fillMethod = Engine::FillMethod::Horizontal;
  bar.fillAmount = 0;
  Engine::Text& percent = UiKit::Label(canvas, "ProgressText", "0%", 56, UiKit::kText, {0, -400});
  UiKit::Tag(UiKit::Label(canvas, "LoadingText", "Loading", 44, UiKit::kTextDim, {0, -210}, false), "txt-loading");

  auto& load = canvas.AddComponent<Project::Game::LoadScene>();
  load.sceneID = 2;  // "Main Menu" in the build list
  load.LoadingImg = &bar;
  load.progressText = &percent;
}

void LoadingLayout::BuildLogo(Engine::Scene& scene) {
  SceneBasics::KeptManagers(scene);
  LogoArt::Register();
  Engine::Object& canvas = SceneBasics::Canvas(scene);
  Engine::Image& logo = UiKit::Picture(canvas, "Logo", Engine::SpriteLibrary::Find(LogoArt::kMark), {420, 420}, {0, 120});
  logo.object().localScale = {0.7f, 0.7f, 1};
  canvas.AddComponent<Project::Game::LoadingSceneController>().logoImage = &logo;
}

}  // namespace Scenes
