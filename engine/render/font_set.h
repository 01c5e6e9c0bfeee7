#pragma once
// FontSet: the program's faces (regular and bold, plus the fallback fonts that draw what those lack)
// opened at the pixel sizes asked for. Face 0 is the main font; a glyph it lacks is drawn by the first
// fallback that has it. When a font file is missing, one line is logged and lookups in that face return
// null, so its texts are skipped (a missing fallback just draws nothing more than before).
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_config.h"

struct _TTF_Font;

namespace Engine {

/// Opens and keeps fonts by (face, pixel size, bold).
class FontSet {
 public:
  /// Uses the given font files (SDL2_ttf must be initialised while fonts are opened).
  FontSet(std::string regularPath, std::string boldPath, std::vector<FallbackFont> fallbacks = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// The main face at that pixel size, or null when its file cannot be opened.
  _TTF_Font* Get(int pixelSize, bool bold) { return Face(0, pixelSize, bold); }
  /// Face number face (0 main, 1... the fallbacks in order) at that size, or null.
  _TTF_Font* Face(std::size_t face, int pixelSize, bool bold);
  /// How many faces there are (the main one and the fallbacks).
  std::size_t FaceCount() const { return 1 + fallbacks_.size(); }
  /// The face that draws this character: the first that has it, else the main face (which shows its
  /// missing-glyph box).
  std::size_t FaceFor(char32_t character, bool bold);
  /// Closes every open font.
  void Clear();

 private:
  FontFile File(std::size_t face, bool bold) const;

  FontFile main_[2];
  std::vector<FallbackFont> fallbacks_;
  std::vector<bool> failed_;  // by face * 2 + bold
  bool logged_ = false;       // one line however many faces are missing
  std::map<std::tuple<std::size_t, int, bool>, _TTF_Font*> fonts_;
  std::unordered_map<char32_t, std::size_t> faceOf_[2];  // coverage does not depend on the size
};

}  // namespace Engine
