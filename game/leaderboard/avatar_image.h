#pragma once
// AvatarImage: one cell of the avatar grid: shows its avatar and, tapped, makes it the player's.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace Engine {
class Button;
class Image;
class Object;
}  // namespace Engine

namespace Project::Game {

/// A cell of the profile popup's avatar grid.
class AvatarImage : public Engine::Component {
 public:
  const Engine::Sprite* avatar = nullptr;  ///< the avatar of this cell (set by the grid)
  Engine::Ref<Engine::Image> image;        ///< shows the avatar
  Engine::Ref<Engine::Button> button;      ///< the cell's button
  Engine::Ref<Engine::Object> border;      ///< highlight of the chosen avatar

  /// Shows the avatar and makes the button choose it (replacing any earlier listener).
  void SetupNew();
  /// First frame: SetupNew once the avatar is set.
  void OnStart() override;
};

}  // namespace Project::Game
