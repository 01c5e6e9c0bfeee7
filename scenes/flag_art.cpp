/*
 * Paints the language flags and the tick that marks the chosen language, and keeps them in the
 * sprite library under "flag_" names. Flags pairs each language code with a painting function;
 * Register runs through that table and paints what the library lacks. For calls Register before it
 * looks a code up, so callers need no set-up step, while CheckMark paints its own sprite
 * separately. Shapes are placed as shares of W and H or in pixels, and later ones cover earlier
 * ones.
 */
#include "scenes/flag_art.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/palette.h"

namespace Scenes {
namespace {
using Engine::Color;
using Engine::Painter;
using Engine::Rect;
using Engine::Vec2;

constexpr float W = FlagArt::kWidth, H = FlagArt::kHeight;

// Splits the picture evenly, left to right when vertical, else top to bottom. Each band is one
// pixel too long so that rounding leaves no seam: three vertical ones start at 0, 50 and 100 and
// are 51 wide. The next band covers the extra pixel, and the last one's falls outside the picture.
void Bands(Painter& p, const std::vector<Color>& colours, bool vertical) {
  const float n = static_cast<float>(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const float k = static_cast<float>(i);
    const Rect band = vertical ? Rect{W * k / n, 0, W / n + 1, H} : Rect{0, H * k / n, W, H / n + 1};
    p.FillRoundedRect(band, 0, colours[i]);
  }
}

// The five-pointed star of the crescent flag, pointing at angle (radians).
std::vector<Vec2> Star(Vec2 c, float outer, float inner, float angle) {
  // Ten corners 36 degrees apart alternate between outer and inner radius, beginning with an outer
  // tip at angle.
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = angle + static_cast<float>(i) * 3.14159265f / 5;
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return points;
}

void UnitedKingdom(Painter& p) {
  const Color blue = Color::Hex(0x012169), red = Color::Hex(0xc8102e), white = {1, 1, 1, 1};
  p.FillRoundedRect({0, 0, W, H}, 0, blue);
  p.Line({0, 0}, {W, H}, 20, white);
  p.Line({W, 0}, {0, H}, 20, white);
  p.Line({0, 0}, {W, H}, 7, red);
  p.Line({W, 0}, {0, H}, 7, red);
  // The upright cross goes over the diagonals to cover their crossing. Its white is 32 wide and
  // its red 18, which leaves a 7 pixel white edge on each side.
  p.FillRoundedRect({W / 2 - 16, 0, 32, H}, 0, white);
  p.FillRoundedRect({0, H / 2 - 16, W, 32}, 0, white);
  p.FillRoundedRect({W / 2 - 9, 0, 18, H}, 0, red);
  p.FillRoundedRect({0, H / 2 - 9, W, 18}, 0, red);
}

void Japan(Painter& p) {
  p.FillRoundedRect({0, 0, W, H}, 0, {1, 1, 1, 1});
  p.FillCircle({W / 2, H / 2}, H * 0.3f, Color::Hex(0xbc002d));
}

void Korea(Painter& p) {
  const Color red = Color::Hex(0xcd2e3a), blue = Color::Hex(0x0047a0), black = Color::Hex(0x111111);
  p.FillRoundedRect({0, 0, W, H}, 0, {1, 1, 1, 1});
  const Vec2 c{W / 2, H / 2};
  const float r = H * 0.25f;
  // The circle: red above, blue below, with the two small circles that make the wave between them.
  p.FillCircle(c, r, blue);
  // The points run from the right end over the top to the left end, and the closing edge is the
  // diameter, giving the red half. The small circles must follow: red dips into the blue on the
  // left, blue rises into the red on the right.
  std::vector<Vec2> upper;
  for (int i = 0; i <= 24; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / 24;
    upper.push_back({c.x + r * std::cos(a), c.y - r * std::sin(a)});
  }
  p.FillPolygon(upper, red);
  p.FillCircle({c.x - r / 2, c.y}, r / 2, red);
  p.FillCircle({c.x + r / 2, c.y}, r / 2, blue);
  // The four trigrams, as short bars on the diagonals.
  const std::pair<Vec2, int> corners[] = {{{W * 0.2f, H * 0.22f}, 3}, {{W * 0.8f, H * 0.78f}, 0},
                                          {{W * 0.8f, H * 0.22f}, 1}, {{W * 0.2f, H * 0.78f}, 2}};
  // kind picks the broken bars: 3 has none, 0 has all three, 1 only the middle one, 2 the two
  // outer ones.
  for (const auto& [at, kind] : corners) {
    const float dir = (at.x < W / 2) == (at.y < H / 2) ? 1.0f : -1.0f;  // along the diagonal through it
    for (int bar = 0; bar < 3; ++bar) {
      // The bars sit at -6, 0 and 6 from the centre. Their offset (0.55, -0.83) is at right angles
      // to their run (0.83, 0.55), and dir mirrors both for the other diagonal.
      const float off = (static_cast<float>(bar) - 1) * 6;
      const Vec2 m{at.x + off * 0.55f * dir, at.y - off * 0.83f};
      const Vec2 half{9 * 0.83f, 9 * 0.55f * dir};
      const bool broken = (kind == 1 && bar == 1) || (kind == 2 && bar != 1) || kind == 0;
      if (kind == 3 || !broken) {
        p.Line({m.x - half.x, m.y - half.y}, {m.x + half.x, m.y + half.y}, 3.5f, black);
      } else {
        p.Line({m.x - half.x, m.y - half.y}, {m.x - half.x * 0.2f, m.y - half.y * 0.2f}, 3.5f, black);
        p.Line({m.x + half.x * 0.2f, m.y + half.y * 0.2f}, {m.x + half.x, m.y + half.y}, 3.5f, black);
      }
    }
  }
}

void Portugal(Painter& p) {
  p.FillRoundedRect({0, 0, W * 0.4f, H}, 0, Color::Hex(0x046a38));
  p.FillRoundedRect({W * 0.4f, 0, W * 0.6f, H}, 0, Color::Hex(0xda291c));
  // The disc is centred on the seam at x = 60, so both fields have to be there first.
  p.FillCircle({W * 0.4f, H / 2}, H * 0.22f, Color::Hex(0xffe900));
  p.FillRoundedRect({W * 0.4f - 11, H / 2 - 14, 22, 26}, 6, {1, 1, 1, 1});
  p.FillRoundedRect({W * 0.4f - 7, H / 2 - 10, 14, 18}, 4, Color::Hex(0xda291c));
}

void Spain(Painter& p) {
  const Color red = Color::Hex(0xaa151b);
  p.FillRoundedRect({0, 0, W, H}, 0, red);
  p.FillRoundedRect({0, H / 4, W, H / 2}, 0, Color::Hex(0xf1bf00));
}

void Sweden(Painter& p) {
  const Color yellow = Color::Hex(0xfecc02);
  p.FillRoundedRect({0, 0, W, H}, 0, Color::Hex(0x006aa7));
  // The upright's width is taken from H as well, so both arms are 20 pixels thick.
  p.FillRoundedRect({W * 0.31f, 0, H * 0.2f, H}, 0, yellow);
  p.FillRoundedRect({0, H * 0.4f, W, H * 0.2f}, 0, yellow);
}

void Turkey(Painter& p) {
  const Color red = Color::Hex(0xe30a17), white = {1, 1, 1, 1};
  p.FillRoundedRect({0, 0, W, H}, 0, red);
  p.FillCircle({W * 0.37f, H / 2}, H * 0.25f, white);
  // The red disc cuts the crescent out of the white one. It reaches x = 81.5, one past the white
  // edge at 80.5, so the ring opens on the right, where the star's tip points in at x = 77.5.
  p.FillCircle({W * 0.41f, H / 2}, H * 0.2f, red);
  p.FillPolygon(Star({W * 0.6f, H / 2}, H * 0.125f, H * 0.05f, 3.14159265f), white);
}

struct Flag {
  const char* code;
  std::function<void(Painter&)> paint;
};

// Built on the first call and kept until the program ends; a new language needs one entry here.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"EN", UnitedKingdom},
      {"FR", [](Painter& p) { Bands(p, {Color::Hex(0x0055a4), {1, 1, 1, 1}, Color::Hex(0xef4135)}, true); }},
      {"DE", [](Painter& p) { Bands(p, {Color::Hex(0x111111), Color::Hex(0xdd0000), Color::Hex(0xffce00)}, false); }},
      {"IT", [](Painter& p) { Bands(p, {Color::Hex(0x009246), {1, 1, 1, 1}, Color::Hex(0xce2b37)}, true); }},
      {"JA", Japan},
      {"KO", Korea},
      {"PT", Portugal},
      {"RU", [](Painter& p) { Bands(p, {{1, 1, 1, 1}, Color::Hex(0x0039a6), Color::Hex(0xd52b1e)}, false); }},
      {"ES", Spain},
      {"SV", Sweden},
      {"TR", Turkey},
  };
  return flags;
}

