/*
 * Copies the version the application reports into the label at start; without a label it does
 * nothing.
 */
#include "game/leaderboard/version_controller.h"

#include "engine/platform/application.h"
#include "engine/ui/text.h"

namespace Project::Game {

void VersionController::OnStart() {
  if (Engine::Text* text = textMesh.get()) text->text = Engine::Application::Version();
}

}  // namespace Project::Game
