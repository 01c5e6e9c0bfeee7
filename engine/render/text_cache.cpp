/*
 * Keeps rendered texts as textures in a list ordered by last use, with a hash map from key to list
 * node for lookup. Get turns its arguments into a key. A hit moves that entry to the front, while
 * a miss first drops the last entry when the cache is full, then has Render draw and upload the
 * text. Render takes its surface from Fitted, which retries TextLayout at smaller sizes until the
 * box holds it. List and map must change together, since the map holds iterators into the list.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/font_set.h"
#include "engine/render/text_layout.h"

namespace Engine {
namespace {
constexpr const char* kEllipsis = "\xE2\x80\xA6";

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool Fits(const SDL_Surface* s, TextFit fit, int wrapWidth) {
  if (!s) return true;  // nothing drawn overflows nothing
  return s->w <= fit.width && (wrapWidth == 0 || s->h <= fit.height);
}
}  // namespace

// Capacity 0 becomes 1 because Get returns a pointer into a stored entry and calls back() on a
// full list.
TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity == 0 ? 1 : capacity) {}

// SDL_DestroyRenderer frees its textures too, so the cache has to be cleared or destroyed before
// the renderer.
TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
  for (Entry& e : entries_)
    if (e.value.texture) SDL_DestroyTexture(e.value.texture);
  entries_.clear();
  index_.clear();
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                                  TextFit fit) {
  // The text goes last, so a '|' inside it cannot be mistaken for the separator: size 24, bold, no
  // wrap, centred "Hi" gives "24b01|Hi".
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
                    static_cast<char>('0' + static_cast<int>(align));
  if (fit.width > 0)
    key += "f" + std::to_string(fit.width) + "x" + std::to_string(fit.height) + "m" + std::to_string(fit.minPixelSize);
  key += '|' + text;
  if (auto it = index_.find(key); it != index_.end()) {
    // splice relinks the node without copying it, so the iterators in index_ and pointers returned
    // earlier stay valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return &entries_.front().value;
  }
  TTF_Font* font = fonts_.Get(pixelSize, bold);
  if (!font) return nullptr;  // not cached: the font set has already said why
  if (entries_.size() >= capacity_) {
    if (entries_.back().value.texture) SDL_DestroyTexture(entries_.back().value.texture);
    // The key is read from the entry itself, so the index goes first and the node after it.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  // A text that fails to render is cached empty too, so it is not retried every frame.
  entries_.push_front(Entry{key, Render(text, pixelSize, bold, wrapWidth, align, fit)});
  index_.emplace(std::move(key), entries_.begin());
  return &entries_.front().value;
}

SDL_Surface* TextCache::Fitted(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                               TextFit fit) {
  const int a = static_cast<int>(align);
  SDL_Surface* s = TextLayout::Render(fonts_, text, pixelSize, bold, wrapWidth, a);
  if (fit.width <= 0 || Fits(s, fit, wrapWidth)) return s;
  // Smaller sizes until it fits or reaches the floor; a wrapped text's height falls with about the square.
  const int floor = std::clamp(fit.minPixelSize, 1, pixelSize);
  int size = pixelSize;
  while (!Fits(s, fit, wrapWidth) && size > floor) {
    // Wrapped, 40 px and 160 high in a box 40 high: sqrt(0.25) gives 20 px. One line, 300 wide for
    // 200: 40 * 0.67 gives 26 px.
    const double k = wrapWidth > 0 ? std::sqrt(std::min(1.0, static_cast<double>(fit.height) / s->h))
                                   : static_cast<double>(fit.width) / s->w;
    // At least one pixel size is lost per round, so the loop ends even when k is 1.
    size = std::max(floor, std::min(size - 1, static_cast<int>(size * k)));
    SDL_FreeSurface(s);
    s = TextLayout::Render(fonts_, text, size, bold, wrapWidth, a);
  }
  if (Fits(s, fit, wrapWidth) || wrapWidth > 0) return s;
  // At the floor a line still too long keeps its longest start that fits beside an ellipsis.
  std::size_t lo = 0, hi = text.size();
  while (lo < hi) {
    std::size_t mid = (lo + hi + 1) / 2;
    while (mid > lo && mid < text.size() && IsContinuation(text[mid])) --mid;
    if (mid == lo) break;
    if (TextLayout::Width(fonts_, text.substr(0, mid) + kEllipsis, size, bold) <= fit.width) lo = mid;
    else hi = mid - 1;
  }
  while (lo > 0 && lo < text.size() && IsContinuation(text[lo])) --lo;
  std::string cut = text.substr(0, lo);
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  SDL_FreeSurface(s);
  return TextLayout::Render(fonts_, cut + kEllipsis, size, bold, 0, a);
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                              TextFit fit) {
  SDL_Surface* s = Fitted(text, pixelSize, bold, wrapWidth, align, fit);
  if (!s) return {};
  // The surface's size is copied here, before the surface is freed.
  TextTexture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (t.texture) {
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace Engine
