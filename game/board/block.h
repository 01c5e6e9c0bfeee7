#pragma once
// Block: one board cell. It knows its row and column, whether it is filled, which shape filled it and
// whether it holds a bomb, and owns the images that show this.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {
class Button;
class BoxCollider2D;
}  // namespace Engine

namespace Project::Game {

/// One cell of the board.
class Block : public Engine::Component {
 public:
  std::int32_t rowID = 0;                    ///< row, 0 = top
  std::int32_t columnID = 0;                 ///< column, 0 = leftmost
  bool isFilled = false;                     ///< occupied (placed block, bomb or drag preview)
  Engine::Ref<Engine::Image> blockImage;     ///< content image (the first child's image)
  std::int32_t blockID = -1;                 ///< id of the shape that filled the cell; -1 empty
  std::int32_t bombCounter = 0;              ///< moves left before the bomb goes off
  bool isBomb = false;                       ///< the cell holds a bomb
  std::vector<Engine::Ref<Engine::Object>> explosion;  ///< kept empty
  const Engine::Sprite* filledBlock = nullptr;         ///< plain filled look, back after the line preview
  const Engine::Sprite* brokenBlock = nullptr;         ///< look of a cell the dragged shape would clear
  Engine::Ref<Engine::Image> blockFilled;              ///< sized by the device-size table
  Engine::Ref<Engine::Image> blockBackground;          ///< one of the 100 board background pictures
  Engine::Ref<Engine::Image> overBlock;                ///< grey cover of the game-over sweep
  Engine::Ref<Engine::Text> bombCounterText;           ///< the bomb's counter, shown on the bomb only
  Engine::Ref<Engine::Object> fakeBlock;               ///< unused
  Engine::Ref<Engine::Object> anchorHand;              ///< where the tutorial finger points at the reward
  Engine::Ref<Engine::Button> rewardButton;            ///< gold-chest reward button
  Engine::Ref<Engine::BoxCollider2D> boxCollider2D;    ///< hit area for the drag probe

  /// Drag preview: the sprite at half alpha; fields unchanged.
  void SetHighlightImage(const Engine::Sprite* sprite);
  /// Ends the preview: no sprite, transparent; fields unchanged.
  void StopHighlighting();
  /// Fills the cell with a shape's block.
  void SetBlockImage(const Engine::Sprite* sprite, std::int32_t id);
  /// Fills the cell with the block look of catalogue entry id (saved games and templates).
  void ConvertToFilledBlock(std::int32_t id);
  /// Puts a bomb with a counter on the cell.
  void ConvertToBomb(std::int32_t counterValue);
  /// Sets the bomb counter.
  void SetCounter(std::int32_t counterValue);
  /// One move less for the bomb; reports the bomb when the counter reaches exactly 0.
  void DecreaseCounter();
  /// Takes the bomb away.
  void RemoveCounter();
  /// Empties the cell and plays the falling-piece effect.
  void ClearBlock();

 private:
  void ShowCounter();
  void HideRewardButton();
  void DropFallingPiece();
};

}  // namespace Project::Game
