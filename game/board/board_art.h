#pragma once
// BoardArt: paints the board picture by code (deep blue night, empty cells with a faint inner edge and a
// gentle pattern that flows across the whole board) and registers it as 100 tiles named
// "background_game-play_1" .. "_100", row by row, plus one plain tile for cells beyond the hundredth,
// and the cell pictures drawn over the board: the grey cover, the reward chest and the bomb.
#include <string>

#include "engine/core/math_types.h"
#include "engine/render/sprite_atlas.h"

namespace Project::Game {

/// The board background pictures.
class BoardArt {
 public:
  static constexpr int kTileCount = 100;     ///< pictures in the board picture
  static constexpr int kTilesPerRow = 10;    ///< the picture is 10 x 10 tiles
  static constexpr int kTileSize = 96;       ///< side of one tile in pixels
  static constexpr const char* kTilePrefix = "background_game-play_";  ///< tile k is prefix + k (1-based)
  static constexpr const char* kPlainTile = "background_game-play_plain";  ///< plain cell look, no pattern
  static constexpr const char* kCoverTile = "board_cell_cover";   ///< grey cover of the game-over sweep
  static constexpr const char* kRewardChest = "board_cell_chest"; ///< gold chest on the reward button
  static constexpr const char* kBombTile = "board_cell_bomb";     ///< a bomb: dark round body, lit fuse
  /// Where the middle of the bomb's body sits, in pixels below and right of the tile's centre (its
  /// counter goes there; the fuse takes the upper right corner).
  static constexpr float kBombBodyDrop = 6.0f;
  static constexpr float kBombBodyShift = -4.0f;  ///< see kBombBodyDrop
  static constexpr Engine::Color kEmptyCell = Engine::Color::Hex(0x222851);  ///< colour of an empty cell

  /// Paints and registers every tile, the cover, the chest and the bomb; later calls find them and do nothing.
  static void Register();
  /// Name of picture k (1-based): "background_game-play_" + k.
  static std::string TileName(int picture);
  /// The atlas view the board generator looks the tiles up in.
  static Engine::SpriteAtlas Atlas();
};

}  // namespace Project::Game
