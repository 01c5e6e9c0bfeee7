#pragma once
// OpenButtonController: the buttons several screens share: shop, leaderboard, privacy policy and home.
#include "engine/core/component.h"

namespace Project::Game {

/// Shared buttons of the screens.
class OpenButtonController : public Engine::Component {
 public:
  /// Click sound; loads the shop, noting that it was opened from a game.
  void OnShopButtonClick();
  /// Notes a ranking button; click sound; opens the leaderboard popup.
  void OnLeaderboardButtonClick();
  /// Click sound; opens the privacy-policy page.
  void OnPrivacyPolicyClick();
  /// Click sound; closes the top popup and leaves the game for the menu.
  void OnHomeButtonPressed();
};

}  // namespace Project::Game
