#pragma once
// CellTemplate: the object template of a board cell (the generator's emptyBlockTemplate). The cell's root
// carries its background image, the Block and the hit box; its first child is the content image, then
// come the blockFilled image, the hidden bomb counter, the grey cover (radial fill, empty), the hidden
// reward button and the anchor of the tutorial finger.
#include "engine/core/math_types.h"
#include "engine/core/prefab.h"
#include "engine/render/sprite.h"

namespace Project::Game {

/// Builds the board cell template.
class CellTemplate {
 public:
  /// The sprites a cell template carries.
  struct Look {
    const Engine::Sprite* filledBlock = nullptr;  ///< plain filled look, back after the line preview
    const Engine::Sprite* brokenBlock = nullptr;  ///< look of a cell the dragged shape would clear
    const Engine::Sprite* cover = nullptr;        ///< the grey cover of the game-over sweep
    const Engine::Sprite* reward = nullptr;       ///< picture of the reward button
  };

  static constexpr const char* kName = "Block";                  ///< name of the template's root
  static constexpr Engine::Vec2 kCellSize{96, 96};               ///< the template's own size
  static constexpr Engine::Vec2 kContentSize{90, 90};            ///< content, cover and hit-area size

  /// The painted board and block sprites (painting them first when they are not registered yet).
  static Look DefaultLook();
  /// The cell template with these sprites.
  static Engine::Prefab Make(const Look& look);
  /// The cell template with the default look.
  static Engine::Prefab Make() { return Make(DefaultLook()); }
};

}  // namespace Project::Game