std::string SpriteName(const std::string& code) { return "flag_" + code; }
}  // namespace

void FlagArt::Register() {
  for (const Flag& flag : Flags()) {
    if (Engine::SpriteLibrary::Find(SpriteName(flag.code))) continue;
    // The painting function is copied into the callback, so it does not depend on the loop's
    // reference. The edge comes last, or the flag would cover it.
    Engine::SpriteLibrary::AddPainted(SpriteName(flag.code), kWidth, kHeight, [paint = flag.paint](SDL_Surface* s) {
      Painter p(s);
      p.Clear({0, 0, 0, 0});
      paint(p);
      p.StrokeRoundedRect({0, 0, W, H}, 0, 2, Color::Hex(0x000000, 0.35f));  // a thin edge on light flags
    });
  }
}

const Engine::Sprite* FlagArt::CheckMark() {
  constexpr const char* kName = "flag_check";
  if (const Engine::Sprite* known = Engine::SpriteLibrary::Find(kName)) return known;
  return Engine::SpriteLibrary::AddPainted(kName, 64, 64, [](SDL_Surface* s) {
    Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.FillCircle({32, 32}, 30, Project::Game::Palette::kGold);
    // Both strokes share the point (28, 43), which joins them into one tick.
    p.Line({18, 33}, {28, 43}, 7, Color::Hex(0x3a2a05));
    p.Line({28, 43}, {46, 22}, 7, Color::Hex(0x3a2a05));
  });
}

const Engine::Sprite* FlagArt::For(const std::string& code) {
  // Once the flags exist this costs only one name lookup for each.
  Register();
  return Engine::SpriteLibrary::Find(SpriteName(code));
}

}  // namespace Scenes
