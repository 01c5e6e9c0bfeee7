#pragma once
// DrawExecutor: draws a draw list with one SDL renderer. It owns that renderer's atlas page textures
// (uploaded again when a page changes) and its text textures. Axis-aligned pieces are blitted; turned
// pieces and radial fills go through SDL_RenderGeometry.
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/letterbox.h"
#include "engine/render/text_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class FontSet;

/// Draws draw lists onto one SDL renderer's target.
class DrawExecutor {
 public:
  /// Draws with renderer (not owned), rendering texts from fonts.
  DrawExecutor(SDL_Renderer* renderer, FontSet& fonts);
  ~DrawExecutor();
  DrawExecutor(const DrawExecutor&) = delete;
  DrawExecutor& operator=(const DrawExecutor&) = delete;

  /// Clears the target (bars black, canvas background) and draws the list through the letterbox.
  void Draw(const std::vector<DrawCommand>& list, const Letterbox& box, Color background);
  /// The text textures (for inspection).
  const TextCache& texts() const { return texts_; }

 private:
  struct PageTexture {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
    int width = 0;
    int height = 0;
  };
  struct Source {
    SDL_Texture* texture = nullptr;  // null: plain colour
    Rect rect;                       // pixels on the texture
    int width = 1;
    int height = 1;
  };
  PageTexture* Page(int page);
  Source SpriteSource(const DrawCommand& c);
  void DrawOne(const DrawCommand& c);
  void DrawNineSlice(const DrawCommand& c, const Source& s);
  void DrawRadial(const DrawCommand& c, const Source& s);
  void DrawText(const DrawCommand& c);
  void DrawPiece(const Affine2& m, Rect local, const Source& s, Color color);
  Vec2 ToPixels(const Affine2& m, Vec2 local) const;

  SDL_Renderer* renderer_;
  TextCache texts_;
  std::vector<PageTexture> pages_;
  Letterbox box_;
};

}  // namespace Engine
