#pragma once
// CoinLayer: the layer above the screens that carries the pool of floating price labels.
namespace Engine {
class Scene;
}

namespace Scenes {

/// Builds the floating price labels.
class CoinLayer {
 public:
  static constexpr int kPoolSize = 4;  ///< labels that can float at once

  /// Adds the layer, its labels and the CoinAnimation that hands them out.
  static void Build(Engine::Scene& scene);
};

}  // namespace Scenes
