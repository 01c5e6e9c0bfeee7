#pragma once
// "MainScene": the gameplay scene. Its canvas holds the screens of the stack; the launcher screen
// "MainScreen" laid out in it starts a game on its first frame (classic, or the mode picked in the menu).
namespace Engine {
class Scene;
}

namespace Scenes {

/// Builds the gameplay scene.
class MainScene {
 public:
  static constexpr const char* kName = "MainScene";  ///< the scene's name
  /// Fills a freshly loaded scene.
  static void Build(Engine::Scene& scene);
};

}  // namespace Scenes
