/*
 * Opens the profile popup and keeps its grid of avatar cells, with a border around the chosen one.
 * Activating the object leads to OnEnable, which asks for the profile data, and CreateAvatar fills
 * avatarObject, the list ChangeAvatar later walks to move the border.
 */
#include "game/leaderboard/user_popup.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/leaderboard/avatar_image.h"
#include "game/leaderboard/load_data_user.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void UserPopup::Open() {
  // A popup that is already active is left alone, so a second tap does not push the window twice.
  if (!InputManager::isTouchAvailable || object().activeSelf()) return;
  AudioManager::Checked().PlayButtonClickSound();
  object().SetActive(true);  // first, so that the opening it asks for next frame is not dropped
  ExtentionMethods::OnWindowLoad(&object());
  StackManager::Checked().PushWindow(&object());
}

void UserPopup::OnEnable() { LoadDataUser::Checked().LoadData(); }

void UserPopup::CreateAvatar() {
  // A null sprite gets a cell too, so after a full build the counts match and later calls add
  // nothing.
  if (avatarObject.size() == avatarLists.size()) return;
  Engine::Object* parent = content.get();
  if (!parent) return;
  const Engine::Image* shown = LoadDataUser::Checked().userAvatar.get();
  const Engine::Sprite* current = shown ? shown->sprite : nullptr;
  for (const Engine::Sprite* sprite : avatarLists) {
    Engine::Object& cell = Engine::Instantiate(cellTemplate, parent);
    if (sprite) cell.SetName(cellTemplate.name + "-" + sprite->name);  // "AvatarCell-3": found by name
    auto* avatar = cell.GetComponent<AvatarImage>();
    if (!avatar) avatar = &cell.AddComponent<AvatarImage>();
    avatar->avatar = sprite;
    avatarObject.emplace_back(avatar);
    // Cells are matched by sprite pointer, so the profile image must show the very sprite object
    // listed in avatarLists.
    if (Engine::Object* border = avatar->border.get()) border->SetActive(sprite == current);
  }
}

void UserPopup::ChangeAvatar(const Engine::Sprite* sprite) {
  for (const Engine::Ref<AvatarImage>& cell : avatarObject) {
    AvatarImage* a = cell.get();
    if (!a) continue;
    if (Engine::Object* border = a->border.get()) border->SetActive(a->avatar == sprite);
  }
}

}  // namespace Project::Game
