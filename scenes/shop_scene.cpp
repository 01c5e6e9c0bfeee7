#include "scenes/shop_scene.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/shop_controller.h"
#include "scenes/scene_art.h"
#include "scenes/scene_audio.h"
#include "scenes/scene_basics.h"
#include "scenes/ui_kit.h"

namespace Scenes {
using namespace Project::Game;

void ShopScene::Build(Engine::Scene& scene) {
  SceneBasics::KeptManagers(scene);
  UiKit::RegisterArt();
  SceneAudio::Build(scene);
  Engine::Object& canvas = SceneBasics::Canvas(scene);
  SceneBasics::ScreenManagers(scene, canvas);
  auto& shop = canvas.AddComponent<ShopController>();

  Engine::Button& back = UiKit::IconButton(canvas, "btn-back", Icon::Back, 120, {-440, 840});
  back.AddListener([ref = Engine::Ref<ShopController>(&shop)] {
    if (ShopController* s = ref.get()) s->BackToMenu();
  });
  UiKit::Tag(UiKit::Label(canvas, "TitleText", "SHOP", 88, UiKit::kText, {0, 840}), "txt-shop");
  UiKit::CoinLabel(canvas, "CoinBalance", Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0), {0, 680});

  Engine::Object& panel = UiKit::Node(canvas, "Offers", {900, 900}, {0, 0});
  panel.AddComponent<Engine::Image>().sprite = Engine::SpriteLibrary::Find(SceneArt::kPanel);
  UiKit::Tag(UiKit::Label(panel, "Soon", "New offers are on their way", 52, UiKit::kTextDim, {0, 0}, false), "txt-offers-soon");
}

}  // namespace Scenes
