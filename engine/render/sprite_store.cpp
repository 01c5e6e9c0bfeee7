#include "engine/render/sprite_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace Engine {
namespace {

// Free pixels around each sprite; the ring next to the picture repeats its edge so that filtered
// scaling never blends in a neighbour.
constexpr int kPad = 2;

struct Shelf {
  int y = 0;
  int height = 0;
  int x = 0;
};

// The view of a page grows in steps of this many pixels, so a renderer seldom makes a new texture.
constexpr int kViewStep = 64;

// Tall, narrow sprites (a gradient stretched over the screen) go on pages this wide: on a regular page
// every row of theirs would land on a memory page of its own, each one a page fault at start.
constexpr int kNarrowPageWidth = 64;

bool IsNarrow(int w, int h) { return w <= kNarrowPageWidth / 2 && h >= 8 * w; }

// A page has room for width x height pixels, zeroed by calloc so that rows no sprite reaches are never
// touched (a full page is 16 MB). Its surface is a view on the part in use, replaced as that grows.
struct Page {
  int width = 0;
  int height = 0;
  bool narrow = false;
  Uint32* pixels = nullptr;
  SDL_Surface* surface = nullptr;
  std::vector<Shelf> shelves;
  int nextY = 0;
  unsigned version = 1;
};

// How a painted sprite was made, so that it can be painted again in place.
struct Recipe {
  int width = 0;
  int height = 0;
  std::function<void(SDL_Surface*)> paint;
};

}  // namespace

struct SpriteStoreData {
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
  std::unordered_map<std::string, Recipe> painters;
  std::vector<Page> pages;
  ~SpriteStoreData() {
    for (Page& p : pages) {
      SDL_FreeSurface(p.surface);
      std::free(p.pixels);
    }
  }
};

namespace {

int NewPage(SpriteStoreData& st, int minW, int minH, bool narrow) {
  Page page;
  page.narrow = narrow;
  page.width = narrow ? kNarrowPageWidth : std::max(SpriteStore::kPageSize, minW);
  page.height = std::max(SpriteStore::kPageSize, minH);
  page.pixels = static_cast<Uint32*>(
      std::calloc(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height), sizeof(Uint32)));
  if (!page.pixels) return -1;
  st.pages.push_back(std::move(page));
  return static_cast<int>(st.pages.size()) - 1;
}

// Widens the page's view to take in everything up to (right, bottom); false when no view can be made.
bool Reach(Page& page, int right, int bottom) {
  int w = page.surface ? page.surface->w : 0, h = page.surface ? page.surface->h : 0;
  if (right <= w && bottom <= h) return true;
  auto grow = [](int need, int have, int room) {
    return std::min(room, (std::max(need, have) + kViewStep - 1) / kViewStep * kViewStep);
  };
  w = grow(right, w, page.width);
  h = grow(bottom, h, page.height);
  SDL_Surface* view =
      SDL_CreateRGBSurfaceWithFormatFrom(page.pixels, w, h, 32, page.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!view) return false;
  SDL_FreeSurface(page.surface);
  page.surface = view;
  ++page.version;
  return true;
}

// Shelf packing: the first shelf tall enough with room left, else a new shelf, else a new page.
bool TryPlace(Page& page, int w, int h, int& x, int& y) {
  for (Shelf& s : page.shelves)
    if (h <= s.height && s.x + w <= page.width) {
      x = s.x;
      y = s.y;
      s.x += w;
      return true;
    }
  if (page.nextY + h > page.height || w > page.width) return false;
  page.shelves.push_back(Shelf{page.nextY, h, w});
  x = 0;
  y = page.nextY;
  page.nextY += h;
  return true;
}

bool Pack(SpriteStoreData& st, int w, int h, int& pageIndex, int& x, int& y) {
  int pw = w + 2 * kPad, ph = h + 2 * kPad;
  const bool narrow = IsNarrow(pw, ph);
  pageIndex = -1;
  for (std::size_t i = 0; i < st.pages.size() && pageIndex < 0; ++i)
    if (st.pages[i].narrow == narrow && TryPlace(st.pages[i], pw, ph, x, y)) pageIndex = static_cast<int>(i);
  if (pageIndex < 0) {
    pageIndex = NewPage(st, pw, ph, narrow);
    if (pageIndex < 0 || !TryPlace(st.pages[static_cast<std::size_t>(pageIndex)], pw, ph, x, y)) return false;
  }
  if (!Reach(st.pages[static_cast<std::size_t>(pageIndex)], x + pw, y + ph)) return false;
  x += kPad;
  y += kPad;
  return true;
}

Uint32* PixelAt(SDL_Surface* page, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(page->pixels) + y * page->pitch) + x;
}

// Repeats the outermost pixels of the w x h picture at (x, y) one step outwards.
void RepeatEdges(SDL_Surface* page, int x, int y, int w, int h) {
  std::copy(PixelAt(page, x, y), PixelAt(page, x, y) + w, PixelAt(page, x, y - 1));
  std::copy(PixelAt(page, x, y + h - 1), PixelAt(page, x, y + h - 1) + w, PixelAt(page, x, y + h));
  for (int row = -1; row <= h; ++row) {
    Uint32* line = PixelAt(page, x, y + row);
    line[-1] = line[0];
    line[w] = line[w - 1];
  }
}

}  // namespace

SpriteStore::SpriteStore() : data_(std::make_unique<SpriteStoreData>()) {}

SpriteStore::~SpriteStore() = default;

