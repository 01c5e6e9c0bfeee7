/*
 * Turns the "art" block of a theme's JSON file into sprites in the sprite library. Register reads
 * and checks the file, then hands each picture not yet in the library to Paint, which picks a
 * painter by the entry's "kind". The painters share ColorOf, which falls back to built-in colours
 * when an entry lacks a usable one, and the small ornament shapes. Ornaments come from a fixed
 * number sequence, so a theme's background has the same layout each time it is painted.
 */
#include "scenes/theme_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/screens/theme_files.h"
#include "scenes/art_paint.h"

namespace Scenes {
namespace {
using Engine::Color;
using Engine::Vec2;
using nlohmann::json;

constexpr float kPi = 3.14159265f;

// Accepts exactly "#rrggbb", such as "#ff8000", and returns nullopt for a missing key, a
// non-string or another form, so callers can chain value_or. The alpha goes on the parsed colour
// alone; a caller wanting transparency must repeat it in its fallback.
std::optional<Color> ColorOf(const json& entry, const char* key, float alpha = 1.0f) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) return std::nullopt;
  const std::string text = it->get<std::string>();
  // The digits are checked before std::stoul, which would throw on text with no leading number and
  // quietly stop at a later bad character.
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    return std::nullopt;
  return Color::Hex(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)), alpha);
}

// The same scatter on every run and every machine, apart from the game's seeded random numbers.
class Scatter {
 public:
  float Next() {
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on; a signed type would
    // overflow with undefined behaviour.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    // The dropped low bits are the least random ones of such a generator.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
 private:
  std::uint32_t state_ = 2027;
};

// Three full diameters, 60 degrees apart, give six arms. The line width never falls below 1.5, so
// a flake of radius 3 stays visible where r / 4 would give 0.75.
void Snowflake(Engine::Painter& p, Vec2 c, float r, Color ink) {
  for (int arm = 0; arm < 3; ++arm) {
    const float a = arm * kPi / 3;
    const Vec2 d{r * std::cos(a), r * std::sin(a)};
    p.Line({c.x - d.x, c.y - d.y}, {c.x + d.x, c.y + d.y}, std::max(1.5f, r / 4), ink);
  }
  p.FillCircle(c, r / 3, ink);
}

void Leaf(Engine::Painter& p, Vec2 c, float r, float turn, Color ink) {
  std::vector<Vec2> outline;
  const float ca = std::cos(turn), sa = std::sin(turn);
  for (int i = 0; i < 20; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / 20;
    // The last factor makes the ellipse lopsided: it is 0.8 at the tip (t = 0) and 1.6 at the
    // opposite end, so the leaf narrows towards its turn direction. The vein drawn below runs out
    // past that tip by a quarter of r.
    const float x = r * std::cos(t), y = 0.42f * r * std::sin(t) * (1.2f - 0.4f * std::cos(t));
    outline.push_back({c.x + x * ca - y * sa, c.y + x * sa + y * ca});
  }
  p.FillPolygon(outline, ink);
  p.Line({c.x - r * ca, c.y - r * sa}, {c.x + 1.25f * r * ca, c.y + 1.25f * r * sa}, std::max(1.5f, r / 8),
         Color::Hex(0x5a2a10, 0.7f));
}

void Blossom(Engine::Painter& p, Vec2 c, float r, Color petal) {
  // Petals of radius 0.45 r centred 0.55 r out reach exactly r, so the flower keeps to the size
  // asked for.
  for (int i = 0; i < 5; ++i) p.FillCircle(ArtPaint::OnCircle(c, r * 0.55f, i / 5.0f), r * 0.45f, petal);
  p.FillCircle(c, r * 0.28f, Color::Hex(0xffe27a));
}

// One ornament of the theme's kind, at c and of size r; variety picks among the kind's colours.
void Ornament(Engine::Painter& p, const std::string& kind, Vec2 c, float r, float variety, float alpha) {
  // Kinds not matched here draw nothing. Snow ignores variety, while leaves use it for both the
  // turn and the colour.
  if (kind == "snow") {
    Snowflake(p, c, r, Color{1, 1, 1, alpha});
  } else if (kind == "leaves") {
    static constexpr unsigned kLeaves[] = {0xe8762c, 0xc9412a, 0xf2b233, 0xa5522a};
    // With four colours a variety of 0.8 gives index 3; the remainder keeps a variety of exactly 1
    // inside the table.
    Leaf(p, c, r, variety * 2 * kPi, Color::Hex(kLeaves[static_cast<int>(variety * 4) % 4], alpha));
  } else if (kind == "blossom") {
    static constexpr unsigned kPetals[] = {0xf7a8c8, 0xffd1e3, 0xf48fb8};
    Blossom(p, c, r, Color::Hex(kPetals[static_cast<int>(variety * 3) % 3], alpha));
  }
}

// The background: the theme's gradient with its ornaments scattered thinly, strongest at the edges so
// the board and the buttons keep a calm ground.
void Background(Engine::Painter& p, const json& entry, int w, int h) {
  const Color top = ColorOf(entry, "top").value_or(Color::Hex(0x141833));
  const Color bottom = ColorOf(entry, "bottom").value_or(Color::Hex(0x262c57));
  p.FillRoundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, top, bottom);
  const std::string kind = entry.value("ornament", std::string());
  if (kind.empty()) return;
  // A fresh Scatter per call restarts the sequence. Each ornament takes four numbers in the order
  // x, y, radius, variety, so adding or reordering a draw moves the ornaments that follow.
  Scatter scatter;
  for (int i = 0; i < 70; ++i) {
    const float x = scatter.Next() * w, y = scatter.Next() * h;
    const float edge = std::min(x, w - x) / (w / 2.0f);  // 0 at the sides, 1 in the middle
    const float r = 3 + scatter.Next() * 6, variety = scatter.Next();
    // Opacity falls from 0.55 at the sides to 0.2 in the middle. At x = 90 of 360, edge is 0.5 and
    // the alpha is 0.375.
    Ornament(p, kind, {x, y}, r, variety, 0.55f - 0.35f * edge);
  }
}

