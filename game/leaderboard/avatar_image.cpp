/*
 * Puts a cell's avatar on its image and wires its button to LoadDataUser.
 */
#include "game/leaderboard/avatar_image.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/leaderboard/load_data_user.h"

namespace Project::Game {

void AvatarImage::OnStart() {
  if (avatar) SetupNew();
}

void AvatarImage::SetupNew() {
  if (Engine::Image* i = image.get()) i->sprite = avatar;
  Engine::Button* b = button.get();
  if (!b) return;
  // Without this, a second SetupNew() would leave the earlier listener on the button too.
  b->RemoveAllListeners();
  b->AddListener([sprite = avatar] { LoadDataUser::Checked().ChangeAvatar(sprite); });
}

}  // namespace Project::Game
