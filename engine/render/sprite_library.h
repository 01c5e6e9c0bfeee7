#pragma once
// SpriteLibrary: the static face of the current runtime's sprites (SpriteStore, reached as
// rt.sprites()). A `const Sprite*` from here stays valid as long as that runtime lives. With no
// runtime, lookups find nothing and additions are refused with a log line.
#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_store.h"

struct SDL_Surface;

namespace Engine {

/// The current runtime's registry of sprites and the atlas pages they live on, by static calls.
class SpriteLibrary {
 public:
  /// Width and height a regular atlas page can grow to (a larger sprite gets a page of its own).
  static constexpr int kPageSize = SpriteStore::kPageSize;

  /// The sprite of that name, or null (nothing is logged: the caller decides).
  static const Sprite* Find(const std::string& name);
  /// Paints a width x height sprite (transparent ARGB surface handed to paint) and packs it; null on bad size.
  static const Sprite* AddPainted(const std::string& name, int width, int height,
                                  std::function<void(SDL_Surface*)> paint);
  /// Paints again, in place, every sprite added by AddPainted whose name starts with prefix; returns how many.
  static int Repaint(const std::string& prefix = "");
  /// Packs a copy of an existing surface under a name; null when the surface is empty.
  static const Sprite* AddSurface(const std::string& name, SDL_Surface* surface);
  /// Loads one SVG file at its own size, or at width x height when both are positive; null (one log line) on failure.
  static const Sprite* LoadSvg(const std::string& name, const std::string& path, int width = 0, int height = 0);
  /// Loads every *.svg in a folder, named by file stem, in name order; broken files are logged and skipped.
  static void LoadSvgFolder(const std::string& dir);
  /// Sets the nine-slice border of a sprite in pixels; false for an unknown name.
  static bool SetBorder(const std::string& name, float border);

  /// Number of atlas pages.
  static int PageCount();
  /// Atlas page i (ARGB8888) as far as it is in use, or null; a page that grows gets a new, larger surface.
  static SDL_Surface* Page(int i);
  /// Grows whenever page i changes, so a renderer knows when to upload it again.
  static unsigned PageVersion(int i);
};

}  // namespace Engine
