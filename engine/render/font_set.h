#pragma once
// FontSet: the game's two faces (DejaVu Sans regular and bold) opened at the pixel sizes asked for.
// When a font file is missing, one line is logged and lookups in that face return null, so its texts
// are skipped.
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace Engine {

/// Opens and keeps fonts by (pixel size, bold).
class FontSet {
 public:
  /// The regular face the game uses.
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  /// The bold face the game uses.
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// Uses the given font files (SDL2_ttf must be initialised while fonts are opened).
  explicit FontSet(std::string regularPath = kRegularPath, std::string boldPath = kBoldPath);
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
