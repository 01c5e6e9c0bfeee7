#pragma once
// ShopSceneReference: points at the elements of the shop that the theme dresses; on its first frame it hands
// itself to the theme manager once. It owns nothing: the screen owns the elements.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The theme's view of the shop.
class ShopSceneReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> backGround;  ///< picture of the shop
  Engine::Ref<Engine::Text> freeCoinText;  ///< label of the shop
  Engine::Ref<Engine::Text> freeClaimText;  ///< label of the shop
  Engine::Ref<Engine::Text> dailyGift;  ///< label of the shop
  Engine::Ref<Engine::Text> internetCheck;  ///< label of the shop

  /// Asks the theme manager to dress the elements (AddShopTheme).
  void OnStart() override;
};

}  // namespace Project::Game
