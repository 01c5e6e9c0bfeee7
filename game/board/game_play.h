#pragma once
// GamePlay: the gameplay controller of the board screen. It holds the board (blockGrid), starts a game
// on its first frame, and answers whether tray shapes still fit.
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/board/block.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class ShapeInfo;

/// The gameplay controller (one per gameplay scene).
class GamePlay : public Singleton<GamePlay> {
 public:
  std::vector<Engine::Ref<Block>> blockGrid;           ///< the board, row by row from the top
  std::vector<Engine::Ref<Block>> highlightingBlocks;  ///< cells under the drag preview
  std::vector<Engine::Ref<Block>> _tempBrokeBlock;     ///< cells shown broken during a drag
  std::vector<Engine::Ref<Block>> filledBlock;         ///< reward-button candidates
  std::vector<Engine::Ref<Block>> cloneGrid;           ///< cells covered by the game-over sweep
  const Engine::Sprite* BombSprite = nullptr;          ///< look of a bomb cell
  bool isPlayed = false;                               ///< the first tutorial is finished
  std::int32_t stepTutorial = 0;                       ///< tutorial step; 2 once finished
  std::int32_t MaxAllowedRescuePerGame = -1;           ///< -1: no limit
  std::int32_t TotalRescueDone = 0;                    ///< rescues used in this game
  std::int32_t count = 0;                              ///< step of the game-over sweep
  Engine::Ref<Block> block5_5;                         ///< tutorial target cell
  Engine::Ref<Block> block4_5;                         ///< tutorial target cell

  /// Does the shape fit with its anchor on this cell.
  bool CheckShapeCanPlace(const Block* placingBlock, ShapeInfo* placingBlockShape) const;
  /// Does the shape fit anywhere; marks it usable when it does.
  bool CanFitBlocksPlaced(ShapeInfo* shapeInfo);
  /// The shapes of the list that fit somewhere (each once, in list order).
  std::vector<ShapeInfo*> CheckShapeCanNotPlace(const std::vector<ShapeInfo*>& respawnShapeList) const;
  /// Does any shape fit anywhere; marks the first one found usable.
  bool CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes);
  /// No tray shape fits: the game is lost for lack of moves.
  void OnUnableToPlaceShape();
  /// A bomb counter reached 0.
  void OnBombCounterOver();
  /// First tutorial board set-up (the tutorial hooks in here).
  void CreateTutorialBlock1();
  /// Points the tutorial finger at a cell.
  void MovingFinger(Engine::Object* target);

  void OnStart() override;
};

}  // namespace Project::Game
