#pragma once
// RateBoxPopup: the rating box of the game scene (its title, a line asking for a rating, the count of
// games and the three answers), hidden until the rating counter offers it.
namespace Engine {
class Object;
}

namespace Project::Game {
class RateManager;
}

namespace Scenes {

/// Builds the rating box.
class RateBoxPopup {
 public:
  /// Adds the hidden box under layer and hands it and its count label to manager.
  static void Build(Engine::Object& layer, Project::Game::RateManager& manager);
};

}  // namespace Scenes
