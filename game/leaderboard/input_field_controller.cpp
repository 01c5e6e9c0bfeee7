#include "game/leaderboard/input_field_controller.h"

#include "engine/platform/prefs.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/leaderboard/user_profile_manager.h"

namespace Project::Game {

void InputFieldController::OnStart() {
  const Engine::Text* name = originalName.get();
  Engine::InputField* field = inputField.get();
  if (!name || !field || name->text.empty()) return;
  // The text shows a long name cut to its width: editing starts from the whole stored name.
  const UserProfileManager* profile = UserProfileManager::FindExisting();
  const std::string stored = profile ? profile->GetUserName()
                                     : Engine::Prefs::Current().GetString(UserProfileManager::kPlayerNameKey, "");
  field->SetText(stored.empty() ? name->text : stored);
}

}  // namespace Project::Game
