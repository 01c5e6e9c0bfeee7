#include "engine/render/sprite_library.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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

struct Page {
  SDL_Surface* surface = nullptr;
  std::vector<Shelf> shelves;
  int nextY = 0;
  unsigned version = 1;
};

struct Store {
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
  std::vector<Page> pages;
  ~Store() {
    for (Page& p : pages) SDL_FreeSurface(p.surface);
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

SDL_Surface* NewSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

int NewPage(int minW, int minH) {
  Store& st = TheStore();
  int w = std::max(SpriteLibrary::kPageSize, minW), h = std::max(SpriteLibrary::kPageSize, minH);
  SDL_Surface* s = NewSurface(w, h);
  if (!s) return -1;
  st.pages.push_back(Page{s, {}, 0, 1});
  return static_cast<int>(st.pages.size()) - 1;
}

// Shelf packing: the first shelf tall enough with room left, else a new shelf, else a new page.
bool TryPlace(Page& page, int w, int h, int& x, int& y) {
  for (Shelf& s : page.shelves)
    if (h <= s.height && s.x + w <= page.surface->w) {
      x = s.x;
      y = s.y;
      s.x += w;
      return true;
    }
  if (page.nextY + h > page.surface->h || w > page.surface->w) return false;
  page.shelves.push_back(Shelf{page.nextY, h, w});
  x = 0;
  y = page.nextY;
  page.nextY += h;
  return true;
}

bool Pack(int w, int h, int& pageIndex, int& x, int& y) {
  Store& st = TheStore();
  int pw = w + 2 * kPad, ph = h + 2 * kPad;
  for (std::size_t i = 0; i < st.pages.size(); ++i)
    if (TryPlace(st.pages[i], pw, ph, x, y)) {
      pageIndex = static_cast<int>(i);
      x += kPad;
      y += kPad;
      return true;
    }
  pageIndex = NewPage(pw, ph);
  if (pageIndex < 0 || !TryPlace(st.pages[static_cast<std::size_t>(pageIndex)], pw, ph, x, y)) return false;
  x += kPad;
  y += kPad;
  return true;
}

// Copies the picture onto the page and repeats its outermost pixels one step outwards (both ARGB8888).
void CopyToPage(SDL_Surface* picture, SDL_Surface* page, int x, int y) {
  SDL_LockSurface(picture);
  SDL_LockSurface(page);
  int w = picture->w, h = picture->h;
  for (int row = -1; row <= h; ++row) {
    int from = std::clamp(row, 0, h - 1);
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + from * picture->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(page->pixels) + (y + row) * page->pitch) + x;
    std::copy(src, src + w, dst);
    dst[-1] = src[0];
    dst[w] = src[w - 1];
  }
  SDL_UnlockSurface(page);
  SDL_UnlockSurface(picture);
}

const Sprite* Put(const std::string& name, SDL_Surface* picture) {
  Store& st = TheStore();
  auto it = st.sprites.find(name);
  Sprite* sprite = it != st.sprites.end() ? it->second.get() : nullptr;
  bool reuse = sprite && sprite->width == picture->w && sprite->height == picture->h && sprite->page >= 0;
  int page = reuse ? sprite->page : -1;
  int x = reuse ? static_cast<int>(sprite->source.x) : 0, y = reuse ? static_cast<int>(sprite->source.y) : 0;
  if (!reuse && !Pack(picture->w, picture->h, page, x, y)) {
    LogError("sprites: no atlas room for '" + name + "'");
    return sprite;
  }
  Page& p = st.pages[static_cast<std::size_t>(page)];
  CopyToPage(picture, p.surface, x, y);
  ++p.version;
  if (!sprite) {
    auto owned = std::make_unique<Sprite>();
    owned->name = name;
    sprite = owned.get();
    st.sprites.emplace(name, std::move(owned));
  }
  sprite->width = picture->w;
  sprite->height = picture->h;
  sprite->page = page;
  sprite->source = Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(picture->w),
                        static_cast<float>(picture->h)};
  return sprite;
}

}  // namespace

const Sprite* SpriteLibrary::Find(const std::string& name) {
  Store& st = TheStore();
  auto it = st.sprites.find(name);
  return it == st.sprites.end() ? nullptr : it->second.get();
}

const Sprite* SpriteLibrary::AddPainted(const std::string& name, int width, int height,
                                        std::function<void(SDL_Surface*)> paint) {
  if (width <= 0 || height <= 0) {
    LogError("sprites: '" + name + "' has no size");
    return nullptr;
  }
  SDL_Surface* s = NewSurface(width, height);
  if (!s) return nullptr;
  if (paint) paint(s);
  const Sprite* sprite = Put(name, s);
  SDL_FreeSurface(s);
  return sprite;
}

const Sprite* SpriteLibrary::AddSurface(const std::string& name, SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  const Sprite* sprite = Put(name, s);
  SDL_FreeSurface(s);
  return sprite;
}

const Sprite* SpriteLibrary::LoadSvg(const std::string& name, const std::string& path, int width, int height) {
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

void SpriteLibrary::LoadSvgFolder(const std::string& dir) {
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

bool SpriteLibrary::SetBorder(const std::string& name, float border) {
  auto it = TheStore().sprites.find(name);
  if (it == TheStore().sprites.end()) return false;
  it->second->border = std::max(0.0f, border);
  return true;
}

int SpriteLibrary::PageCount() { return static_cast<int>(TheStore().pages.size()); }

SDL_Surface* SpriteLibrary::Page(int i) {
  return i >= 0 && i < PageCount() ? TheStore().pages[static_cast<std::size_t>(i)].surface : nullptr;
}

unsigned SpriteLibrary::PageVersion(int i) {
  return i >= 0 && i < PageCount() ? TheStore().pages[static_cast<std::size_t>(i)].version : 0;
}

}  // namespace Engine
