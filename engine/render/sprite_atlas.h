#pragma once
// SpriteAtlas: a named group of sprites looked up by their short name. The sprites themselves live in
// the SpriteLibrary under "<prefix><short name>", so an atlas is only a view and costs nothing to copy.
#include <string>

#include "engine/render/sprite.h"

namespace Engine {

/// A group of sprites found by short name.
class SpriteAtlas {
 public:
  /// An empty atlas (every lookup fails).
  SpriteAtlas() = default;
  /// The atlas named name whose sprites are registered as prefix + short name.
  explicit SpriteAtlas(std::string name, std::string prefix = "") : name_(std::move(name)), prefix_(std::move(prefix)) {}
  /// The atlas's name.
  const std::string& name() const { return name_; }
  /// The prefix its sprites carry in the library.
  const std::string& prefix() const { return prefix_; }
  /// The sprite with that short name, or null.
  const Sprite* GetSprite(const std::string& shortName) const;

 private:
  std::string name_;
  std::string prefix_;
};

}  // namespace Engine
