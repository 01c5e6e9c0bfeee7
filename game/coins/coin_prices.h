#pragma once
// CoinPrices: every price and every grant of the two coin stores, in one table, so a spender and its
// test read the same figure.
#include <cstdint>

namespace Project::Game {

/// Prices and grants of the coin balance ("Coin") and the reward balance ("coinBalance").
struct CoinPrices {
  // Spent from (or tested against) the coin balance.
  static constexpr std::int32_t EraseShape = 10;          ///< erase a tray shape that fits nowhere
  static constexpr std::int32_t RotateNeeded = 20;        ///< switch the rotate prop on, or turn a shape
  static constexpr std::int32_t PlaceRotated = 20;        ///< place a shape that was turned
  static constexpr std::int32_t ShapeChange = 24;         ///< replace the tray with fitting shapes
  static constexpr std::int32_t CoinRescue = 100;         ///< the rescue of the PopupOver popup
  // Spent from the reward balance.
  static constexpr std::int32_t RewardRescue = 200;       ///< the rescue of the Rescue popup
  // Granted.
  static constexpr std::int32_t FourLines = 50;           ///< four or more lines in one move ("Coin")
  static constexpr std::int32_t GiftVideo = 50;           ///< the gift popup's rewarded video ("Coin")
  static constexpr std::int32_t ShopGift = 50;            ///< the shop's free coin gift ("Coin")
  static constexpr std::int32_t FinishedGame = 10;        ///< every finished game ("coinBalance")
};

}  // namespace Project::Game
