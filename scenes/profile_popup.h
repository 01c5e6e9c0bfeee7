#pragma once
// ProfilePopup: the player's profile in the menu: the avatar in its rank frame at the top of the menu,
// and the "Profile" popup it opens (name, avatar, coins, best score and rank with its bar, the avatar
// grid, the name field and the version).
namespace Engine {
class InputField;
class Object;
class Scene;
}  // namespace Engine

namespace Scenes {

/// Builds the profile's parts of the menu scene.
class ProfilePopup {
 public:
  static constexpr const char* kName = "Profile";  ///< the popup's object, as the stack sees it

  /// The menu's avatar button and the hidden popup under canvas, with their data component.
  static void Build(Engine::Scene& scene, Engine::Object& canvas);
  /// A one-line name field (a dark pill with the text and a placeholder), limited to 20 characters.
  static Engine::InputField& NameField(Engine::Object& parent, const char* name, float width, float x, float y);
};

}  // namespace Scenes