// The game's mark in the theme's colours: the panel of three by three jewels, with the ornament on its
// upper corner (a cap of snow, a leaf, a blossom).
void Logo(Engine::Painter& p, const json& entry) {
  const Color panelTop = ColorOf(entry, "top").value_or(Color::Hex(0x353c78));
  const Color panelBottom = ColorOf(entry, "bottom").value_or(Color::Hex(0x262c5a));
  const Color rim = ColorOf(entry, "rim", 0.9f).value_or(Color::Hex(0x5a63b0, 0.9f));
  p.Shadow({22, 26, 276, 276}, 48, 16, Color::Hex(0x000000, 0.5f));
  p.FillRoundedRect({20, 16, 280, 280}, 48, panelTop, panelBottom);
  p.StrokeRoundedRect({20, 16, 280, 280}, 48, 4, rim, Color::Hex(0x1c2148, 0.9f));
  // Three cells and two gaps make 248, so the grid starts at 36, 32 and sits centred on the
  // panel's middle at 160, 156 with a margin of 16.
  const float cell = 76, gap = 10, x0 = 160 - (3 * cell + 2 * gap) / 2, y0 = 156 - (3 * cell + 2 * gap) / 2;
  // Zero marks an empty cell, and 1 to 5 index the colour tables below, whose entry 0 is a filler
  // that is never painted.
  const int layout[3][3] = {{1, 1, 0}, {4, 2, 3}, {0, 5, 3}};
  const unsigned tops[6] = {0, 0xf0607a, 0x52d68e, 0x66a6ff, 0xffbd4a, 0xb57cf0};
  const unsigned bottoms[6] = {0, 0xd23a50, 0x27a862, 0x2f78e8, 0xe89410, 0x8a4bd8};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Engine::Rect r{x0 + col * (cell + gap), y0 + row * (cell + gap), cell, cell};
      const int k = layout[row][col];
      if (k == 0) {
        p.FillRoundedRect(r, 14, Color{0, 0, 0, 0.28f});
        continue;
      }
      // The dark shape reaches the cell's bottom while the face above it stops 6 short, which
      // leaves a lip that makes the jewel look raised. The order of the two fills matters.
      p.FillRoundedRect({r.x, r.y + 5, r.w, r.h - 5}, 14, Color::Lerp(Color::Hex(bottoms[k]), Color::Hex(0x000000), 0.4f));
      p.FillRoundedRect({r.x, r.y, r.w, r.h - 6}, 14, Color::Hex(tops[k]), Color::Hex(bottoms[k]));
      p.StrokeRoundedRect({r.x, r.y, r.w, r.h - 6}, 14, 4, Color::Hex(0xffffff, 0.55f), Color::Hex(0xffffff, 0.0f));
    }
  const std::string kind = entry.value("ornament", std::string());
  if (kind == "snow") {
    // Snow lying on the panel's top edge, in soft lumps.
    for (int i = 0; i < 7; ++i) p.FillCircle({44.0f + i * 39, 20.0f + (i % 2) * 4}, 24, Color::Hex(0xf4f8ff));
    p.FillRoundedRect({26, 12, 268, 20}, 10, Color::Hex(0xf4f8ff));
    Snowflake(p, {270, 262}, 16, Color{1, 1, 1, 0.9f});
  } else if (kind == "leaves") {
    Leaf(p, {262, 40}, 34, 0.6f, Color::Hex(0xe8762c));
    Leaf(p, {236, 22}, 26, -0.5f, Color::Hex(0xc9412a));
  } else if (kind == "blossom") {
    Blossom(p, {264, 38}, 34, Color::Hex(0xf7a8c8));
    Blossom(p, {222, 22}, 22, Color::Hex(0xffd1e3));
  }
}

