/*
 * Paints a finished draw list through an SDL renderer, in list order. Draw keeps the letterbox of
 * the frame, which ToPixels and DrawText then use to turn canvas units into window pixels. Sprite
 * commands fetch their atlas page as a texture, uploaded on first use and again when the page's
 * version changes; text comes from the text cache. Quads, nine-slice parts and text all end in
 * DrawPiece, which copies whole-pixel rectangles when it can and otherwise sends triangles, as
 * DrawRadial does itself.
 */
#include "engine/render/draw_executor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_space.h"
#include "engine/render/sprite_library.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Clamping first makes an out-of-range colour saturate instead of wrapping in the cast: 1.2 gives
// 255, 0.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Only b and c are tested, so a mirrored object passes too; DrawPiece handles its flip.
bool AxisAligned(const Affine2& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

SDL_Rect RoundRect(Rect r) {
  // With x = 10.4 and w = 10.4 the edges become 10 and 21, a width of 11, and a neighbour starting
  // at 20.8 also begins at 21.
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0, static_cast<int>(std::lround(r.y + r.h)) - y0};
}

// A fill cut to less than half a picture pixel still covers its area on screen: it shows the one
// picture pixel it lies in instead of vanishing.
void KeepOnePixel(int& at, int& size, float from, float length) {
  if (size > 0 || !(length >= 0)) return;  // a broken cut (NaN) stays empty
  // From 5.6 with length 0.3, both edges round to 6 and leave no width; the midpoint 5.75 picks
  // pixel 5.
  at = static_cast<int>(std::floor(from + length / 2));
  size = 1;
}

// The modulation stays set on the texture, and commands can share one, so textured draws set it
// again each time, even to plain white.
void Tint(SDL_Texture* t, Color c) {
  SDL_Color k = ToSdl(c);
  SDL_SetTextureColorMod(t, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(t, k.a);
}

// Texture coordinate of a local point: the bottom of the local area is the bottom of the source.
SDL_FPoint Uv(Vec2 p, Rect local, const Rect& src, int texW, int texH) {
  // A side of zero length maps to the left or bottom edge of the source instead of dividing by
  // zero.
  float fx = local.w != 0 ? (p.x - local.x) / local.w : 0, fy = local.h != 0 ? (p.y - local.y) / local.h : 0;
  return {(src.x + fx * src.w) / texW, (src.y + (1 - fy) * src.h) / texH};
}

// Where a ray from the centre of a half-size (hw, hh) box at angle a leaves the box.
Vec2 BoxEdge(float a, float hw, float hh) {
  float dx = std::cos(a), dy = std::sin(a);
  // The nearer side wins, and 1e30 rules out a side the ray runs parallel to. For a 50 by 20 half
  // size at 45 degrees, t is min(70.7, 28.3), which gives the point (20, 20).
  float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
  return {dx * t, dy * t};
}

}  // namespace

DrawExecutor::DrawExecutor(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), texts_(renderer, fonts) {}

