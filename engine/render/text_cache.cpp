/*
 * Keeps rendered texts in a list ordered by last use, with a map from key to list node so that
 * neither a hit nor an eviction has to search. On a miss, Get drops the tail if the cache is full,
 * then puts what Render returns at the front. List and map must change together.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/font_set.h"

namespace Engine {

// Capacity is at least 1, because Get calls back() on the list once its size reaches capacity,
// which an empty list does not allow.
TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity == 0 ? 1 : capacity) {}

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
  for (Entry& e : entries_)
    if (e.value.texture) SDL_DestroyTexture(e.value.texture);
  entries_.clear();
  index_.clear();
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align) {
  // Size 24, bold, wrap 300, Center and "Hi" give "24b3001|Hi"; the alignment is the single digit
  // before the bar.
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
                    static_cast<char>('0' + static_cast<int>(align)) + '|' + text;
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing relinks the node without copying it, so the iterator held in the index stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return &entries_.front().value;
  }
  TTF_Font* font = fonts_.Get(pixelSize, bold);
  if (!font) return nullptr;  // not cached: the font set has already said why
  if (entries_.size() >= capacity_) {
    if (entries_.back().value.texture) SDL_DestroyTexture(entries_.back().value.texture);
    // The index entry goes first, since its key is read from the node that pop_back destroys.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  // A text that fails to render is cached empty too, so it is not retried every frame.
  entries_.push_front(Entry{key, Render(text, pixelSize, bold, wrapWidth, align)});
  index_.emplace(std::move(key), entries_.begin());
  // The pointer holds until this entry is evicted or Clear runs.
  return &entries_.front().value;
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align) {
  TTF_Font* font = fonts_.Get(pixelSize, bold);
  static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  TTF_SetFontWrappedAlign(font, kAlign[static_cast<int>(align)]);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  if (!s) return {};
  TextTexture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (t.texture) {
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace Engine
