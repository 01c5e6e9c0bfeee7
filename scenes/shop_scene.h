#pragma once
// "ShopScene": the shop. Its offers come with the shop itself; the back button already returns to the
// game or the menu, whichever opened it.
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
