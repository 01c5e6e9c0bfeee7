/*
 * Puts the stored stage of each unfinished prop tutorial back to 1, the value at which its finger
 * is shown.
 */
#include "game/tutorial/set_up_data_tutorial.h"

#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"

using Project::Game::PrefKeys;

void SetUpDataTutorial::OnStart() {
  SetUpGoldChestTutorial();
  SetUpEraserBlockTutorial();
}

void SetUpDataTutorial::SetUpGoldChestTutorial() {
  // An unfinished tutorial loses its earlier progress: a stored stage of 3 becomes 1 again.
  if (!PrefKeys::ReadTrueFalse(PrefKeys::CompleteChest, PrefKeys::CompleteChestDefault))
    Engine::Prefs::Current().SetInt(PrefKeys::GoldChestTutorial, 1);
}

void SetUpDataTutorial::SetUpEraserBlockTutorial() {
  if (!PrefKeys::ReadTrueFalse(PrefKeys::CompleteEraser, PrefKeys::CompleteEraserDefault))
    Engine::Prefs::Current().SetInt(PrefKeys::EraserBlockTutorial, 1);
}
