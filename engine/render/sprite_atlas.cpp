/*
 * Joins prefix and short name on each call, so sprites registered later are found.
 */
#include "engine/render/sprite_atlas.h"

#include "engine/render/sprite_library.h"

namespace Engine {

const Sprite* SpriteAtlas::GetSprite(const std::string& shortName) const {
  return SpriteLibrary::Find(prefix_ + shortName);
}

}  // namespace Engine
