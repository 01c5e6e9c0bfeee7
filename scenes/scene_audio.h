#pragma once
// The sound objects of a scene: "AudioManager" with its effect clips and the second part of the
// game-over sound, and "BackgroundMusic". The clips are asked for ahead and made over the first frames.
namespace Engine {
class Scene;
}

namespace Scenes {

/// Builds a scene's sound objects.
class SceneAudio {
 public:
  /// Music volume: the music sits under the effects.
  static constexpr float kMusicVolume = 0.6f;
  /// Adds "AudioManager" and "BackgroundMusic" to the scene; call before any screen that plays sounds.
  static void Build(Engine::Scene& scene);
};

}  // namespace Scenes
