#pragma once
// RewardedVideoOffers: the game's offers of a rewarded video for coins. Each makes its button
// non-interactive and shows the video through the ad manager with the scene's advert cover; the
// callbacks say what the offer grants and how the focus reaction (an interstitial on coming back to the
// game) is kept off while the video is up.
#include <cstdint>

namespace Engine {
class Button;
}

namespace Project::Game {

class PopupCoin;
class ShopController;

/// The rewarded-video offers.
class RewardedVideoOffers {
 public:
  static constexpr std::int32_t kFreeCoins = 50;  ///< what a watched video of either offer grants

  /// The coin popup's free-coins button: 50 coins through the scene's popup; the gift countdowns
  /// restart after it.
  static void CoinPopupFreeCoins(Engine::Button* button);
  /// The same through popup (the scene's when null), whose claim can be pressed again when the video
  /// fails or closes before its reward.
  static void CoinPopupFreeCoins(Engine::Button* button, PopupCoin* popup);
  /// The shop's free-coin offer: 50 coins through the scene's popup; the main countdown restarts after it.
  static void ShopFreeCoins(Engine::Button* button);
  /// The same through popup (the scene's when null): the claim-coin buttons outside play.
  static void ShopFreeCoins(Engine::Button* button, PopupCoin* popup);
  /// The shop's own offer: shop.OnClaimCoinSuccess pays; the focus switch and the earn report wait on the
  /// shop's routines, so leaving the shop drops them (the coins are already the player's).
  static void ShopFreeCoins(Engine::Button* button, ShopController& shop);
};

}  // namespace Project::Game
