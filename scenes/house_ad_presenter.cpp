/*
 * Draws adverts from the parts of the screen kit and opens the advertised mode when one is
 * followed. The full screen and the banner share two helpers, the board of blocks and the "AD"
 * mark, and differ in layout: the screen uses fixed positions, the banner derives most of its own
 * from the strip. Both hand their controls back to the caller and attach no click handler
 * themselves. The advert's mode string picks the block pattern and is also what Open passes on to
 * the landing. Pictures for native adverts are painted on first request and afterwards found by
 * name.
 */
#include "scenes/house_ad_presenter.h"

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/house_ad_landing.h"
#include "game/foundation/palette.h"
#include "game/shapes/block_art.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Project::Game::BlockArt;

constexpr const char* kIconSprite = "house_ad_icon";
constexpr const char* kImageSprite = "house_ad_image";

// The pattern of blocks each mode's advert shows (1 = a block), 5 x 5.
std::array<const char*, 5> Pattern(const std::string& mode) {
  if (mode == "TIMED") return {"11111", "00100", "01110", "00100", "11111"};
  if (mode == "BLAST") return {"10001", "01010", "00100", "01010", "10001"};
  if (mode == "ADVANCE") return {"00100", "01110", "11111", "00100", "00100"};
  // The comparisons are exact, so any other mode string, an empty one included, ends up with this
  // pattern.
  return {"11011", "10001", "00000", "10001", "11011"};
}

// A small board of raised blocks, the advert's picture.
void Blocks(Engine::Object& parent, const std::string& mode, float cell, Engine::Vec2 at) {
  Engine::Object& board = UiKit::Node(parent, "Blocks", {cell * 5, cell * 5}, at);
  const auto pattern = Pattern(mode);
  const std::array<const char*, 3> looks{BlockArt::kRuby, BlockArt::kEmerald, BlockArt::kSapphire};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      // Column 2 and row 2 are the middle, and row 0 is at the top because y grows upward: with a
      // cell of 112 the top left block sits at (-224, 224). Tiles are 6 smaller than their cell,
      // which makes the gaps, so a cell has to be larger than 6.
      const Engine::Vec2 pos{(c - 2) * cell, (2 - r) * cell};
      const bool filled = pattern[r][c] == '1';
      // The look follows r + c, so blocks on the same diagonal share a jewel: row 0 column 1 and
      // row 1 column 0 both take index 1.
      const Engine::Sprite* sprite = filled ? Engine::SpriteLibrary::Find(looks[(r + c) % 3]) : nullptr;
      UiKit::Picture(board, "Cell", sprite, {cell - 6, cell - 6}, pos,
                     filled ? Engine::Color{1, 1, 1, 1} : Engine::Color::Hex(0x222851));
    }
}

// The gold "AD" mark every advert carries.
void AdMark(Engine::Object& parent, Engine::Vec2 at, float scale = 1) {
  Engine::Object& mark = UiKit::Node(parent, "AdMark", {96 * scale, 56 * scale}, at);
  UiKit::Picture(mark, "Face", Engine::SpriteLibrary::Find(KitArt::kPillFace), {96 * scale, 56 * scale}, {}, UiKit::kGold);
  // The text size is cut to a whole number: at a scale of 0.6 the pill is 57.6 by 33.6 and the
  // text size is 20.
  UiKit::Label(mark, "Text", "AD", static_cast<int>(34 * scale), Engine::Color::Hex(0x141833));
}

// Lays a checkerboard in which tiles with an odd r + c take a jewel colour by their running
// number, wrapping after five: in a 3 by 3 picture the middle right tile is number 5 and takes the
// first jewel. Both counts must be above zero, since they divide. Whole-number division can leave
// a strip of ground colour at the right and bottom: 128 pixels over 3 columns give 42 each and 2
// left over.
void PaintTiles(SDL_Surface* s, int cols, int rows) {
  const std::array<Uint32, 5> jewels{0xffe0445a, 0xff2fbf71, 0xff3d8bfd, 0xfff5a524, 0xff9b5de5};
  SDL_FillRect(s, nullptr, 0xff2b3160);
  const int cw = s->w / cols, ch = s->h / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      SDL_Rect cell{c * cw + 4, r * ch + 4, cw - 8, ch - 8};
      SDL_FillRect(s, &cell, (r + c) % 2 ? jewels[(r * cols + c) % 5] : 0xff222851);
      SDL_Rect top{cell.x, cell.y, cell.w, cell.h / 6};
      if ((r + c) % 2) SDL_FillRect(s, &top, 0x40ffffff);
    }
}
}  // namespace

void HouseAdPresenter::Install() { Services::AdPresenter::Install(std::make_unique<HouseAdPresenter>()); }

