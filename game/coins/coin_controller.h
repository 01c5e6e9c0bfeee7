#pragma once
// CoinController: the coin balance shown in play ("Coin"), kept across scene loads.
//
// Minimal form until the coin wallet issue: only the development shortcut (P held sets 100 coins, in a
// --dev run); reading, spending and the change notice come with the wallet.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The coin balance (kept singleton).
class CoinController : public Singleton<CoinController> {
 public:
  static constexpr int kShortcutCoins = 100;  ///< what the P shortcut sets

  /// Survives scene loads; a later copy removes itself.
  void OnCreate() override;
  /// The development shortcut.
  void OnUpdate() override;
};

}  // namespace Project::Game
