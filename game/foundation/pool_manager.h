#pragma once
// PoolManager: the shared list of pre-made effect objects, kept inactive until a board cell borrows one.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The effect pool.
class PoolManager : public Singleton<PoolManager> {
 public:
  std::vector<Engine::Ref<Engine::Object>> poolList;  ///< pooled effect objects, inactive while free

  /// The first pooled object that exists and is inactive, searched from index 0; null when none is free.
  Engine::Object* FirstInactive() const;
};

}  // namespace Project::Game
