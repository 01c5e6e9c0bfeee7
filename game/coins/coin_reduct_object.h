#pragma once
// CoinReductObject: one entry of the pool of floating price labels: shows a number, rises and hides.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// A floating price label.
class CoinReductObject : public Engine::Component {
 public:
  static constexpr float kRise = 0.5f;     ///< world units the label rises
  static constexpr float kSeconds = 1.0f;  ///< how long it rises before it hides

  Engine::Ref<Engine::Object> coinObject;  ///< the label object that rises
  Engine::Ref<Engine::Text> coinText;      ///< its text

  /// Shows coin as a plain integer ("-20" for a spend), rises 0.5 units in 1 s, then hides.
  void CoinAnimation(std::int32_t coin);
  /// True while the label is showing.
  bool IsShowing() const;
};

}  // namespace Project::Game
