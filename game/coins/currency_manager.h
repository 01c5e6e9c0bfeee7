#pragma once
// CurrencyManager: the reward balance ("coinBalance"). It receives the coin reward of every finished
// game and pays the Rescue popup; CoinBalance labels follow it through OnCoinBalanceUpdated.
#include <cstdint>

#include "engine/core/event.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The reward balance (scene singleton, created on demand).
class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  std::int32_t InitialCoinBalance = 100;  ///< the balance when "coinBalance" was never stored
  std::int32_t coinBalance = 0;           ///< the current reward balance

  /// Raised with the new balance after every change.
  static inline Engine::Event<std::int32_t> OnCoinBalanceUpdated;

  /// Registers and reads the stored balance.
  void OnCreate() override;
  /// The current reward balance.
  std::int32_t GetCoinBalance() const { return coinBalance; }
  /// Adds to the balance, stores it and raises the notice (a negative amount is refused).
  void AddCoinBalance(std::int32_t coinBalanceToIncrease);
  /// Takes the amount when the balance covers it (stores, notifies, true); else changes nothing (false).
  bool deductBalance(std::int32_t coinBalanceToDeduct);

 private:
  void Store();
};

}  // namespace Project::Game