// The renderer is not destroyed here and must outlive this object, since SDL frees a renderer's
// textures along with it.
DrawExecutor::~DrawExecutor() {
  texts_.Clear();
  for (PageTexture& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

// The result points into pages_, so a later call that grows the vector can invalidate it;
// SpriteSource copies what it needs at once.
DrawExecutor::PageTexture* DrawExecutor::Page(int page) {
  SDL_Surface* surface = SpriteLibrary::Page(page);
  if (!surface) return nullptr;
  if (pages_.size() <= static_cast<std::size_t>(page)) pages_.resize(static_cast<std::size_t>(page) + 1);
  PageTexture& p = pages_[static_cast<std::size_t>(page)];
  unsigned version = SpriteLibrary::PageVersion(page);
  if (p.texture && p.version == version) return &p;
  if (p.texture && (p.width != surface->w || p.height != surface->h)) {  // the page has grown
    SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
  }
  if (!p.texture) {
    p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    // The caller then gets an empty source and draws in plain colour; with no texture stored, the
    // next call tries again.
    if (!p.texture) return nullptr;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.width = surface->w;
    p.height = surface->h;
  }
  // SDL copies the pixels without converting them, so the page surface must have the texture's
  // ARGB8888 layout.
  SDL_UpdateTexture(p.texture, nullptr, surface->pixels, surface->pitch);
  p.version = version;
  return &p;
}

void DrawExecutor::Draw(const std::vector<DrawCommand>& list, const Letterbox& box, Color background) {
  box_ = box;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The background has to replace the black beneath it, so blending is switched on only after that
  // fill.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect area = RoundRect(box.Area());
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list) DrawOne(c);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

DrawExecutor::Source DrawExecutor::SpriteSource(const DrawCommand& c) {
  if (!c.sprite) return {};
  PageTexture* p = Page(c.sprite->page);
  if (!p) return {};
  return {p->texture, c.source, p->width, p->height};
}

void DrawExecutor::DrawOne(const DrawCommand& c) {
  switch (c.kind) {
    case DrawKind::Quad: DrawPiece(c.transform, c.local, SpriteSource(c), c.color); break;
    case DrawKind::NineSlice: DrawNineSlice(c, SpriteSource(c)); break;
    case DrawKind::Radial: DrawRadial(c, SpriteSource(c)); break;
    case DrawKind::Text: DrawText(c); break;
  }
}

Vec2 DrawExecutor::ToPixels(const Affine2& m, Vec2 local) const {
  return box_.ToPixels(CanvasSpace::CentredToScreen(m.Apply(local), box_.canvas()));
}

void DrawExecutor::DrawPiece(const Affine2& m, Rect local, const Source& s, Color color) {
  // DrawNineSlice relies on this to drop the parts that have no area, such as a middle column
  // squeezed to nothing.
  if (local.w <= 0 || local.h <= 0) return;
  if (AxisAligned(m)) {
    Vec2 p0 = ToPixels(m, {local.x, local.y}), p1 = ToPixels(m, {local.x + local.w, local.y + local.h});
    // Edges are rounded, not the size, so neighbouring pieces meet without gaps.
    SDL_Rect dst = RoundRect({std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)});
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!s.texture) {
      SDL_Color k = ToSdl(color);
      SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
      SDL_RenderFillRect(renderer_, &dst);
      return;
    }
    SDL_Rect src = RoundRect(s.rect);
    KeepOnePixel(src.x, src.w, s.rect.x, s.rect.w);
    KeepOnePixel(src.y, src.h, s.rect.y, s.rect.h);
    if (src.w <= 0 || src.h <= 0) return;
    // Screen y grows downwards, so the local top normally has the smaller y; a larger one means
    // the transform mirrors the picture vertically.
    int flip = (p1.x < p0.x ? SDL_FLIP_HORIZONTAL : 0) | (p1.y > p0.y ? SDL_FLIP_VERTICAL : 0);
    Tint(s.texture, color);
    if (flip == 0) SDL_RenderCopy(renderer_, s.texture, &src, &dst);
    else SDL_RenderCopyEx(renderer_, s.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // A turned or sheared piece cannot be an SDL_Rect, so its corners go out unrounded as two
  // triangles sharing the diagonal from 0 to 2.
  SDL_Color k = ToSdl(color);
  Vec2 corners[4] = {{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h}, {local.x, local.y + local.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = ToPixels(m, corners[i]);
    v[i] = {{p.x, p.y}, k, s.texture ? Uv(corners[i], local, s.rect, s.width, s.height) : SDL_FPoint{0, 0}};
  }
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (s.texture) Tint(s.texture, {1, 1, 1, 1});  // the vertex colour carries the tint
  SDL_RenderGeometry(renderer_, s.texture, v, 4, kQuad, 6);
}

void DrawExecutor::DrawNineSlice(const DrawCommand& c, const Source& s) {
  const Rect& l = c.local;
  // The picture's border keeps its size; an area too small for it shrinks the border on screen only.
  float sb = std::min({c.sprite->border, s.rect.w / 2, s.rect.h / 2});
  // A border of 48 on an area 60 wide gives bx = 30: the 48 source pixels are squeezed into 30
  // units and the middle column is empty.
  float bx = std::min(sb, l.w / 2), by = std::min(sb, l.h / 2);
  float lx[4] = {l.x, l.x + bx, l.x + l.w - bx, l.x + l.w};
  float ly[4] = {l.y, l.y + by, l.y + l.h - by, l.y + l.h};  // bottom up
  float sx[4] = {s.rect.x, s.rect.x + sb, s.rect.x + s.rect.w - sb, s.rect.x + s.rect.w};
  float sy[4] = {s.rect.y + s.rect.h, s.rect.y + s.rect.h - sb, s.rect.y + sb, s.rect.y};  // bottom up
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Source piece = s;
      // Source y runs down while rows run up, so the upper edge is sy[row + 1]. For a source 100
      // high with border 48, sy is 100, 52, 48, 0, and row 0 takes the 48 pixels from y = 52.
      piece.rect = {sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
      DrawPiece(c.transform, {lx[col], ly[row], lx[col + 1] - lx[col], ly[row + 1] - ly[row]}, piece, c.color);
    }
}

// Builds a triangle fan around the centre whose outer points follow the box outline from the start
// angle through the sweep.
void DrawExecutor::DrawRadial(const DrawCommand& c, const Source& s) {
  const Rect& l = c.local;
  float hw = l.w / 2, hh = l.h / 2;
  Vec2 centre{l.x + hw, l.y + hh};
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  float start = kStart[std::clamp(c.fillOrigin, 0, 3)] * kPi / 180, dir = c.fillClockwise ? -1.0f : 1.0f;
  float sweep = std::clamp(c.fillAmount, 0.0f, 1.0f) * 2 * kPi;
  // Between two neighbouring stops the outline is one straight side of the box, so the corners are stops.
  std::vector<float> stops{0, sweep};
  for (float cy : {hh, -hh})
    for (float cx : {hw, -hw}) {
      // This is the corner's angle from the start, measured in the fill direction; adding two full
      // turns keeps fmod's input positive. For a square filled a quarter clockwise from the top,
      // the upper right corner lies at 45 degrees and becomes a stop, while the lower right at 135
      // is past the 90 degree sweep.
      float s0 = std::fmod((std::atan2(cy, cx) - start) * dir + 4 * kPi, 2 * kPi);
      if (s0 > 0 && s0 < sweep) stops.push_back(s0);
    }
  std::sort(stops.begin(), stops.end());
  SDL_Color k = ToSdl(c.color);
  auto vertex = [&](Vec2 p) {
    Vec2 px = ToPixels(c.transform, p);
    return SDL_Vertex{{px.x, px.y}, k, s.texture ? Uv(p, l, s.rect, s.width, s.height) : SDL_FPoint{0, 0}};
  };
  std::vector<SDL_Vertex> v{vertex(centre)};
  std::vector<int> idx;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    v.push_back(vertex(centre + BoxEdge(start + dir * stops[i], hw, hh)));
    // The centre is vertex 0, so stop i is vertex i + 1 and each triangle joins the centre to two
    // neighbouring stops.
    if (i > 0) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i) + 1});
  }
  if (s.texture) Tint(s.texture, {1, 1, 1, 1});
  SDL_RenderGeometry(renderer_, s.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void DrawExecutor::DrawText(const DrawCommand& c) {
  float scale = box_.scale();
  // Text is requested at its window pixel size: 30 units at scale 1.5 ask for 45 pixels. Scaling
  // in the object's transform is not included, so it stretches the finished texture.
  int px = std::max(1, static_cast<int>(std::lround(c.fontSize * scale)));
  int wrap = c.wrap ? std::max(1, static_cast<int>(std::lround(c.local.w * scale))) : 0;
  // This needs TextAnchor to list its places row by row from the upper left: value 5 gives column
  // 2 and row 1, the right edge at middle height. The column is also cast to TextCache::Align,
  // which must use the same order.
  int col = static_cast<int>(c.alignment) % 3, row = static_cast<int>(c.alignment) / 3;
  TextFit fit;
  if (c.minFontSize > 0 && c.local.w > 0) {
    fit.width = std::max(1, static_cast<int>(std::lround(c.local.w * scale)));
    fit.height = std::max(1, static_cast<int>(std::lround(c.local.h * scale)));
    fit.minPixelSize = std::max(1, static_cast<int>(std::lround(c.minFontSize * scale)));
  }
  const TextTexture* t = texts_.Get(c.text, px, c.bold, wrap, static_cast<TextCache::Align>(col), fit);
  if (!t || !t->texture) return;
  // Back to canvas units, because DrawPiece applies the letterbox scale again.
  float w = t->width / scale, h = t->height / scale;
  const Rect& l = c.local;
  // Text wider than the area is not cut: centred text of width 140 in 100 starts 20 units left of
  // it.
  float x = col == 0 ? l.x : col == 1 ? l.x + (l.w - w) / 2 : l.x + l.w - w;
  float y = row == 0 ? l.y + l.h - h : row == 1 ? l.y + (l.h - h) / 2 : l.y;  // y up: upper rows sit high
  Source s{t->texture, {0, 0, static_cast<float>(t->width), static_cast<float>(t->height)}, t->width, t->height};
  DrawPiece(c.transform, {x, y, w, h}, s, c.color);
}

}  // namespace Engine
