#include "game/shapes/new_record_popup.h"

#include <string>

#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/shapes/game_over.h"

namespace Project::Game {

// The template wires the text after the component is made, so the number is shown on the first frame.
void NewRecordPopup::OnStart() {
  const std::int32_t best = Engine::Prefs::Current().GetInt(PrefKeys::BestScore(GameController::gameMode()), 0);
  if (Engine::Text* t = newRecordScore.get()) t->text = std::to_string(best);
}

void NewRecordPopup::OnUpdate() {
  if (!GameOver::FindExisting()) object().Destroy();
}

void NewRecordPopup::OnCloseButtonPressed() { object().Destroy(); }

}  // namespace Project::Game
