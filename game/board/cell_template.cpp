/*
 * Builds the object tree of one board cell and hands it out as a prefab. DefaultLook gets the
 * painted sprites registered and looks them up, Make stores them in the prefab's build function,
 * and BuildCell runs on a root object to add the images, hit box, counter and button. Along the
 * way it stores references to these parts in the Block, which is how game code reaches them later
 * without searching the children.
 */
#include "game/board/cell_template.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/block.h"
#include "game/board/board_art.h"
#include "game/coins/shake_chest.h"
#include "game/shapes/block_art.h"

namespace Project::Game {
namespace {
Engine::Image& AddImage(Engine::Object& o, const Engine::Sprite* sprite, Engine::Color color) {
  auto& image = o.AddComponent<Engine::Image>();
  image.sprite = sprite;
  image.color = color;
  image.raycastTarget = false;  // touches go through the cells to the play area
  return image;
}

void BuildCell(Engine::Object& root, const CellTemplate::Look& look) {
  root.sizeDelta = CellTemplate::kCellSize;
  Engine::Image& background = AddImage(root, nullptr, {1, 1, 1, 1});
  Block& block = root.AddComponent<Block>();
  auto& hit = root.AddComponent<Engine::BoxCollider2D>();
  hit.size = CellTemplate::kContentSize;

  Engine::Object& content = root.AddChild("BlockImage");  // must stay the first child
  // No sprite and zero alpha: an empty cell shows nothing here, so the background picture on the
  // root stays visible.
  block.blockImage = &AddImage(content, nullptr, {0, 0, 0, 0});

  Engine::Object& filled = root.AddChild("BlockFilled");
  filled.sizeDelta = CellTemplate::kContentSize;
  block.blockFilled = &AddImage(filled, nullptr, {1, 1, 1, 0});

  // Over the bomb picture, on the middle of its body; under the cover, which greys it out with the cell.
  Engine::Object& counter = root.AddChild("BombCounter");
  counter.sizeDelta = CellTemplate::kContentSize;
  // The drop is counted downwards while local y grows upwards, hence the minus sign: the counter
  // sits at (-4, -6) from the cell's centre.
  counter.localPosition = {BoardArt::kBombBodyShift, -BoardArt::kBombBodyDrop, 0};
  auto& counterText = counter.AddComponent<Engine::Text>();
  counterText.fontSize = 38;
  counterText.bold = true;
  counterText.wrap = false;
  counterText.color = {1, 1, 1, 1};
  block.bombCounterText = &counterText;
  counter.SetActive(false);

  Engine::Object& cover = root.AddChild("OverBlock");
  cover.sizeDelta = CellTemplate::kContentSize;
  Engine::Image& coverImage = AddImage(cover, look.cover, {1, 1, 1, 1});
  coverImage.fillMethod = Engine::FillMethod::Radial360;
  coverImage.fillOrigin = 2;  // sweeps from the top
  // The cover object stays active but draws nothing at 0, so a sweep only has to raise this amount
  // towards 1.
  coverImage.fillAmount = 0;
  block.overBlock = &coverImage;

  Engine::Object& reward = root.AddChild("RewardButton");
  reward.sizeDelta = CellTemplate::kContentSize * 0.9f;
  reward.SetActive(false);
  // AddImage switches touches off for every picture it makes; the reward picture needs them back,
  // or its button could not be pressed.
  AddImage(reward, look.reward, {1, 1, 1, 1}).raycastTarget = true;
  block.rewardButton = &reward.AddComponent<Engine::Button>();
  reward.AddComponent<ShakeChest>();  // pops up and rocks while shown

  block.anchorHand = &root.AddChild("AnchorHand");
  block.blockBackground = &background;
  block.boxCollider2D = &hit;
  block.filledBlock = look.filledBlock;
  block.brokenBlock = look.brokenBlock;
}
}  // namespace

CellTemplate::Look CellTemplate::DefaultLook() {
  // Both Register calls come before the lookups, since Find goes by name and can only return
  // sprites that have been added.
  BoardArt::Register();
  BlockArt::Register();
  Look look;
  look.filledBlock = Engine::SpriteLibrary::Find(BlockArt::kSapphire);
  look.brokenBlock = Engine::SpriteLibrary::Find(BlockArt::kBroken);
  look.cover = Engine::SpriteLibrary::Find(BoardArt::kCoverTile);
  look.reward = Engine::SpriteLibrary::Find(BoardArt::kRewardChest);
  return look;
}

Engine::Prefab CellTemplate::Make(const Look& look) {
  // The lambda keeps its own copy of look, so the caller's may go away. The copy holds plain
  // pointers, though, so the sprites must outlive the prefab and the cells built from it.
  return Engine::Prefab{kName, [look](Engine::Object& root) { BuildCell(root, look); }};
}

}  // namespace Project::Game
