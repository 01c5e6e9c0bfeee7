#pragma once
// BlockMarks: the inner mark each block colour carries when the colour-blind marks are on, so no block
// needs its colour to be told apart: a dot, a cross, a ring, a bar or a diamond, painted by code in a
// dark ink over the middle of the tile.
#include <array>
#include <optional>
#include <string>

struct SDL_Surface;

namespace Project::Game {

/// The marks.
enum class BlockMark { Dot, Cross, Ring, Bar, Diamond };

/// The mark table and the painting of a mark.
class BlockMarks {
 public:
  /// One block picture and its mark.
  struct Entry {
    const char* sprite;  ///< the block picture's name (BlockArt)
    BlockMark mark;      ///< the mark it carries
  };
  /// Every block picture with its mark (no two share one).
  static const std::array<Entry, 5>& Table();
  /// The mark of a block picture, or nothing for a picture that is no block.
  static std::optional<BlockMark> For(const std::string& sprite);
  /// The mark's name ("dot", "cross", ...), for logs and tests.
  static const char* Name(BlockMark mark);
  /// Paints the mark over the middle of a block picture.
  static void Paint(SDL_Surface* surface, BlockMark mark);
};

}  // namespace Project::Game