Services::AdScreenParts HouseAdPresenter::BuildScreen(Engine::Object& root, Services::AdFormat format,
                                                      const Services::HouseAd& ad) {
  // Registration comes first because the sprites are looked up by name further down.
  UiKit::RegisterArt();
  SceneArt::Register();
  BlockArt::Register();
  auto& back = root.AddComponent<Engine::Image>();  // also keeps touches off the game under the advert
  back.sprite = Engine::SpriteLibrary::Find(SceneArt::kBackground);

  AdMark(root, {-440, 840});
  // The label spans -370 to 130, between the mark, which ends at -392, and the close button, which
  // begins at 380.
  Engine::Text& advertiser = UiKit::Label(root, "Advertiser", ad.advertiser, 40, UiKit::kTextDim, {-120, 840}, false);
  advertiser.object().sizeDelta = {500, 60};
  advertiser.alignment = Engine::TextAnchor::MiddleLeft;

  Engine::Object& panel = UiKit::Node(root, "Panel", {900, 1240}, {0, 40});
  UiKit::Picture(panel, "Face", Engine::SpriteLibrary::Find(SceneArt::kPanel), {900, 1240});
  UiKit::Label(panel, "Mode", ad.mode + " MODE", 44, UiKit::kGold, {0, 540});
  Blocks(panel, ad.mode, 112, {0, 170});
  UiKit::Label(panel, "Headline", ad.headline, 76, UiKit::kText, {0, -200});
  Engine::Text& body = UiKit::Label(panel, "Body", ad.body, 42, UiKit::kTextDim, {0, -310}, false);
  body.object().sizeDelta = {760, 120};
  body.wrap = true;
  // These pointers lead into the tree under root, so they are valid only as long as those objects
  // live.
  Services::AdScreenParts parts;
  parts.action = &UiKit::PrimaryButton(panel, "btn-ad-action", ad.callToAction, {600, 150}, {0, -480});
  const bool rewarded = format == Services::AdFormat::Rewarded;
  parts.countdown = &UiKit::Label(root, "Countdown", "", 52, rewarded ? UiKit::kGold : UiKit::kTextDim, {0, -780});
  parts.countdown->object().sizeDelta = {900, 90};
  parts.close = &UiKit::IconButton(root, "btn-ad-close", Icon::Close, 120, {440, 840}, UiKit::Danger());
  return parts;
}

Engine::Button* HouseAdPresenter::BuildBanner(Engine::Object& strip, const Services::HouseAd& ad) {
  UiKit::RegisterArt();
  BlockArt::Register();
  // The layout below is measured from this size, so the strip needs its final size before the
  // call.
  const Engine::Vec2 size = strip.sizeDelta;
  auto& face = strip.AddComponent<Engine::Image>();
  face.color = Project::Game::Palette::kPanel;
  UiKit::Picture(strip, "Edge", nullptr, {size.x, 4}, {0, size.y / 2 - 2}, Engine::Color::Hex(0x3d4480));
  // The board takes 5 / 6.5 of the height: a strip 130 high gives cells of 20 and a board 100
  // wide, centred 71.5 from the left edge, so it begins 21.5 in.
  Blocks(strip, ad.mode, size.y / 6.5f, {-size.x / 2 + size.y * 0.55f, 0});
  AdMark(strip, {-size.x / 2 + size.y * 1.25f, size.y / 2 - 30}, 0.6f);
  Engine::Text& headline = UiKit::Label(strip, "Headline", ad.headline, 46, UiKit::kText, {-40, 18});
  headline.object().sizeDelta = {520, 60};
  headline.alignment = Engine::TextAnchor::MiddleLeft;
  Engine::Text& line = UiKit::Label(strip, "Advertiser", ad.advertiser, 32, UiKit::kTextDim, {-40, -34}, false);
  line.object().sizeDelta = {520, 50};
  line.alignment = Engine::TextAnchor::MiddleLeft;
  return &UiKit::PrimaryButton(strip, "btn-banner-action", ad.callToAction, {300, 100}, {size.x / 2 - 180, 0});
}

// The advert itself is not consulted, so every native advert gets the same icon and picture.
Services::NativeArt HouseAdPresenter::Art(const Services::HouseAd&) {
  UiKit::RegisterArt();
  Services::NativeArt art;
  art.icon = Engine::SpriteLibrary::Find(kIconSprite);
  if (!art.icon) art.icon = Engine::SpriteLibrary::AddPainted(kIconSprite, 128, 128, [](SDL_Surface* s) { PaintTiles(s, 3, 3); });
  art.image = Engine::SpriteLibrary::Find(kImageSprite);
  if (!art.image) art.image = Engine::SpriteLibrary::AddPainted(kImageSprite, 512, 256, [](SDL_Surface* s) { PaintTiles(s, 8, 4); });
  art.adChoices = KitArt::IconSprite(Icon::Play);
  return art;
}

void HouseAdPresenter::Open(const Services::HouseAd& ad, Services::AdFormat format) {
  Project::Game::HouseAdLanding::Open(ad.mode, format);
}

}  // namespace Scenes