// Where a w x h picture of that name goes: its old place when the size is unchanged, else a new one.
bool SpriteStore::Place(const std::string& name, int w, int h, int& page, int& x, int& y) {
  const Sprite* old = Find(name);
  if (old && old->width == w && old->height == h && old->page >= 0) {
    page = old->page;
    x = static_cast<int>(old->source.x);
    y = static_cast<int>(old->source.y);
    return true;
  }
  if (Pack(*data_, w, h, page, x, y)) return true;
  LogError("sprites: no atlas room for '" + name + "'");
  return false;
}

// Notes the picture now at (x, y) on the page under its name.
const Sprite* SpriteStore::Record(const std::string& name, int page, int x, int y, int w, int h) {
  ++data_->pages[static_cast<std::size_t>(page)].version;
  std::unique_ptr<Sprite>& sprite = data_->sprites[name];
  if (!sprite) {
    sprite = std::make_unique<Sprite>();
    sprite->name = name;
  }
  sprite->width = w;
  sprite->height = h;
  sprite->page = page;
  sprite->source = Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
  return sprite.get();
}

// Copies an ARGB8888 picture onto the atlas.
const Sprite* SpriteStore::Put(const std::string& name, SDL_Surface* picture) {
  int page = -1, x = 0, y = 0, w = picture->w, h = picture->h;
  if (!Place(name, w, h, page, x, y)) return Find(name);
  SDL_Surface* target = data_->pages[static_cast<std::size_t>(page)].surface;
  SDL_LockSurface(picture);
  for (int row = 0; row < h; ++row) {
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + row * picture->pitch);
    std::copy(src, src + w, PixelAt(target, x, y + row));
  }
  SDL_UnlockSurface(picture);
  RepeatEdges(target, x, y, w, h);
  return Record(name, page, x, y, w, h);
}

// Paints straight onto the atlas, through a surface that shows only the sprite's place (cleared first).
const Sprite* SpriteStore::Paint(const std::string& name, int w, int h, const std::function<void(SDL_Surface*)>& paint) {
  int page = -1, x = 0, y = 0;
  if (!Place(name, w, h, page, x, y)) return Find(name);
  SDL_Surface* target = data_->pages[static_cast<std::size_t>(page)].surface;
  SDL_Surface* view =
      SDL_CreateRGBSurfaceWithFormatFrom(PixelAt(target, x, y), w, h, 32, target->pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!view) return Find(name);
  for (int row = 0; row < h; ++row) std::fill(PixelAt(view, 0, row), PixelAt(view, w, row), 0u);
  if (paint) paint(view);
  SDL_FreeSurface(view);
  // Painting may have added sprites of its own, and with them given this page a larger surface.
  target = data_->pages[static_cast<std::size_t>(page)].surface;
  RepeatEdges(target, x, y, w, h);
  return Record(name, page, x, y, w, h);
}

const Sprite* SpriteStore::Find(const std::string& name) const {
  auto it = data_->sprites.find(name);
  return it == data_->sprites.end() ? nullptr : it->second.get();
}

const Sprite* SpriteStore::AddPainted(const std::string& name, int width, int height,
                                        std::function<void(SDL_Surface*)> paint) {
  if (width <= 0 || height <= 0) {
    LogError("sprites: '" + name + "' has no size");
    return nullptr;
  }
  const Sprite* sprite = Paint(name, width, height, paint);
  if (sprite && paint) data_->painters[name] = Recipe{width, height, std::move(paint)};
  else if (sprite) data_->painters.erase(name);
  return sprite;
}

const Sprite* SpriteStore::AddSurface(const std::string& name, SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  const Sprite* sprite = Put(name, s);
  SDL_FreeSurface(s);
  if (sprite) data_->painters.erase(name);  // a picture now, not painted any more
  return sprite;
}

int SpriteStore::Repaint(const std::string& prefix) {
  // Painting may add or drop recipes, so the names are taken first and each recipe is copied before use.
  std::vector<std::string> names;
  for (const auto& [name, recipe] : data_->painters)
    if (name.starts_with(prefix)) names.push_back(name);
  int count = 0;
  for (const std::string& name : names) {
    auto it = data_->painters.find(name);
    if (it == data_->painters.end()) continue;
    const Recipe recipe = it->second;
    if (Paint(name, recipe.width, recipe.height, recipe.paint)) ++count;
  }
  return count;
}

const Sprite* SpriteStore::LoadSvg(const std::string& name, const std::string& path, int width, int height) {
  SDL_Surface* s = nullptr;
  if (width > 0 && height > 0) {
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
      s = IMG_LoadSizedSVG_RW(rw, width, height);
      SDL_RWclose(rw);
    }
  } else {
    s = IMG_Load(path.c_str());
  }
  const Sprite* sprite = (s && s->w > 0 && s->h > 0) ? AddSurface(name, s) : nullptr;
  if (!sprite) LogError("sprites: cannot load '" + path + "': " + (s ? "empty picture" : IMG_GetError()));
  SDL_FreeSurface(s);
  return sprite;
}

void SpriteStore::LoadSvgFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".svg") files.push_back(it->path());
  if (ec) {
    LogError("sprites: cannot read folder '" + dir + "'");
    return;
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) LoadSvg(f.stem().string(), f.string());
}

bool SpriteStore::SetBorder(const std::string& name, float border) {
  auto it = data_->sprites.find(name);
  if (it == data_->sprites.end()) return false;
  it->second->border = std::max(0.0f, border);
  return true;
}

int SpriteStore::PageCount() const { return static_cast<int>(data_->pages.size()); }

SDL_Surface* SpriteStore::Page(int i) const {
  return i >= 0 && i < PageCount() ? data_->pages[static_cast<std::size_t>(i)].surface : nullptr;
}

unsigned SpriteStore::PageVersion(int i) const {
  return i >= 0 && i < PageCount() ? data_->pages[static_cast<std::size_t>(i)].version : 0;
}

}  // namespace Engine
