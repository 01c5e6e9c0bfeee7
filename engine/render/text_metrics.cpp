#include "engine/render/text_metrics.h"

#include <SDL_ttf.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/font_set.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace Engine {
namespace {
constexpr const char* kEllipsis = "\xE2\x80\xA6";
// Drawn at the window's scale the glyphs round differently than at canvas size: keep a little room.
constexpr float kSlack = 0.96f;
constexpr float kEstimatePerPoint = 0.62f;  // of the font size, when no font can be opened

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offsets where characters begin, and the end.
std::vector<std::size_t> Boundaries(const std::string& text) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsContinuation(text[i])) at.push_back(i);
  at.push_back(text.size());
  return at;
}

// The fonts the text is drawn with: the renderer's own, kept open between measurements; without a
// renderer (tests), the configured files, opened for this measurement only.
class Face {
 public:
  Face(int fontSize, bool bold) : size_(fontSize), bold_(bold) {
    if (Renderer* renderer = Renderer::Current(); renderer && renderer->fonts()) {
      fonts_ = renderer->fonts();
    } else if (const Runtime* rt = Runtime::Current(); rt && fontSize > 0) {
      const EngineConfig& c = rt->config();
      if (c.regularFontPath.empty() || (TTF_WasInit() == 0 && TTF_Init() != 0)) return;  // an estimate, quietly
      own_ = std::make_unique<FontSet>(c.regularFontPath, c.boldFontPath, c.fallbackFonts);
      fonts_ = own_.get();
    }
    if (fonts_ && !fonts_->Get(fontSize, bold)) fonts_ = nullptr;
  }

  float Width(const std::string& text, int fontSize) const {
    if (text.empty()) return 0;
    if (fonts_) return static_cast<float>(TextLayout::Width(*fonts_, text, size_, bold_));
    return static_cast<float>(Boundaries(text).size() - 1) * fontSize * kEstimatePerPoint;
  }

 private:
  int size_;
  bool bold_;
  std::unique_ptr<FontSet> own_;
  FontSet* fonts_ = nullptr;
};
}  // namespace

float TextMetrics::Width(const std::string& text, int fontSize, bool bold) {
  return Face(fontSize, bold).Width(text, fontSize);
}

std::string TextMetrics::FitWithEllipsis(const std::string& text, int fontSize, bool bold, float width) {
  const Face face(fontSize, bold);
  const float room = width * kSlack;
  if (face.Width(text, fontSize) <= room) return text;
  const std::vector<std::size_t> at = Boundaries(text);
  // The most characters whose start and an ellipsis fit: widths grow with every character added.
  std::size_t lo = 0, hi = at.size() - 1;
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (face.Width(text.substr(0, at[mid]) + kEllipsis, fontSize) <= room) lo = mid;
    else hi = mid - 1;
  }
  return text.substr(0, at[lo]) + kEllipsis;
}

std::string TextMetrics::FitTail(const std::string& text, int fontSize, bool bold, float width) {
  const Face face(fontSize, bold);
  const float room = width * kSlack;
  if (face.Width(text, fontSize) <= room) return text;
  const std::vector<std::size_t> at = Boundaries(text);
  // The fewest characters dropped from the front so that an ellipsis and the rest fit.
  std::size_t lo = 0, hi = at.size() - 1;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (face.Width(kEllipsis + text.substr(at[mid]), fontSize) <= room) hi = mid;
    else lo = mid + 1;
  }
  return kEllipsis + text.substr(at[lo]);
}

}  // namespace Engine
