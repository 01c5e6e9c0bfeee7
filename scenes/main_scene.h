#pragma once
// "MainScene": the gameplay scene. Its canvas holds the screens; for now it opens the gameplay screen
// directly (the screen stack and the launcher screen come later).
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
