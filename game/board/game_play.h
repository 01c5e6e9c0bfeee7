#pragma once
// GamePlay: the gameplay controller of the board screen. It holds the board (blockGrid), starts a game
// on its first frame, takes the pointer over the play area (lifting, dragging with its preview, placing
// or returning a tray shape), checks the board after each placement (clearing full lines and scoring the
// move), answers whether tray shapes still fit, and runs the game-over sequence.
//
// The code is split by concern: game_play.cpp (the fit tests), game_play_setup.cpp (the start-up of a
// game, the focus and advert hooks and the gold-chest cell), game_play_drag.cpp (the pointer, the preview
// and placing), game_play_lines.cpp (the board check, clearing and the scoring table) and
// game_play_game_over.cpp (the lost game and its sweep).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/math_types.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/board/block.h"
#include "game/board/drop_target.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class ShapeInfo;
class ShapeTemplate;
class Timer;

/// Why a game was lost.
enum class GameOverReason : std::int32_t { OUT_OF_MOVES = 0, BOMB_COUNTER_ZERO = 1, TIME_OVER = 2 };

/// The gameplay controller (one per gameplay scene).
class GamePlay : public Singleton<GamePlay> {
 public:
  /// A row or a column of cells in board order.
  using Line = std::vector<Block*>;
  /// What the last scored move earned (read by the game's state summary and the driver).
  struct MoveResult {
    std::int32_t points = 0;  ///< points handed to the score
    std::int32_t lines = 0;   ///< rows and columns cleared
    std::uint64_t moves = 0;  ///< moves scored so far in this game
  };

  std::vector<Engine::Ref<Block>> blockGrid;           ///< the board, row by row from the top
  Engine::Ref<ShapeInfo> currentShape;                 ///< the shape being held, or empty
  Engine::Ref<Engine::Object> hittingBlock;            ///< the cell the shown preview puts the held anchor on
  std::vector<Engine::Ref<Block>> highlightingBlocks;  ///< cells under the drag preview; then the placed cells
  std::shared_ptr<Engine::AudioClip> blockPlaceSound;      ///< a shape is placed
  std::shared_ptr<Engine::AudioClip> touchShape;           ///< a shape is lifted
  std::shared_ptr<Engine::AudioClip> blockNotPlacedSound;  ///< a shape goes back to the tray
  std::shared_ptr<Engine::AudioClip> lineClear1;           ///< one line cleared
  std::shared_ptr<Engine::AudioClip> lineClear2;           ///< two lines cleared
  std::shared_ptr<Engine::AudioClip> lineClear3;           ///< three lines cleared
  std::shared_ptr<Engine::AudioClip> lineClear4;           ///< four or more lines cleared
  std::shared_ptr<Engine::AudioClip> GoldChestCountDownSound;  ///< a reward button is shown on the board
  Engine::Ref<Timer> timeSlider;                       ///< the mode clock
  bool isPlayed = false;                               ///< the first tutorial is finished
  bool holdingHand = false;                            ///< a rotate-mode shape is pressed, the hold timer runs
  float hold_Duration = 0;                             ///< seconds the press has been held
  std::vector<Engine::Ref<Block>> _tempBrokeBlock;     ///< cells shown broken during a drag
  Engine::Vec2 pressPos{};                             ///< press position; the finger on each drag step
  std::vector<Engine::Ref<Block>> filledBlock;         ///< reward-button candidates
  std::vector<Engine::Ref<Block>> cloneGrid;           ///< cells covered by the game-over sweep
  const Engine::Sprite* BombSprite = nullptr;          ///< look of a bomb cell
  std::int32_t stepTutorial = 0;                       ///< tutorial step; 2 once finished
  /// Most paid rescues (coins or reward balance) in one game; -1: no limit. Two: a rescue costs 100 or
  /// 200 coins, and a third would make a lost game a matter of coins rather than play.
  std::int32_t MaxAllowedRescuePerGame = 2;
  /// Most free rescues (the game-over screen's continue, later behind a video) in one game; -1: no limit.
  /// One: a second chance per game, as the continue button promises.
  std::int32_t MaxAllowedVideoWatchRescue = 1;
  std::int32_t TotalFreeRescueDone = 0;                ///< free rescues used in this game
  std::int32_t TotalRescueDone = 0;                    ///< paid rescues used in this game
  std::vector<Engine::Ref<Block>> destroyBlock;        ///< cells chosen by the cross rescue
  std::int32_t MoveCount = 0;                           ///< moves of this game, saved with it
  std::int32_t count = 0;                              ///< step of the game-over sweep
  Engine::Ref<Block> block5_5;                         ///< where the finger points on the first tutorial board
  Engine::Ref<Block> block4_5;                         ///< where the finger points on the second tutorial board
  std::vector<Engine::Ref<Block>> _step1BlockGrids;    ///< target cells of the first tutorial board
  std::vector<Engine::Ref<Block>> _step2BlockGrids;    ///< target cells of the second tutorial board
  std::vector<std::vector<Engine::Ref<Block>>> _tutoBlockStep;  ///< the current board's targets as its only entry
  Engine::Prefab tutorialTargetMark;                   ///< the mark shown on each target cell (set by the screen)
  /// The board is lost: set by the first loss notice, so repeated notices for one board start nothing.
  /// A rescue clears it.
  bool lostBoard = false;
  /// The game-over sequence has started for the lost board; a rescue clears it.
  bool gameOverRunning = false;
  MoveResult lastMove;                                 ///< the last scored move

