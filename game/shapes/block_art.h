#pragma once
// BlockArt: paints the block looks of the tray shapes into the sprite library: a raised tile per tray
// slot colour (ruby, emerald, sapphire), the grey blocked look and the bright-rimmed broken look.
#include <array>

namespace Project::Game {

/// The painted block sprites.
class BlockArt {
 public:
  static constexpr const char* kRuby = "block_ruby";          ///< slot 0 look
  static constexpr const char* kEmerald = "block_emerald";    ///< slot 1 look
  static constexpr const char* kSapphire = "block_sapphire";  ///< slot 2 look
  static constexpr const char* kBlocked = "block_blocked";    ///< look of a shape that fits nowhere
  static constexpr const char* kBroken = "block_broken";      ///< look of a block on a line about to clear
  static constexpr int kSize = 96;                            ///< side of every block sprite in pixels

  /// Paints every block sprite that the library does not have yet (safe to call more than once).
  static void Register();
  /// The names of every block sprite.
  static std::array<const char*, 5> Names() { return {kRuby, kEmerald, kSapphire, kBlocked, kBroken}; }
};

}  // namespace Project::Game
