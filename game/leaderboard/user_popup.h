#pragma once
// UserPopup: the profile popup's avatar grid. The cells are built once per scene visit from the cell
// template; the chosen avatar's cell shows its border. Every opening refreshes the popup's data.
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/core/component.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Project::Game {

class AvatarImage;

/// The avatar grid of the profile popup.
class UserPopup : public Engine::Component {
 public:
  std::vector<const Engine::Sprite*> avatarLists;  ///< the avatars offered, in grid order
  Engine::Prefab cellTemplate;                     ///< one grid cell, carrying an AvatarImage
  Engine::Ref<Engine::Object> content;             ///< parent of the cells
  std::vector<Engine::Ref<AvatarImage>> avatarObject;  ///< the cells made so far
  Engine::Ref<Engine::Button> confirmNameButton;   ///< the name's confirm button (wired by the scene)

  /// Builds the grid unless it is complete already.
  void CreateAvatar();
  /// Switches on the border of the cells showing sprite, and off all others.
  void ChangeAvatar(const Engine::Sprite* sprite);

  /// Shows the popup and puts it on the screen stack, so that the back key and its close button close it.
  void Open();

  /// Opened: refreshes the profile data.
  void OnEnable() override;
  /// First frame: builds the grid.
  void OnStart() override { CreateAvatar(); }
};

}  // namespace Project::Game
