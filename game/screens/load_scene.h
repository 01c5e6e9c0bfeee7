#pragma once
// LoadScene: a loading screen with a progress bar. On its first frame it starts loading the scene of
// the build list at sceneID in the background; each frame the bar and the "45%"-style text show how far
// it is, and the scene opens as soon as it is ready.
//
// Scenes are built in one step when they open, so the part that takes time, painting the pictures the
// scene needs, is what loads in the background: one preparation step per frame, registered per scene.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Project::Game {

/// The progress-bar loading screen.
class LoadScene : public Engine::Component {
 public:
  /// The progress the load reports when the scene is ready to open.
  static constexpr float kReady = 0.9f;
  /// The bar takes at least this long, so the screen reads as a loading screen rather than a flicker.
  static constexpr float kMinSeconds = 0.8f;

  std::int32_t sceneID = 0;              ///< index in the build list of the scene to load
  Engine::Ref<Engine::Image> LoadingImg; ///< the bar (its fill amount)
  Engine::Ref<Engine::Text> progressText;///< "{0:0}%"

  /// The scenes of the build, by index (set once when scenes are registered).
  static inline std::vector<std::string> buildScenes;
  /// Registers the preparation steps of a scene (run one per frame while it loads).
  static void AddPreparation(const std::string& scene, std::function<void()> step);
  /// Forgets every preparation step (tests).
  static void ClearPreparations();

  /// Starts the load.
  void OnStart() override;
  /// Runs a step, shows the progress and opens the scene once it is ready.
  void OnUpdate() override;
  /// Shows a load progress (0..0.9): the bar at progress / 0.9, the text in whole percent.
  void ShowProgress(float progress);
  /// The load's progress now (0..0.9).
  float Progress() const;

 private:
  static std::map<std::string, std::vector<std::function<void()>>>& Preparations();
  std::string target_;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
  float elapsed_ = 0;
  bool opened_ = false;
};

}  // namespace Project::Game