// The frame round the board, or a popup panel: rounded, lighter than the background, with a rim.
void Frame(Engine::Painter& p, const json& entry, float size, float radius) {
  const Color top = ColorOf(entry, "top").value_or(Color::Hex(0x333a70));
  const Color bottom = ColorOf(entry, "bottom").value_or(Color::Hex(0x2a305e));
  const Color rim = ColorOf(entry, "rim", 0.8f).value_or(Color::Hex(0x4a5290, 0.8f));
  p.FillRoundedRect({2, 2, size - 4, size - 4}, radius, top, bottom);
  p.StrokeRoundedRect({2, 2, size - 4, size - 4}, radius, 3, rim, Color::Hex(0x1c2148, 0.8f));
  const std::string kind = entry.value("ornament", std::string());
  // Snow is the one ornament that changes a frame; the other kinds affect its colours at most
  // through the entry itself.
  if (kind == "snow") p.FillRoundedRect({8, 2, size - 16, 7}, 3.5f, Color::Hex(0xf4f8ff, 0.9f));
}

// Returns whether a sprite was made. The lambdas copy the entry, so they do not depend on the JSON
// that Register parsed and drops on return.
bool Paint(const std::string& name, const json& entry) {
  const std::string kind = entry.value("kind", std::string());
  if (kind == "background") {
    constexpr int w = 360, h = 640;  // stretched over the canvas: the gradient and the scatter stay soft
    return Engine::SpriteLibrary::AddPainted(name, w, h, [entry](SDL_Surface* s) {
      Engine::Painter p(s);
      Background(p, entry, w, h);
    }) != nullptr;
  }
  if (kind == "logo")
    return ArtPaint::Sprite(name, 320, 320, 0, [entry](Engine::Painter& p) { Logo(p, entry); }) != nullptr;
  if (kind == "frame")
    return ArtPaint::Sprite(name, 96, 96, 32, [entry](Engine::Painter& p) { Frame(p, entry, 96, 28); }) != nullptr;
  if (kind == "panel")
    return ArtPaint::Sprite(name, 128, 128, 44, [entry](Engine::Painter& p) { Frame(p, entry, 128, 16); }) != nullptr;
  Engine::LogError("ThemeArt: \"" + name + "\" has no kind of picture it can paint (\"" + kind + "\")");
  return false;
}
}  // namespace

int ThemeArt::Register(const std::string& themeName) {
  if (!Project::Game::ThemeFiles::IsThemeName(themeName)) return 0;
  const std::optional<std::string> text = Engine::Resources::LoadText("themes/" + themeName + ".json");
  if (!text) return 0;
  // With exceptions turned off, broken JSON gives a discarded value that is not an object, so the
  // next check ends the call with 0.
  const json j = json::parse(*text, nullptr, false);
  if (!j.is_object() || !j.contains("art") || !j["art"].is_object()) return 0;
  int painted = 0;
  for (const auto& [name, entry] : j["art"].items()) {
    // A name already in the library is kept and not counted, so registering the same theme again
    // returns 0 once its pictures exist, and two themes sharing a picture name share the first one
    // painted.
    if (Engine::SpriteLibrary::Find(name)) continue;
    if (entry.is_object() && Paint(name, entry)) ++painted;
  }
  return painted;
}

}  // namespace Scenes
