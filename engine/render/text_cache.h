#pragma once
// TextCache: rendered text textures of one SDL renderer, keyed by content, pixel size, face, wrap width
// and line alignment, with a least-recently-used bound. Textures are white; the colour is applied at
// draw time through the texture's colour and alpha modulation, so a colour tween costs no rendering.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Engine {

class FontSet;

/// A rendered text: its texture and size in pixels.
struct TextTexture {
  SDL_Texture* texture = nullptr;  ///< null when the text could not be rendered
  int width = 0;                   ///< pixels
  int height = 0;                  ///< pixels
};

/// The box a text must stay inside: it shrinks down to minPixelSize, and a one-line text that still does
/// not fit ends in an ellipsis. A width of 0 asks for no fitting.
struct TextFit {
  int width = 0;         ///< pixels
  int height = 0;        ///< pixels; only wrapped texts are held to it
  int minPixelSize = 0;  ///< the smallest size it may shrink to
};

/// Renders texts once and keeps the most recently used ones.
class TextCache {
 public:
  /// Line alignment inside a wrapped block.
  enum class Align { Left, Center, Right };

  /// Caches textures made by renderer from fonts, keeping at most capacity of them.
  TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t capacity = 256);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture of a text (wrapWidth 0: break at newlines only), fitted to fit when it asks for a box;
  /// null when fonts are missing.
  const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                         TextFit fit = {});
  /// Number of cached textures.
  std::size_t size() const { return entries_.size(); }
  /// Drops every texture.
  void Clear();

 private:
  struct Entry {
    std::string key;
    TextTexture value;
  };
  TextTexture Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align, TextFit fit);
  SDL_Surface* Fitted(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align, TextFit fit);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace Engine
