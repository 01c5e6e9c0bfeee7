/*
 * Ties each block sprite to a mark and draws that mark in the middle of the tile. BlockArt's
 * painters look the mark up with For and call Paint after the tile itself, so the mark lies on
 * top. Each shape is drawn twice, pale and then slightly smaller in dark ink, which leaves the rim
 * showing.
 */
#include "game/shapes/block_marks.h"

#include <cmath>

#include "engine/render/painter.h"
#include "game/shapes/block_art.h"

namespace Project::Game {
namespace {
// Dark ink with a pale rim: it reads on the bright colours and on the pale broken look alike.
const Engine::Color kInk = Engine::Color::Hex(0x0b0e24, 0.78f);
const Engine::Color kRim = Engine::Color::Hex(0xffffff, 0.55f);
}  // namespace

const std::array<BlockMarks::Entry, 5>& BlockMarks::Table() {
  static const std::array<Entry, 5> table{{{BlockArt::kRuby, BlockMark::Dot},
                                           {BlockArt::kEmerald, BlockMark::Cross},
                                           {BlockArt::kSapphire, BlockMark::Ring},
                                           {BlockArt::kBlocked, BlockMark::Bar},
                                           {BlockArt::kBroken, BlockMark::Diamond}}};
  return table;
}

// Compares the text of the names; a sprite without a row gives nullopt, and BlockArt then leaves
// its picture unmarked.
std::optional<BlockMark> BlockMarks::For(const std::string& sprite) {
  for (const Entry& e : Table())
    if (sprite == e.sprite) return e.mark;
  return std::nullopt;
}

const char* BlockMarks::Name(BlockMark mark) {
  switch (mark) {
    case BlockMark::Dot: return "dot";
    case BlockMark::Cross: return "cross";
    case BlockMark::Ring: return "ring";
    case BlockMark::Bar: return "bar";
    case BlockMark::Diamond: return "diamond";
  }
  return "?";
}

void BlockMarks::Paint(SDL_Surface* surface, BlockMark mark) {
  Engine::Painter p(surface);
  const Engine::Rect r = p.Bounds();
  const Engine::Vec2 c{r.w / 2, r.h / 2};
  // Width alone sets the scale: a 48-pixel tile gives 0.5, so the dot's rim radius of 12 becomes
  // 6.
  const float s = r.w / 96.0f;  // the shapes are drawn for a 96-pixel tile
  switch (mark) {
    case BlockMark::Dot:
      p.FillCircle(c, 12 * s, kRim);
      p.FillCircle(c, 9.5f * s, kInk);
      break;
    case BlockMark::Cross: {
      const float a = 16 * s;
      // Both rim strokes come before the ink, otherwise the second one would cut across the first
      // ink stroke at the centre.
      p.Line({c.x - a, c.y - a}, {c.x + a, c.y + a}, 13 * s, kRim);
      p.Line({c.x - a, c.y + a}, {c.x + a, c.y - a}, 13 * s, kRim);
      p.Line({c.x - a, c.y - a}, {c.x + a, c.y + a}, 9 * s, kInk);
      p.Line({c.x - a, c.y + a}, {c.x + a, c.y - a}, 9 * s, kInk);
      break;
    }
    case BlockMark::Ring:
      p.StrokeCircle(c, 23 * s, 12 * s, kRim);
      p.StrokeCircle(c, 23 * s, 8 * s, kInk);
      break;
    case BlockMark::Bar:
      // The ink bar is inset by 2 on every side: 52 by 16 against 48 by 12.
      p.FillRoundedRect({c.x - 26 * s, c.y - 8 * s, 52 * s, 16 * s}, 6 * s, kRim);
      p.FillRoundedRect({c.x - 24 * s, c.y - 6 * s, 48 * s, 12 * s}, 5 * s, kInk);
      break;
    case BlockMark::Diamond: {
      // The parameter is the distance from centre to corner, so 21 against 18 leaves a rim of 3 at
      // the corners and about 2.1 along the edges.
      const auto rhombus = [&](float a) {
        return std::vector<Engine::Vec2>{{c.x, c.y - a}, {c.x + a, c.y}, {c.x, c.y + a}, {c.x - a, c.y}};
      };
      p.FillPolygon(rhombus(21 * s), kRim);
      p.FillPolygon(rhombus(18 * s), kInk);
      break;
    }
  }
}

}  // namespace Project::Game
