#pragma once
// SpriteAtlasReading: sets one picture from a sprite atlas by name on its first frame (the image of its
// own screen; an engine without world sprites has no sprite renderer to set).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"

namespace Project::Game {

/// One image from an atlas by name.
class SpriteAtlasReading : public Engine::Component {
 public:
  Engine::SpriteAtlas spriteAtlas;   ///< the atlas
  Engine::Ref<Engine::Image> image;  ///< the image to set (may be none)
  std::string spriteName;            ///< the sprite's name in the atlas

  /// Looks the sprite up and gives it to image; an unknown name leaves the image as it is (logged).
  void OnStart() override;
};

}  // namespace Project::Game
