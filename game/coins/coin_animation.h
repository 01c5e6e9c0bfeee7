#pragma once
// CoinAnimation: the pool of floating price labels that a spend shows at the button that spent.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The floating price labels (scene singleton).
class CoinAnimation : public Singleton<CoinAnimation> {
 public:
  std::vector<Engine::Ref<Engine::Object>> coinTexts;  ///< the pool; each entry carries a CoinReductObject

  /// Floats coin at posTrans's world position with the first idle label; when all are busy, nothing.
  void ReduceCoinText(std::int32_t coin, const Engine::Object& posTrans);
};

}  // namespace Project::Game
