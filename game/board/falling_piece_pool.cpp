/*
 * Stocks a PoolManager with inactive image-and-rigid-body objects, created under the given parent
 * and appended to poolList. Without a look, the pieces use the sapphire block sprite, registered
 * first.
 */
#include "game/board/falling_piece_pool.h"

#include <string>

#include "engine/core/object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "game/board/cell_template.h"
#include "game/foundation/pool_manager.h"
#include "game/shapes/block_art.h"

namespace Project::Game {

void FallingPiecePool::Fill(PoolManager& pool, Engine::Object& parent, int count, const Engine::Sprite* look) {
  if (!look) {
    BlockArt::Register();
    look = Engine::SpriteLibrary::Find(BlockArt::kSapphire);
  }
  // Read once before the loop, because poolList grows with each piece: a pool already holding 30
  // continues with FallingPiece-30, then FallingPiece-31.
  const std::size_t first = pool.poolList.size();
  for (int i = 0; i < count; ++i) {
    Engine::Object& piece = parent.AddChild("FallingPiece-" + std::to_string(first + static_cast<std::size_t>(i)));
    piece.SetActive(false);  // before the components, so that none of their hooks runs while it waits
    piece.sizeDelta = CellTemplate::kContentSize;
    auto& image = piece.AddComponent<Engine::Image>();
    image.sprite = look;
    image.raycastTarget = false;
    piece.AddComponent<Engine::Rigidbody2D>();
    pool.poolList.emplace_back(&piece);
  }
}

}  // namespace Project::Game
