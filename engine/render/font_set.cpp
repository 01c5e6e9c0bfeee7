#include "engine/render/font_set.h"

#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace Engine {
namespace {
// Window resizes ask for new sizes; past this many open fonts the set starts again.
constexpr std::size_t kMaxOpenFonts = 96;
// Any size answers whether a face has a glyph.
constexpr int kProbeSize = 16;
}  // namespace

FontSet::FontSet(std::string regularPath, std::string boldPath, std::vector<FallbackFont> fallbacks)
    : main_{FontFile{std::move(regularPath), 0}, FontFile{std::move(boldPath), 0}},
      fallbacks_(std::move(fallbacks)),
      failed_(2 * (1 + fallbacks_.size()), false) {}

FontSet::~FontSet() { Clear(); }

void FontSet::Clear() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

FontFile FontSet::File(std::size_t face, bool bold) const {
  if (face == 0) return main_[bold ? 1 : 0];
  const FallbackFont& f = fallbacks_[face - 1];
  return bold ? f.bold : f.regular;
}

TTF_Font* FontSet::Face(std::size_t face, int pixelSize, bool bold) {
  const std::size_t slot = face * 2 + (bold ? 1 : 0);
  if (face >= FaceCount() || failed_[slot] || pixelSize <= 0 || !TTF_WasInit()) return nullptr;
  auto key = std::make_tuple(face, pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxOpenFonts) Clear();
  const FontFile file = File(face, bold);
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (!font) {
    failed_[slot] = true;  // texts in this face are skipped from now on
    if (!logged_) LogError("text: cannot open font '" + file.path + "': " + TTF_GetError());
    logged_ = true;
    return nullptr;
  }
  fonts_.emplace(key, font);
  return font;
}

std::size_t FontSet::FaceFor(char32_t character, bool bold) {
  auto& known = faceOf_[bold ? 1 : 0];
  if (auto it = known.find(character); it != known.end()) return it->second;
  std::size_t chosen = 0;
  // Spaces and line breaks stay with the main face, so a fallback never changes the spacing of Latin text.
  if (character > 0x20) {
    for (std::size_t face = 0; face < FaceCount(); ++face) {
      TTF_Font* font = Face(face, kProbeSize, bold);
      if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character))) {
        chosen = face;
        break;
      }
    }
  }
  known.emplace(character, chosen);
  return chosen;
}

}  // namespace Engine
