/*
 * Draws the player avatars from circles, ellipses, polygons and lines, at fixed coordinates in a
 * 160 x 160 picture with x = 80 as the middle line. One turns a number into a sprite name and a
 * painting function from kFaces, and ArtPaint::Sprite paints only when no sprite of that name
 * exists. Register and All both go through One, so they can be called in any order and repeatedly.
 * Each face starts with Disc and works from back to front: later shapes cover earlier ones, so
 * moving a line can hide a feature.
 */
#include "scenes/avatar_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/palette.h"
#include "scenes/art_paint.h"

namespace Scenes {
namespace {
using Engine::Color;
using Engine::Painter;
using Engine::Vec2;
using Project::Game::Palette;

constexpr float kPi = 3.14159265f;
const Color kInk = Color::Hex(0x1d1f33);
const Color kWhite = Color::Hex(0xffffff);
const Color kBlush = Color::Hex(0xff8fa3, 0.55f);

// Walks round in equal angles from the rightmost point and does not repeat it at the end, since
// the polygon closes itself. With 28 steps the corners are about 12.9 degrees apart.
std::vector<Vec2> Ellipse(Vec2 c, float rx, float ry, int steps = 28) {
  std::vector<Vec2> points;
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return points;
}

// The comparison is exact: equal literals such as the dog's 46 x 46 head take the circle, all
// other radii the polygon.
void FillEllipse(Painter& p, Vec2 c, float rx, float ry, Color color) {
  if (rx == ry) {
    p.FillCircle(c, rx, color);  // far cheaper than the polygon
  } else {
    p.FillPolygon(Ellipse(c, rx, ry), color);
  }
}

// A smile: the lower half of a circle, from the left corner to the right one.
void Smile(Painter& p, Vec2 c, float r, float width = 5, Color color = kInk) {
  // c is the middle of the line between the corners, not the lowest point; the dip is 0.8 r. The
  // frog's c = (80, 98) with r = 30 runs from x = 50 to 110 and reaches down to y = 122.
  Vec2 last{c.x - r, c.y};
  for (int i = 1; i <= 12; ++i) {
    const float a = kPi * static_cast<float>(i) / 12.0f;
    const Vec2 next{c.x - r * std::cos(a), c.y + r * 0.8f * std::sin(a)};
    p.Line(last, next, width, color);
    last = next;
  }
}

// Two friendly eyes with a light catch in each.
void Eyes(Painter& p, float y, float apart, float r = 8) {
  // apart is measured from the middle line, so 20 puts the eyes at x = 60 and 100. The light is up
  // and to the right in both.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 c{80 + side * apart, y};
    p.FillCircle(c, r, kInk);
    p.FillCircle({c.x + r * 0.35f, c.y - r * 0.35f}, r * 0.35f, kWhite);
  }
}

// The blush is translucent and tints what lies under it, so it has to come after the head.
void Cheeks(Painter& p, float y, float apart) {
  FillEllipse(p, {80 - apart, y}, 10, 6, kBlush);
  FillEllipse(p, {80 + apart, y}, 10, 6, kBlush);
}

// Radius 79 round 80 runs from 1 to 159, so the edge is not cut by the picture. The faint white
// disc sits 6 higher, which leaves a rim of 3 at the top and 15 at the bottom.
void Disc(Painter& p, unsigned colour) {
  p.FillCircle({80, 80}, 79, Color::Hex(colour));
  p.FillCircle({80, 74}, 70, Color::Hex(0xffffff, 0.12f));
}

void Cat(Painter& p) {
  Disc(p, 0x2aa198);
  const Color fur = Color::Hex(0xf5a04a), inner = Color::Hex(0xffd2a8);
  // The ears reach down to y = 70 while the head starts at y = 48, so the head is painted after
  // them to cover their bases.
  p.FillPolygon({{36, 70}, {44, 24}, {74, 52}}, fur);
  p.FillPolygon({{124, 70}, {116, 24}, {86, 52}}, fur);
  p.FillPolygon({{44, 60}, {48, 36}, {64, 52}}, inner);
  p.FillPolygon({{116, 60}, {112, 36}, {96, 52}}, inner);
  FillEllipse(p, {80, 92}, 50, 44, fur);
  FillEllipse(p, {80, 108}, 26, 18, inner);
  Eyes(p, 86, 20);
  p.FillPolygon({{74, 100}, {86, 100}, {80, 107}}, Color::Hex(0xd9546b));
  for (float side : {-1.0f, 1.0f}) {
    p.Line({80 + side * 30, 106}, {80 + side * 56, 100}, 3, kInk);
    p.Line({80 + side * 30, 112}, {80 + side * 56, 114}, 3, kInk);
  }
  Smile(p, {80, 108}, 7, 4);
}

void Dog(Painter& p) {
  Disc(p, 0xf5a524);
  const Color fur = Color::Hex(0xb07a4f), ear = Color::Hex(0x6e4a2e), muzzle = Color::Hex(0xf1dcc0);
  FillEllipse(p, {80, 88}, 46, 46, fur);
  FillEllipse(p, {34, 84}, 14, 32, ear);
  FillEllipse(p, {126, 84}, 14, 32, ear);
  // A patch round the right eye, which Eyes puts at x = 98; it must come before Eyes or it would
  // cover that eye.
  FillEllipse(p, {98, 74}, 14, 12, ear);
  FillEllipse(p, {80, 110}, 26, 20, muzzle);
  Eyes(p, 80, 18);
  FillEllipse(p, {80, 100}, 10, 7, kInk);
  Smile(p, {80, 112}, 8, 4);
  FillEllipse(p, {80, 126}, 7, 8, Color::Hex(0xe35d6a));
}

void Bear(Painter& p) {
  Disc(p, 0x2fbf71);
  const Color fur = Color::Hex(0x8a5a3b), light = Color::Hex(0xd9b48f);
  p.FillCircle({42, 50}, 20, fur);
  p.FillCircle({118, 50}, 20, fur);
  p.FillCircle({42, 50}, 10, light);
  p.FillCircle({118, 50}, 10, light);
  FillEllipse(p, {80, 90}, 50, 46, fur);
  FillEllipse(p, {80, 108}, 24, 18, light);
  Eyes(p, 84, 20);
  FillEllipse(p, {80, 100}, 9, 6, kInk);
  Smile(p, {80, 108}, 7, 4);
  Cheeks(p, 100, 34);
}

void Fox(Painter& p) {
  Disc(p, 0x9b5de5);
  const Color fur = Color::Hex(0xf0772e), white = Color::Hex(0xfff4e8);
  p.FillPolygon({{30, 74}, {40, 20}, {72, 54}}, fur);
  p.FillPolygon({{130, 74}, {120, 20}, {88, 54}}, fur);
  p.FillPolygon({{42, 62}, {45, 36}, {60, 52}}, kInk);
  p.FillPolygon({{118, 62}, {115, 36}, {100, 52}}, kInk);
  p.FillPolygon({{28, 76}, {80, 50}, {132, 76}, {80, 134}}, fur);
  // Both white cheeks share the edge from (80, 92) to (80, 134), so they meet on the middle line
  // with no fur between.
  p.FillPolygon({{34, 84}, {80, 92}, {80, 134}}, white);
  p.FillPolygon({{126, 84}, {80, 92}, {80, 134}}, white);
  Eyes(p, 82, 20, 7);
  FillEllipse(p, {80, 126}, 8, 6, kInk);
}

void Panda(Painter& p) {
  Disc(p, 0xf28bb0);
  p.FillCircle({40, 48}, 19, kInk);
  p.FillCircle({120, 48}, 19, kInk);
  FillEllipse(p, {80, 90}, 52, 46, Color::Hex(0xfafafa));
  // Eyes would paint ink on the ink patches and leave only its light visible, so the panda gets
  // white eyes with small ink pupils instead.
  for (float side : {-1.0f, 1.0f}) {
    p.FillPolygon(Ellipse({80 + side * 22, 84}, 14, 18), kInk);
    p.FillCircle({80 + side * 21, 82}, 6, kWhite);
    p.FillCircle({80 + side * 21, 83}, 3.5f, kInk);
  }
  FillEllipse(p, {80, 104}, 8, 5, kInk);
  Smile(p, {80, 110}, 7, 4);
  Cheeks(p, 106, 36);
}

void Owl(Painter& p) {
  Disc(p, 0x3d5afe);
  const Color feather = Color::Hex(0x8d6e63), belly = Color::Hex(0xd7c2a8);
  p.FillPolygon({{34, 60}, {46, 26}, {64, 48}}, feather);
  p.FillPolygon({{126, 60}, {114, 26}, {96, 48}}, feather);
  FillEllipse(p, {80, 92}, 48, 50, feather);
  FillEllipse(p, {80, 116}, 28, 22, belly);
  // The rings are painted from the largest to the smallest, as each would hide a smaller one. Here
  // the light lies 3 pixels towards the beak in both eyes, mirrored by side.
  for (float side : {-1.0f, 1.0f}) {
    p.FillCircle({80 + side * 21, 78}, 19, kWhite);
    p.FillCircle({80 + side * 21, 78}, 10, Color::Hex(0xf5a524));
    p.FillCircle({80 + side * 21, 78}, 6, kInk);
    p.FillCircle({80 + side * 18, 75}, 2.5f, kWhite);
  }
  p.FillPolygon({{72, 96}, {88, 96}, {80, 110}}, Color::Hex(0xf5a524));
}

void Frog(Painter& p) {
  Disc(p, Palette::kGoldRgb);
  const Color skin = Color::Hex(0x4caf50);
  p.FillCircle({52, 58}, 20, skin);
  p.FillCircle({108, 58}, 20, skin);
  FillEllipse(p, {80, 96}, 56, 40, skin);
  // The eyes reach down to y = 68 and the head starts at y = 56, so they must follow the head.
  for (float side : {-1.0f, 1.0f}) {
    p.FillCircle({80 + side * 28, 56}, 12, kWhite);
    p.FillCircle({80 + side * 28, 58}, 7, kInk);
    p.FillCircle({80 + side * 25, 55}, 2.5f, kWhite);
  }
  Smile(p, {80, 98}, 30, 5);
  Cheeks(p, 104, 42);
}

void Rabbit(Painter& p) {
  Disc(p, 0x4fc3f7);
  const Color fur = Color::Hex(0xf7f3f0), inner = Color::Hex(0xf7a8b8);
  p.FillPolygon(Ellipse({58, 42}, 13, 36), fur);
  p.FillPolygon(Ellipse({102, 42}, 13, 36), fur);
  p.FillPolygon(Ellipse({58, 44}, 6, 26), inner);
  p.FillPolygon(Ellipse({102, 44}, 6, 26), inner);
  FillEllipse(p, {80, 100}, 46, 40, fur);
  Eyes(p, 94, 18, 7);
  p.FillPolygon({{74, 106}, {86, 106}, {80, 112}}, Color::Hex(0xe35d6a));
  // The teeth start at y = 116 and the line from the nose ends at 118, so the line is painted last
  // to stay whole.
  p.FillRoundedRect({74, 116, 12, 10}, 2, kWhite);
  p.Line({80, 112}, {80, 118}, 3, kInk);
  Cheeks(p, 112, 30);
}

void Penguin(Painter& p) {
  Disc(p, 0x80deea);
  FillEllipse(p, {80, 88}, 50, 52, Color::Hex(0x263238));
  // The two white ovals overlap from x = 74 to 86. Their tops are at y = 64 but they cross at
  // about y = 73, which leaves a dark notch on the forehead.
  p.FillPolygon(Ellipse({64, 94}, 22, 30), kWhite);
  p.FillPolygon(Ellipse({96, 94}, 22, 30), kWhite);
  FillEllipse(p, {80, 112}, 30, 24, kWhite);
  Eyes(p, 88, 16, 6);
  p.FillPolygon({{68, 102}, {92, 102}, {80, 116}}, Color::Hex(0xffa726));
  Cheeks(p, 108, 30);
}

void Robot(Painter& p) {
  Disc(p, 0xe0445a);
  const Color metal = Color::Hex(0xcfd8dc), dark = Color::Hex(0x607d8b);
  p.Line({80, 40}, {80, 22}, 5, dark);
  p.FillCircle({80, 20}, 8, Palette::kGold);
  // Each ear plate runs 4 pixels under the head, which is painted later, so no gap shows at the
  // sides.
  p.FillRoundedRect({26, 78, 12, 30}, 5, dark);
  p.FillRoundedRect({122, 78, 12, 30}, 5, dark);
  p.FillRoundedRect({34, 40, 92, 86}, 22, metal);
  p.FillRoundedRect({46, 60, 68, 36}, 14, Color::Hex(0x263238));
  p.FillCircle({64, 78}, 8, Color::Hex(0x64ffda));
  p.FillCircle({96, 78}, 8, Color::Hex(0x64ffda));
  // The bars start at x = 58, 70, 82 and 94; the last ends at 102, so the row is centred on 80.
  for (int i = 0; i < 4; ++i) p.FillRoundedRect({58.0f + 12 * i, 106, 8, 10}, 2, dark);
}

void Alien(Painter& p) {
  Disc(p, 0x5e35b1);
  const Color skin = Color::Hex(0x9ccc65);
  p.Line({60, 46}, {50, 20}, 4, skin);
  p.Line({100, 46}, {110, 20}, 4, skin);
  p.FillCircle({50, 20}, 7, Palette::kGold);
  p.FillCircle({110, 20}, 7, Palette::kGold);
  p.FillPolygon({{30, 76}, {50, 42}, {110, 42}, {130, 76}, {112, 118}, {80, 136}, {48, 118}}, skin);
  for (float side : {-1.0f, 1.0f}) p.FillPolygon(Ellipse({80 + side * 24, 84}, 14, 18), kInk);
  p.FillCircle({58, 78}, 4, kWhite);
  p.FillCircle({106, 78}, 4, kWhite);
  Smile(p, {80, 112}, 10, 4);
}

void Chick(Painter& p) {
  Disc(p, 0xff7043);
  const Color down = Color::Hex(0xffe066);
  p.FillPolygon({{72, 38}, {80, 20}, {86, 40}}, down);
  p.FillPolygon({{82, 40}, {96, 24}, {94, 44}}, down);
  p.FillCircle({80, 90}, 50, down);
  FillEllipse(p, {36, 100}, 12, 20, Color::Hex(0xffd23f));
  FillEllipse(p, {124, 100}, 12, 20, Color::Hex(0xffd23f));
  Eyes(p, 84, 20, 7);
  p.FillPolygon({{68, 98}, {92, 98}, {80, 112}}, Color::Hex(0xff8f00));
  Cheeks(p, 104, 32);
}

using PaintFace = void (*)(Painter&);
// The index is the avatar number and also the sprite's name, so reordering gives existing numbers
// another face; append new ones. Raising kCount without adding a face leaves a null entry that One
// would pass on.
constexpr PaintFace kFaces[AvatarArt::kCount] = {&Cat, &Dog, &Bear, &Fox, &Panda, &Owl,
                                                 &Frog, &Rabbit, &Penguin, &Robot, &Alien, &Chick};
}  // namespace

void AvatarArt::Register() {
  for (int i = 0; i < kCount; ++i) One(i);
}

const Engine::Sprite* AvatarArt::One(int number) {
  // The number is corrected before the name is made, so name and face agree: -1 and 12 both give
  // "0", the cat.
  if (number < 0 || number >= kCount) number = 0;
  const std::string name = std::to_string(number);
  return ArtPaint::Sprite(name, kSize, kSize, 0, kFaces[number]);
}

std::vector<const Engine::Sprite*> AvatarArt::All() {
  Register();
  std::vector<const Engine::Sprite*> avatars;
  // Register has run by now, so each number has its sprite to find, and the list index equals the
  // avatar number.
  for (int i = 0; i < kCount; ++i) avatars.push_back(Engine::SpriteLibrary::Find(std::to_string(i)));
  return avatars;
}

}  // namespace Scenes
