#pragma once
// LogoScene: the opening of the program. The logo fades in and grows to full size over 4 s while the
// background darkens, then fades to half; the run's first-start flags are stored and the next scene
// loads. Logging is switched off for the whole run here (the --log flag keeps it on).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Project::Game {

/// The logo scene's animation and first-start flags.
class LogoScene : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> backGroundLayer;  ///< darkens to black at 60 %
  Engine::Ref<Engine::Image> logo;             ///< the logo mark
  Engine::Ref<Engine::Text> title;             ///< the game's name under the mark; fades with it (may be empty)
  std::string nextScene = "Main Menu";         ///< loaded when the animation ends

  /// Switches logging off for the run.
  void OnCreate() override;
  /// Starts the animation.
  void OnStart() override;
  /// The end of the animation: stores the flags and loads the next scene.
  void Finish();
};

}  // namespace Project::Game
