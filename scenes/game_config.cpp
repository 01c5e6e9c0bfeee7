#include "scenes/game_config.h"

#include <algorithm>

#include "engine/render/font_locator.h"

namespace Scenes {
namespace {

// The game's type is DejaVu Sans (Latin, Greek, Cyrillic); kana, hangul and han come from a CJK font.
constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kFallbackLanguages[] = {"ja", "ko", "zh-cn"};

struct Fonts {
  std::string regular, bold;
  std::vector<Engine::FallbackFont> fallbacks;
};

Fonts FindFonts() {
  Fonts c;
  if (auto regular = Engine::FontLocator::ForFamily(kFamily, false)) c.regular = regular->path;
  if (auto bold = Engine::FontLocator::ForFamily(kFamily, true)) c.bold = bold->path;
  for (const char* language : kFallbackLanguages) {
    const auto regular = Engine::FontLocator::ForLanguage(language, false);
    if (!regular) continue;
    const auto bold = Engine::FontLocator::ForLanguage(language, true);
    // One face per file: the faces of a CJK collection share their kana and hangul.
    const bool known = std::any_of(c.fallbacks.begin(), c.fallbacks.end(),
                                   [&](const Engine::FallbackFont& f) { return f.regular.path == regular->path; });
    if (!known && regular->path != c.regular) c.fallbacks.push_back({*regular, bold.value_or(*regular)});
  }
  return c;
}

}  // namespace

Engine::EngineConfig GameConfig(std::string dataDir) {
  Engine::EngineConfig c;
  c.windowTitle = "Block Puzzle";
  c.applicationName = "blockpuzzle";
  c.dataDir = std::move(dataDir);
  c.canvasWidth = 1080;
  c.canvasHeight = 1920;
  c.cameraWorldHeight = 10;  // one world unit is 192 canvas units
  // The installed fonts do not change while the program runs: they are looked up once.
  static const Fonts fonts = FindFonts();
  c.regularFontPath = fonts.regular;
  c.boldFontPath = fonts.bold;
  c.fallbackFonts = fonts.fallbacks;
  return c;
}

}  // namespace Scenes
