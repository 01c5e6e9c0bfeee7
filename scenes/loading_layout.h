#pragma once
// The loading scenes: "Loading" paints the pictures of the menu and the game behind a progress bar and
// opens the menu; "LoadingLogo" is the short logo loading screen (the logo settles for 2 s, then the
// menu). The build's scene list (the indices LoadScene uses) lives here too.
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Scenes {

/// Builds the loading scenes.
class LoadingLayout {
 public:
  static constexpr const char* kName = "Loading";          ///< the progress-bar loading scene
  static constexpr const char* kLogoName = "LoadingLogo";  ///< the logo loading scene
  /// The build's scene list, by index.
  static std::vector<std::string> BuildList();
  /// Registers what loading the menu prepares in the background.
  static void RegisterPreparations();
  /// Fills the progress-bar loading scene.
  static void Build(Engine::Scene& scene);
  /// Fills the logo loading scene.
  static void BuildLogo(Engine::Scene& scene);
};

}  // namespace Scenes
