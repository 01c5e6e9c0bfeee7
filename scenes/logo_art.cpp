/*
 * Paints the logo mark into the sprite library, once, under kMark. Over a shadow and a rounded
 * plate it draws a 3 x 3 grid, where each cell's number in the layout picks its colours from three
 * parallel tables and Tile draws the raised block.
 */
#include "scenes/logo_art.h"

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"

namespace Scenes {
namespace {
using Engine::Color;

void Tile(Engine::Painter& p, Engine::Rect r, unsigned top, unsigned bottom, unsigned edge) {
  // In a cell 76 high the edge colour reaches the bottom while the face stops at 70, leaving a lip
  // of 6 pixels.
  p.FillRoundedRect({r.x, r.y + 5, r.w, r.h - 5}, 14, Color::Hex(edge));  // the darker bottom edge
  p.FillRoundedRect({r.x, r.y, r.w, r.h - 6}, 14, Color::Hex(top), Color::Hex(bottom));
  p.StrokeRoundedRect({r.x, r.y, r.w, r.h - 6}, 14, 4, Color::Hex(0xffffff, 0.55f), Color::Hex(0xffffff, 0.0f));
}
}  // namespace

void LogoArt::Register() {
  if (Engine::SpriteLibrary::Find(kMark)) return;
  Engine::SpriteLibrary::AddPainted(kMark, 320, 320, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.Shadow({22, 26, 276, 276}, 48, 16, Color::Hex(0x000000, 0.5f));
    p.FillRoundedRect({20, 16, 280, 280}, 48, Color::Hex(0x353c78), Color::Hex(0x262c5a));
    p.StrokeRoundedRect({20, 16, 280, 280}, 48, 4, Color::Hex(0x5a63b0, 0.9f), Color::Hex(0x1c2148, 0.9f));
    // The grid is 3 * 76 + 2 * 10 = 248 wide, so it starts at 36, 32 and leaves 16 pixels of plate
    // on every side.
    const float cell = 76, gap = 10, x0 = 160 - (3 * cell + 2 * gap) / 2, y0 = 156 - (3 * cell + 2 * gap) / 2;
    // Which cell holds which jewel: ruby, emerald, sapphire, amber, violet; 0 is an empty cell.
    const int layout[3][3] = {{1, 1, 0}, {4, 2, 3}, {0, 5, 3}};
    // Entry 0 is only a filler, so that layout numbers index the tables directly.
    const unsigned tops[6] = {0, 0xf0607a, 0x52d68e, 0x66a6ff, 0xffbd4a, 0xb57cf0};
    const unsigned bottoms[6] = {0, 0xd23a50, 0x27a862, 0x2f78e8, 0xe89410, 0x8a4bd8};
    const unsigned edges[6] = {0, 0x8f2233, 0x186b3e, 0x1c4b99, 0x9c620a, 0x5a2e96};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        const Engine::Rect r{x0 + col * (cell + gap), y0 + row * (cell + gap), cell, cell};
        const int k = layout[row][col];
        if (k == 0) {
          p.FillRoundedRect(r, 14, Color::Hex(0x1c2147));
          p.StrokeRoundedRect(r, 14, 3, Color::Hex(0x000000, 0.35f), Color::Hex(0x5a63b0, 0.35f));
        } else {
          Tile(p, r, tops[k], bottoms[k], edges[k]);
        }
      }
  });
}

}  // namespace Scenes
