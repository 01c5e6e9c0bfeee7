/*
 * Builds one canvas with a CoinAnimation and its pool of empty gold labels, each wired to its own
 * CoinReductObject.
 */
#include "scenes/coin_layer.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/coins/coin_animation.h"
#include "game/coins/coin_reduct_object.h"
#include "scenes/ui_kit.h"

namespace Scenes {

void CoinLayer::Build(Engine::Scene& scene) {
  Engine::Object& layer = scene.CreateObject("CoinAnimationCanvas");
  layer.sizeDelta = {1080, 1920};
  layer.AddComponent<Engine::Canvas>().sortingOrder = 9;
  auto& animation = layer.AddComponent<Project::Game::CoinAnimation>();
  for (int i = 0; i < kPoolSize; ++i) {
    Engine::Text& text = UiKit::Label(layer, "CoinText" + std::to_string(i), "", 60, UiKit::kGold);
    Engine::Object& entry = text.object();
    entry.sizeDelta = {240, 80};
    auto& floating = entry.AddComponent<Project::Game::CoinReductObject>();
    // Both pointers refer to the very object the component sits on.
    floating.coinObject = &entry;
    floating.coinText = &text;
    // Hidden until handed out; the pool below still lists it, so inactive labels can be reached.
    entry.SetActive(false);
    animation.coinTexts.emplace_back(&entry);
  }
}

}  // namespace Scenes
