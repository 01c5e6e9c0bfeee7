#pragma once
// "ShopScene": the shop: the free-coin offer (a rewarded video for 50 coins, again after the gift
// countdown), its pulsing highlight, the offline notice and the back button to the game or the menu.
namespace Engine {
class Scene;
}

namespace Scenes {

/// Builds the shop scene.
class ShopScene {
 public:
  static constexpr const char* kName = "ShopScene";  ///< the scene's name
  /// Fills a freshly loaded scene.
  static void Build(Engine::Scene& scene);
};

}  // namespace Scenes
