#pragma once
// MainMenu: the buttons of the menu scene: play, the mode choice, rate, more games, home, shop and
// leaving the game.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// The menu scene's buttons.
class MainMenu : public Engine::Component {
 public:
  /// Seconds between a press of home or shop and the scene change.
  static constexpr float kSceneDelay = 0.1f;

  Engine::Ref<Engine::Object> textTime;  ///< the free gift's countdown text; may be unset

  /// No focus reaction in the menu; shows the banner advert; the gift countdown shows in textTime.
  void OnStart() override;
  /// Start sound; loads the gameplay scene, which starts a classic game.
  void PlayGame();
  /// Click sound; opens the mode choice over the menu (a mode picked there starts in the gameplay scene).
  void OpenModes();
  /// Opens this game's page in the app store.
  void Rate();
  /// Opens the developer's page in the app store.
  void More();
  /// Click sound; loads the menu again 0.1 s later.
  void Home();
  /// Click sound; notes that the shop comes from the menu and loads it 0.1 s later.
  void Shop();
  /// Ends the program now.
  void ExitThisGame();

 private:
  void LoadLater(const char* scene);
};

}  // namespace Project::Game
