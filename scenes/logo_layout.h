#pragma once
// The logo scene, the first of every run: the logo mark and the game's name on a background that
// darkens, then the loading scene.
namespace Engine {
class Scene;
}

namespace Scenes {

/// Builds the logo scene.
class LogoLayout {
 public:
  static constexpr const char* kName = "Logo";  ///< the scene's name
  /// Fills a freshly loaded scene.
  static void Build(Engine::Scene& scene);
};

}  // namespace Scenes
