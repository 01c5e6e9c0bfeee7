#pragma once
// GamePlay: the gameplay controller of the board screen. It holds the board (blockGrid), starts a game
// on its first frame, and answers whether tray shapes still fit.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/board/block.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class ShapeInfo;
class ShapeTemplate;

/// Why a game was lost.
enum class GameOverReason : std::int32_t { OUT_OF_MOVES = 0, BOMB_COUNTER_ZERO = 1, TIME_OVER = 2 };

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
  /// False until the first-play tutorial is built: a first-time player then plays a normal game
  /// (isPlayed reads as true), so GenerateBoard's tutorial branch and the tutorial tray stay unused.
  bool tutorialAvailable = false;
  /// Reason of the current loss, empty while playing (minimal form: the gameplay screen takes it over).
  std::optional<GameOverReason> currentGameOverReson;

  /// Does the shape fit with its anchor on this cell.
  bool CheckShapeCanPlace(const Block* placingBlock, ShapeInfo* placingBlockShape) const;
  /// Does the shape fit anywhere; marks it usable when it does.
  bool CanFitBlocksPlaced(ShapeInfo* shapeInfo);
  /// The shapes of the list that fit somewhere (each once, in list order).
  std::vector<ShapeInfo*> CheckShapeCanNotPlace(const std::vector<ShapeInfo*>& respawnShapeList) const;
  /// Does any shape fit anywhere; marks the first one found usable.
  bool CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes);
  /// Does a catalogue template fit anywhere, with its stored offsets (changes nothing).
  bool CanTemplateFit(const ShapeTemplate& shape) const;
  /// No tray shape fits: the game is lost for lack of moves.
  void OnUnableToPlaceShape();
  /// A bomb counter reached 0.
  void OnBombCounterOver();
  /// First tutorial board set-up (the tutorial hooks in here).
  void CreateTutorialBlock1();
  /// Points the tutorial finger at a cell.
  void MovingFinger(Engine::Object* target);

  /// Start-up on the first frame: reads "Old-Player" and builds the board.
  void OnStart() override;
};

}  // namespace Project::Game
