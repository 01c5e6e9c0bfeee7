#pragma once
// InputFieldController: starts the profile's name field from the player's name, so editing begins there.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Project::Game {

/// Pre-fills a name field.
class InputFieldController : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> originalName;        ///< the name shown
  Engine::Ref<Engine::InputField> inputField;    ///< the field to fill

  /// First frame: copies a non-empty name into the field.
  void OnStart() override;
};

}  // namespace Project::Game
