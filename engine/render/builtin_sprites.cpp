#include "engine/render/builtin_sprites.h"

#include <SDL.h>

#include "engine/render/painter.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_store.h"

namespace Engine {
namespace {

void AddOnce(SpriteStore& store, const char* name, int w, int h, float border, void (*paint)(SDL_Surface*)) {
  if (store.Find(name)) return;
  if (store.AddPainted(name, w, h, paint) && border > 0) store.SetBorder(name, border);
}

void PaintWhite(SDL_Surface* s) { Painter(s).Clear({1, 1, 1, 1}); }

// Panel body with a faint lighter rim at the top, so panels read as lifted off the background.
void PaintPanel(SDL_Surface* s) {
  Painter p(s);
  Rect r = p.Bounds();
  p.FillRoundedRect(r, 16, Color::Hex(0x2b3160));
  p.StrokeRoundedRect(r, 16, 2, Color::Hex(0xffffff, 0.10f), Color::Hex(0xffffff, 0.0f));
}

// White so that buttons tint it; the base is the darker band that a press sinks into.
void PaintPill(SDL_Surface* s) {
  Painter p(s);
  Rect r = p.Bounds();
  float radius = r.h / 2;
  p.FillRoundedRect({r.x, r.y + 4, r.w, r.h - 4}, radius, Color::Hex(0xa0a4b8), Color::Hex(0x8a8ea3));
  p.FillRoundedRect({r.x, r.y, r.w, r.h - 4}, radius, Color::Hex(0xffffff), Color::Hex(0xe8eaf2));
}

void PaintCircle(SDL_Surface* s) {
  Painter p(s);
  p.FillCircle({s->w / 2.0f, s->h / 2.0f}, s->w / 2.0f - 1, {1, 1, 1, 1});
}

// The shadow fades over 10 px on both sides of a panel edge that lies 20 px inside the sprite.
void PaintShadow(SDL_Surface* s) {
  Painter p(s);
  Rect r = p.Bounds();
  p.Shadow({r.x + 20, r.y + 20, r.w - 40, r.h - 40}, 16, 10, Color::Hex(0x05060f, 0.55f));
}

}  // namespace

void BuiltinSprites::Register() {
  if (Runtime* rt = Runtime::Current()) Register(rt->sprites());
}

void BuiltinSprites::Register(SpriteStore& store) {
  AddOnce(store, "ui_white", 8, 8, 0, PaintWhite);
  AddOnce(store, "ui_panel", 64, 64, 24, PaintPanel);
  AddOnce(store, "ui_pill", 160, 100, 48, PaintPill);
  AddOnce(store, "ui_circle", 128, 128, 0, PaintCircle);
  AddOnce(store, "ui_shadow", 112, 112, 48, PaintShadow);
}

}  // namespace Engine
