#pragma once
// "Main Menu": the logo and name, the best score, the coin balance, play and the mode choice, the shop,
// the leaderboard and the settings, and the store links.
namespace Engine {
class Scene;
}

namespace Scenes {

/// Builds the menu scene.
class MenuScene {
 public:
  static constexpr const char* kName = "Main Menu";  ///< the scene's name
  /// Fills a freshly loaded scene.
  static void Build(Engine::Scene& scene);
};

}  // namespace Scenes
