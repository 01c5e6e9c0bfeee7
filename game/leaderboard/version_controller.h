#pragma once
// VersionController: shows the application's version.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Text;
}

namespace Project::Game {

/// The version label.
class VersionController : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> textMesh;  ///< where the version shows

  /// First frame: shows the version the application reports.
  void OnStart() override;
};

}  // namespace Project::Game
