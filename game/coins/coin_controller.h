#pragma once
// CoinController: the coin balance shown in play ("Coin"), kept across scene loads.
//
// Minimal form until the coin wallet issue: only the development shortcut (P held sets 100 coins, in a
// --dev run); reading, spending and the change notice come with the wallet.
#include <cstdint>

#include "game/foundation/singleton.h"

namespace Project::Game {

/// The coin balance (kept singleton).
class CoinController : public Singleton<CoinController> {
 public:
  static constexpr int kShortcutCoins = 100;  ///< what the P shortcut sets
  std::int32_t coin = 0;                      ///< the balance as last read

  /// Reads "Coin" (0 when never stored), keeps it in coin and returns it.
  std::int32_t GetCoin();

  /// Survives scene loads; a later copy removes itself.
  void OnCreate() override;
  /// The development shortcut.
  void OnUpdate() override;
};

}  // namespace Project::Game
