#pragma once
// FallingPiecePool: fills the effect pool with the falling pieces a cleared cell throws up (an image
// with a rigid body, inactive until a cell borrows it).
#include "engine/render/sprite.h"

namespace Engine {
class Object;
}

namespace Project::Game {

class PoolManager;

/// Builds the falling pieces of the effect pool.
class FallingPiecePool {
 public:
  static constexpr int kDefaultCount = 30;  ///< pieces in a pool: enough for three full lines at once

  /// Adds count inactive pieces "FallingPiece-<i>" under parent (which must lie inside a canvas) to the pool.
  static void Fill(PoolManager& pool, Engine::Object& parent, int count = kDefaultCount,
                   const Engine::Sprite* look = nullptr);
};

}  // namespace Project::Game