  // ---- Pointer, preview and placing ----
  /// Takes pointer notices for the play area.
  bool HandlesPointer() const override { return true; }
  /// Press: picks up the tray shape under the pointer (or starts the hold timer of a rotate-mode shape).
  void OnPointerDown(Engine::PointerEventData& data) override;
  /// Drag start: lifts a rotate-mode shape, or moves the held shape to the finger.
  void OnBeginDrag(Engine::PointerEventData& data) override;
  /// Drag step: the shape follows the finger, drawn 1.5 cells above it at the board's cell size.
  void OnDrag(Engine::PointerEventData& data) override;
  /// Release: places the held shape where the release point lands it, or sends it back.
  void OnPointerUp(Engine::PointerEventData& data) override;
  /// The hold timer of a rotate-mode shape; the landing of a lifted shape, decided again every frame.
  void OnUpdate() override;
  /// Lifts currentShape: it takes the board's cell size and flies above the finger.
  void ShapeUp();
  /// The fit test under the finger: fills highlightingBlocks and shows the preview when it fits.
  bool CanPlaceShape(Engine::Object* hitCell);
  /// The first-play tutorial's fit test: the shape lands only on the current target cells.
  bool CanPlaceShapeTutorial(Engine::Object* hitCell);
  /// Shows the preview on highlightingBlocks (half opacity, counted as filled) and the line preview.
  void SetHighLightImage();
  /// Removes the preview.
  void StopHighlighting();
  /// Removes the broken look from the board.
  void ResetBlockGrid();
  /// Gives the held shape's blocks their lifted look again.
  void ResetCurrentShape();
  /// The line preview: rows and columns the preview completes look broken, on the board and the shape.
  void ChangeBlockWhenFillFull();
  /// Gives the held shape's blocks over the full lines the broken look.
  void CheckCurrentShape(const std::vector<Line>& rows, const std::vector<Line>& columns);
  /// Gives every cell of the lines the broken look.
  void ChangeBlockWithCondition(const std::vector<Line>& lines);
  /// The whole row when every cell is filled, else nothing.
  std::optional<Line> GetEntireRow(std::int32_t rowID) const;
  /// The whole column when every cell is filled, else nothing.
  std::optional<Line> GetEntireColumn(std::int32_t columnID) const;
  /// Places the held shape on highlightingBlocks; the board check follows at the end of the frame.
  void SetImageToPlacingBlocks();
  /// Sends the held shape back to its slot.
  void ReturnShapeNormal();

  // ---- Board check, clearing and scoring ----
  /// The board check after a placement: clears the full lines through the placed cells, or scores them.
  void CheckBoardStatus();
  /// Clears the lines; 0.5 s later scores the move and refills the tray.
  void BreakAllCompletedLines(const std::vector<Line>& breakingRows, const std::vector<Line>& breakingColumns,
                              std::int32_t placingShapeBlockCount);
  /// Clears every cell of one line.
  void BreakThisLine(const Line& line);
  /// Scores one move by its lines: sound, coins, points, title, extra sound.
  void CheckAddScore(std::int32_t TotalBreakingLines, std::int32_t placingShapeBlockCount);
  /// A routine that waits time seconds of game time and then runs action (if any).
  static Engine::Routine DelayFunction(float time, std::function<void()> action);
  /// The targets of the second tutorial board, once it is built.
  void CreateTutorialBlock2();
  /// The tutorial's step after a clear: the second board 2 s later, or the ordinary game.
  void AdvanceTutorial();
  /// Replaces the first tutorial board by the second one and its tray.
  void ShowSecondTutorialBoard();
  /// The game after the tutorial is the player's first ordinary one: its record starts once the last
  /// tutorial clear has scored, with a pool drawn from the record's stream.
  void BeginGameAfterTutorial();
  /// The current tutorial board's target cells as (row, column), empty once the tutorial is over.
  std::vector<std::pair<std::int32_t, std::int32_t>> TutorialTargets() const;

  // ---- Fit tests ----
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
  /// The cell at (row, column), or null off the board.
  Block* CellAt(std::int64_t row, std::int64_t column) const;

  // ---- The lost game ----
  /// No tray shape fits: the game is lost for lack of moves (once per lost board).
  void OnUnableToPlaceShape();
  /// A bomb counter reached 0.
  void OnBombCounterOver();
  /// The game-over sequence: sound, the lost-game marks, the sweep, the advert, then the screen.
  void OnGameOver();
  /// False from the moment the game is lost (out of moves, a bomb, the clock) until a rescue: a lost
  /// game takes no move and is not saved.
  bool TakesMoves() const;
  /// The board is lost, however: its saved game goes, a held shape goes back, the tray and props stop.
  void OnGameLost();
  /// Appends every filled cell, in board order, to cloneGrid.
  void CloneListGrid();
  /// One step of the sweep: covers the anti-diagonal count and schedules the next; the callback at 19.
  void ChangeColorCloneGrid(float amount, std::function<void()> callback);
  /// Waits 0.1 s, then the next step of the sweep.
  Engine::Routine DelayChangeColor(float amount, std::function<void()> callback);
  /// Opens the "GameOver" screen 1 s later and counts the finished game.
  Engine::Routine DelayGameOverUI();

