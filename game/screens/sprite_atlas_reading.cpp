/*
 * Looks up a named sprite in the atlas on start and gives it to the image; a failed lookup is
 * logged and changes nothing.
 */
#include "game/screens/sprite_atlas_reading.h"

#include "engine/core/log.h"

namespace Project::Game {

void SpriteAtlasReading::OnStart() {
  const Engine::Sprite* sprite = spriteAtlas.GetSprite(spriteName);
  if (!sprite) {
    Engine::LogError("SpriteAtlasReading: no \"" + spriteName + "\" in the atlas \"" + spriteAtlas.name() + "\"");
    return;
  }
  if (Engine::Image* target = image.get()) target->sprite = sprite;
}

}  // namespace Project::Game
