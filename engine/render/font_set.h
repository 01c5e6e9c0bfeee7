#pragma once
// FontSet: the program's two faces (regular and bold, files named by EngineConfig) opened at the pixel
// sizes asked for. When a font file is missing, one line is logged and lookups in that face return
// null, so its texts are skipped.
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace Engine {

/// Opens and keeps fonts by (pixel size, bold).
class FontSet {
 public:
  /// Uses the given font files (SDL2_ttf must be initialised while fonts are opened).
  FontSet(std::string regularPath, std::string boldPath);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// The face at that pixel size, or null when its file cannot be opened.
  _TTF_Font* Get(int pixelSize, bool bold);
  /// Closes every open font.
  void Clear();

 private:
  std::string paths_[2];
  bool failed_[2] = {false, false};
  bool logged_ = false;  // one line however many faces are missing
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace Engine