  // ---- Rescue ----
  /// The game-over screen's continue: clears three adjacent columns and rows, scored as six lines.
  void InstantRescue();
  /// The same with the first column a and the first row b (each 0 .. size - 4).
  void InstantRescueAt(std::int32_t a, std::int32_t b);
  /// The coin rescue: sweeps the grey cover away, then clears the two middle rows and columns.
  void GameOverRescue();
  /// Second half of the coin rescue, when the reverse sweep ends.
  void DestroyBlockRescue();
  /// Every cell of a row, filled or not, in board order.
  Line GetEntireRowForRescue(std::int32_t rowID) const;
  /// Every cell of a column, filled or not, in board order.
  Line GetEntireColumnForRescue(std::int32_t columnID) const;
  /// A free rescue is left in this game.
  bool isFreeRescueAvailable() const;
  /// A paid rescue is left in this game.
  bool isPaidRescueAvailable() const;
  /// The game is lost and can still be rescued, whatever ended it (no moves, a bomb, the clock).
  bool isGameLost() const;
  /// Counts the rescue (free or paid) and closes the rescue popup.
  void OnRescueDone(bool isFreeRescue);
  /// Closes the rescue popup and runs the game over (once per lost board).
  void OnRescueDiscarded();
  /// Removes the top window of the screen stack.
  void CloseRescuePopup();
  /// Play goes on after a rescue: the lost-board marks are cleared, the tray and props answer again.
  void ResumeAfterRescue();

  /// The targets of the first tutorial board, right after it is built.
  void CreateTutorialBlock1();
  /// Sends the spawner's finger from where it is to target over 1.5 s, again and again.
  void MovingFinger(Engine::Object* target);

  // ---- Start-up ----
  /// Start-up on the first frame: the chest countdown, the board, the focus and advert hooks, the
  /// clock of the clock modes, then the help and the level-start report.
  void OnStart() override;
  /// Reads "Old-Player" into isPlayed and builds the board (saved game, template or tutorial board).
  void CreateBoardGame();
  /// Advert, focus and first-start set-up.
  void SetUpStart();
  /// Stops listening to the chest countdowns.
  void OnDisable() override;
  /// Takes this game's focus handler off: it goes with its game.
  void OnDestroy() override;
  /// Offers the mode's help once, then the basic help (while the tutorial runs, at its end instead).
  void CheckForHelp();
  /// The basic-help overlay, until it has been closed once.
  void ShowBasicHelp();
  /// A mode help screen was closed: the clock runs again in TIMED, then the basic help.
  void OnHelpPopupClosed();

  // ---- The gold-chest reward cell ----
  /// A chest countdown ended (true) or restarted (false); with true the chest placement starts.
  void CheckButtonReward(bool countDown);
  /// The chest placement routine.
  Engine::Routine WaitForNonPickup();
  /// Gathers the cells that may carry the chest.
  void RecheckFilledBlock();
  /// Hides every chest on the board and detaches its click handler.
  void ResetGridRewardButton();
  /// The cell that shows the chest, or null.
  Block* ChestCell() const;

 private:
  class PreviewLift;
  bool FitsByCells(ShapeInfo* shape) const;
  // The full lines among these rows and columns, in the order given, each as its cells in board order.
  void FullLinesThrough(const std::vector<std::int32_t>& rowIds, const std::vector<std::int32_t>& columnIds,
                        std::vector<Line>& rows, std::vector<Line>& columns) const;
  void MoveShapeTo(Engine::Vec3 world, float seconds);
  void FollowFinger(Engine::Vec2 screen, float seconds);
  void UpdateLanding();
  bool FingerOverTray() const;
  void RecordMove(std::int32_t points, std::int32_t lines);
  Engine::Routine CheckAtEndOfFrame();

  bool previewShown_ = false;  // highlightingBlocks are preview cells (not placed ones)
  bool lifted_ = false;        // the held shape is lifted and follows the finger
  std::optional<DropTarget> target_;  // the lifted shape's geometry over the board (see ShapeUp)
  Engine::Rect restRect_{};    // the held shape's resting picture in the tray, at the press
  bool leftRest_ = false;      // the finger has left that picture since the press
  Engine::Vec2 finger_{};      // the finger's last position (screen form)
  Engine::Event<bool>::Token countDownToken_ = 0;       // CheckButtonReward on endCountDown
  Engine::Event<bool>::Token countDownExtraToken_ = 0;  // CheckButtonReward on endCountDownExtra
  Engine::Event<>::Token focusToken_ = 0;               // this game's advert on coming back to the app
  Engine::RoutineId chestPlacement_ = 0;                // the chest placement under way, or 0
};

}  // namespace Project::Game
