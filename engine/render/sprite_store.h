#pragma once
// SpriteStore: one runtime's sprites by name, packed onto atlas pages as they are added. Sprites are
// painted by code or loaded from SVG files at start; a `const Sprite*` from here stays valid as long
// as the store (its runtime) lives (adding a name again repaints it in place).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

struct SDL_Surface;

namespace Engine {

struct SpriteStoreData;

/// The registry of sprites and the atlas pages they live on.
class SpriteStore {
 public:
  /// Width and height a regular atlas page can grow to (a larger sprite gets a page of its own).
  static constexpr int kPageSize = 2048;

  SpriteStore();
  ~SpriteStore();
  SpriteStore(const SpriteStore&) = delete;
  SpriteStore& operator=(const SpriteStore&) = delete;

  /// The sprite of that name, or null (nothing is logged: the caller decides).
  const Sprite* Find(const std::string& name) const;
  /// Paints a width x height sprite (transparent ARGB surface handed to paint) and packs it; null on bad size.
  const Sprite* AddPainted(const std::string& name, int width, int height, std::function<void(SDL_Surface*)> paint);
  /// Paints again, in place, every sprite added by AddPainted whose name starts with prefix; returns how many.
  int Repaint(const std::string& prefix = "");
  /// Packs a copy of an existing surface under a name; null when the surface is empty.
  const Sprite* AddSurface(const std::string& name, SDL_Surface* surface);
  /// Loads one SVG file at its own size, or at width x height when both are positive; null (one log line) on failure.
  const Sprite* LoadSvg(const std::string& name, const std::string& path, int width = 0, int height = 0);
  /// Loads every *.svg in a folder, named by file stem, in name order; broken files are logged and skipped.
  void LoadSvgFolder(const std::string& dir);
  /// Sets the nine-slice border of a sprite in pixels; false for an unknown name.
  bool SetBorder(const std::string& name, float border);

  /// Number of atlas pages.
  int PageCount() const;
  /// Atlas page i (ARGB8888) as far as it is in use, or null; a page that grows gets a new, larger surface.
  SDL_Surface* Page(int i) const;
  /// Grows whenever page i changes, so a renderer knows when to upload it again.
  unsigned PageVersion(int i) const;

 private:
  bool Place(const std::string& name, int w, int h, int& page, int& x, int& y);
  const Sprite* Record(const std::string& name, int page, int x, int y, int w, int h);
  const Sprite* Put(const std::string& name, SDL_Surface* picture);
  const Sprite* Paint(const std::string& name, int w, int h, const std::function<void(SDL_Surface*)>& paint);

  std::unique_ptr<SpriteStoreData> data_;
};

}  // namespace Engine
