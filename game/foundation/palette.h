#pragma once
// Palette: the game's named colours, for the game's own pictures and labels and for the screen kit, so a
// colour that means one thing (the gold of coins, best scores and rewards) is written in one place.
#include "engine/core/math_types.h"

namespace Project::Game {

/// The named colours.
struct Palette {
  static constexpr unsigned kGoldRgb = 0xf5c542;                             ///< the gold, for tables of 0xRRGGBB
  static constexpr Engine::Color kGold = Engine::Color::Hex(kGoldRgb);       ///< coins, best score, rewards, payable prices
  static constexpr Engine::Color kGoldShade = Engine::Color::Hex(0xd9a520);  ///< the shaded band of a gold piece
  static constexpr Engine::Color kGoldDark = Engine::Color::Hex(0xb8860b);   ///< the dark rim of a gold piece
  static constexpr Engine::Color kText = Engine::Color::Hex(0xf2f4ff);       ///< main text
  static constexpr Engine::Color kTextDim = Engine::Color::Hex(0xa9b0d6);    ///< secondary text
  static constexpr Engine::Color kAlert = Engine::Color::Hex(0xff6b7d);      ///< a text saying what cannot be had
  static constexpr Engine::Color kPanel = Engine::Color::Hex(0x2b3160);      ///< panels and strips
  static constexpr Engine::Color kEmerald = Engine::Color::Hex(0x34c77a);    ///< the main action; a prop switched on
  static constexpr Engine::Color kIndigo = Engine::Color::Hex(0x5560b0);     ///< the other actions; a prop at rest
  static constexpr Engine::Color kRuby = Engine::Color::Hex(0xe0445a);       ///< leaving, danger, the last seconds; the ruby block
};

}  // namespace Project::Game
