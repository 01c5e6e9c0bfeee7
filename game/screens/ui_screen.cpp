#include "game/screens/ui_screen.h"

#include "game/screens/stack_manager.h"

namespace Project::Game {

// The engine paces frames at the display's refresh (60 per second where it cannot be read), which is
// the cap this screen would otherwise set.
void UIScreen::OnStart() { init(); }

void UIScreen::init() { StackManager::Checked().PushWindow(&object()); }

}  // namespace Project::Game
