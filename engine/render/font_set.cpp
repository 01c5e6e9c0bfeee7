#include "engine/render/font_set.h"

#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace Engine {
namespace {
// Window resizes ask for new sizes; past this many open fonts the set starts again.
constexpr std::size_t kMaxOpenFonts = 48;
}  // namespace

FontSet::FontSet(std::string regularPath, std::string boldPath) : paths_{std::move(regularPath), std::move(boldPath)} {}

FontSet::~FontSet() { Clear(); }

void FontSet::Clear() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
  int face = bold ? 1 : 0;
  if (failed_[face] || pixelSize <= 0 || !TTF_WasInit()) return nullptr;
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxOpenFonts) Clear();
  TTF_Font* font = TTF_OpenFont(paths_[face].c_str(), pixelSize);
  if (!font) {
    failed_[face] = true;  // texts in this face are skipped from now on
    if (!logged_) LogError("text: cannot open font '" + paths_[face] + "': " + TTF_GetError());
    logged_ = true;
    return nullptr;
  }
  fonts_.emplace(key, font);
  return font;
}

}  // namespace Engine
