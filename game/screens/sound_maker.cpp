/*
 * Lets one update pass, then calls GameSounds each frame until it reports completion.
 */
#include "game/screens/sound_maker.h"

#include "game/screens/game_sounds.h"

namespace Project::Game {

void SoundMaker::OnUpdate() {
  if (!waited_) {
    waited_ = true;
    return;
  }
  if (GameSounds::MakePending(millisecondsPerFrame)) SetEnabled(false);
}

}  // namespace Project::Game
