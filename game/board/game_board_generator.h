#pragma once
// GameBoardGenerator: creates the board cells once per gameplay scene, at the configured size or at the
// size of a saved game or template, names and sizes them, registers them in GamePlay.blockGrid row by
// row, lays the saved game or template onto them and gives each its background picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "game/board/block.h"
#include "game/board/previous_session_data.h"
#include "game/board/resolution_size_block.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Builds the board (scene singleton with its own creation hook).
class GameBoardGenerator : public Singleton<GameBoardGenerator> {
 public:
  /// Template of the first tutorial board.
  static constexpr const char* kFirstTutorial = "TutorialTemplate1";
  /// Template of the second tutorial board.
  static constexpr const char* kSecondTutorial = "TutorialTemplate2";

  std::int32_t TotalRows = 10;                          ///< rows (a loaded game or template replaces it)
  std::int32_t TotalColumns = 10;                       ///< columns (likewise)
  std::int32_t blockSpace = 5;                          ///< gap between cells of the tutorial layout
  Engine::Ref<Engine::Object> BoardContent;             ///< parent of every cell; carries the grid layout
  Engine::Prefab emptyBlockTemplate;                    ///< template of a cell
  Engine::Ref<Engine::Object> blockPanel;               ///< unused
  std::int32_t startPosx = 0;                           ///< x of column 0 in the tutorial layout
  std::int32_t startPosy = 0;                           ///< y of row 0 in the tutorial layout
  std::int32_t blockWidth = 0;                          ///< the template's vertical size
  std::int32_t blockHeight = 0;                         ///< the template's horizontal size
  std::int32_t cellIndex = 0;                           ///< cells created; never read
  std::optional<PreviousSessionData> previousSessionData;  ///< the game or template the board came from
  std::vector<const Engine::Sprite*> listImageBG;       ///< the 100 background pictures, index 0 = picture 1
  std::vector<Engine::Ref<Block>> listGenerateBlock;    ///< cells created, in creation order
  Engine::SpriteAtlas cellSpriteAtlas;                  ///< where the background pictures come from
  Engine::Ref<ResolutionSizeBlock> resolutionSizeBlock; ///< device-size table
  const Engine::Sprite* blockImageBG = nullptr;         ///< unused

  /// Builds the board of a normal game (or, for a first-time player, the first tutorial board).
  void GenerateBoard();
  /// Builds a board from the template resource at path, each cell placed explicitly.
  void GenerateTutorialBoard(const std::string& path);
  /// Creates cell (rowIndex, columnIndex) under BoardContent, named "Block-<row>-<column>".
  Engine::Object* GenerateNewBlock(std::int32_t rowIndex, std::int32_t columnIndex);
  /// Lays the loaded game or template onto the new cells, gives the backgrounds, deletes the saved game.
  void SetupPreviousSessionBoard();
  /// Gives the k-th created cell background picture k + 1 (the plain cell look beyond the hundredth).
  void SetupImageForAllBlock();
  /// Destroys every child of BoardContent (the caller empties GamePlay.blockGrid).
  void DestroyAllBlock();

  /// Own creation hook: collects the background pictures (the base hook does not run).
  void OnCreate() override;
  /// Starts the list of created cells.
  void OnStart() override;

 private:
  void TakeBoardSize();
  void BuildCells(bool placeExplicitly);
  Block* FindCell(std::int32_t row, std::int32_t column) const;
};

}  // namespace Project::Game
