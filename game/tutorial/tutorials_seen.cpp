/*
 * Overwrites the tutorial and help keys with their finished values; the modes are listed by hand,
 * so a new one needs adding here.
 */
#include "game/tutorial/tutorials_seen.h"

#include "game/foundation/pref_keys.h"

namespace Project::Game {

void TutorialsSeen::MarkAll(Engine::Prefs& prefs) {
  prefs.SetString(PrefKeys::OldPlayer, "True");
  prefs.SetString(PrefKeys::CompleteChest, "true");
  prefs.SetString(PrefKeys::CompleteEraser, "true");
  for (GameMode mode : {GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE}) prefs.SetInt(PrefKeys::IsHelpShown(mode), 1);
  prefs.SetInt(PrefKeys::IsBasicHelpShown, 1);
}

}  // namespace Project::Game
