#pragma once
// CoinController: the coin balance shown in play ("Coin"), kept across scene loads.
//
// Readers call GetCoin; spenders and the reward popup write "Coin" themselves. TrySpendCoin is the
// read-test-write that every spender of the coin balance shares, so a short balance changes nothing.
#include <cstdint>

#include "game/foundation/singleton.h"

namespace Project::Game {

/// The coin balance (kept singleton).
class CoinController : public Singleton<CoinController> {
 public:
  static constexpr int kShortcutCoins = 100;  ///< what the P shortcut sets

  std::int32_t coin = 0;  ///< the last value read

  /// Survives scene loads; a later copy removes itself.
  void OnCreate() override;
  /// The development shortcut: in a --dev run, P held sets "Coin" to 100.
  void OnUpdate() override;
  /// Reads "Coin" (0 when never stored), keeps it in coin and returns it.
  std::int32_t GetCoin();
  /// Takes price from "Coin" when the balance covers it; false (and nothing written) otherwise.
  bool TrySpendCoin(std::int32_t price);
};

}  // namespace Project::Game
