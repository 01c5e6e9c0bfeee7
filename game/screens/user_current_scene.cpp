/*
 * Overwrites both origin flags together and leaves the popup flags untouched.
 */
#include "game/screens/user_current_scene.h"

namespace Project::Game {

void UserCurrentScene::CheckCurrentScene(bool menu, bool main) {
  menuScene = menu;
  mainScene = main;
}

}  // namespace Project::Game
