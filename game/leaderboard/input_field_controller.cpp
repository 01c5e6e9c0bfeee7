/*
 * Copies the name shown into the edit field once, at start; a missing reference or empty name
 * changes nothing.
 */
#include "game/leaderboard/input_field_controller.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Project::Game {

void InputFieldController::OnStart() {
  const Engine::Text* name = originalName.get();
  Engine::InputField* field = inputField.get();
  if (name && field && !name->text.empty()) field->SetText(name->text);
}

}  // namespace Project::Game
