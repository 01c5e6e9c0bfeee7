#include "game/board/game_board_generator.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs_batch.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "game/board/board_art.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/foundation/extentions.h"
#include "game/screens/game_controller.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
// The template's own rectangle size, read from a copy built under an inactive holder so that no
// creation hook of the copy ever runs.
Engine::Vec2 TemplateSize(const Engine::Prefab& blockTemplate) {
  Engine::Object& holder = Engine::Runtime::Current()->ActiveScene().CreateObject("CellTemplateProbe");
  holder.SetActive(false);
  const Engine::Vec2 size = Engine::Instantiate(blockTemplate, &holder).sizeDelta;
  holder.Destroy();
  return size;
}

}  // namespace

void GameBoardGenerator::OnCreate() {
  listImageBG.clear();
  for (int picture = 1; picture <= BoardArt::kTileCount; ++picture)
    listImageBG.push_back(cellSpriteAtlas.GetSprite(BoardArt::TileName(picture)));
}

void GameBoardGenerator::OnStart() { listGenerateBlock.clear(); }

void GameBoardGenerator::TakeBoardSize() {
  if (!previousSessionData || previousSessionData->blockGridInfo.empty()) return;
  TotalRows = static_cast<std::int32_t>(previousSessionData->blockGridInfo.size());
  TotalColumns = static_cast<std::int32_t>(Extentions::Split(previousSessionData->blockGridInfo.front(), ',').size());
}

void GameBoardGenerator::GenerateBoard() {
  if (ResolutionSizeBlock* sizes = resolutionSizeBlock.get())
    emptyBlockTemplate = sizes->CheckDeviceSize(emptyBlockTemplate);
  else
    Engine::LogError("GameBoardGenerator: no device-size table; cells keep the template's sizes");
  listGenerateBlock.clear();
  previousSessionData = GameProgressManager::Checked().GetPreviousSessionData();
  TakeBoardSize();
  // Reading a saved game sets isPlayed from "Old-Player" (a game saved mid-tutorial resumes as an
  // ordinary one); without one a player who never finished the tutorial starts on its first board.
  GamePlay& play = GamePlay::Checked();
  if (!play.isPlayed) {
    GenerateTutorialBoard(kFirstTutorial);
    play.CreateTutorialBlock1();
    return;
  }
  // A saved game may bring another width: the grid must wrap after the board's own last column.
  if (Engine::Object* content = BoardContent.get())
    if (auto* grid = content->GetComponent<Engine::GridLayout>()) grid->constraintCount = TotalColumns;
  BuildCells(false);
  SetupPreviousSessionBoard();
}

void GameBoardGenerator::GenerateTutorialBoard(const std::string& path) {
  listGenerateBlock.clear();
  previousSessionData = GameProgressManager::Checked().GetTutorialSessionData(path);
  TakeBoardSize();
  // The tutorial places every cell itself; a grid layout left on would move them back every frame.
  if (Engine::Object* content = BoardContent.get())
    if (auto* grid = content->GetComponent<Engine::GridLayout>()) grid->SetEnabled(false);
  BuildCells(true);
  SetupPreviousSessionBoard();
}

void GameBoardGenerator::BuildCells(bool placeExplicitly) {
  const Engine::Vec2 size = TemplateSize(emptyBlockTemplate);
  blockHeight = static_cast<std::int32_t>(size.x);
  blockWidth = static_cast<std::int32_t>(size.y);
  startPosx = -((TotalColumns - 1) * (blockSpace + blockHeight) / 2);
  startPosy = (TotalRows - 1) * (blockSpace + blockWidth) / 2;
  auto& grid = GamePlay::Checked().blockGrid;
  for (std::int32_t r = 0; r < TotalRows; ++r) {
    std::vector<Engine::Ref<Block>> row;
    for (std::int32_t c = 0; c < TotalColumns; ++c) {
      Engine::Object* cell = GenerateNewBlock(r, c);
      Block* block = cell->GetComponent<Block>();
      if (!block) {
        Engine::LogError("GameBoardGenerator: the cell template has no Block; no board is built");
        return;
      }
      block->rowID = r;
      block->columnID = c;
      block->blockImage = cell->ChildCount() > 0 ? cell->Child(0)->GetComponent<Engine::Image>() : nullptr;
      if (placeExplicitly)
        cell->localPosition = {static_cast<float>(startPosx + c * (blockWidth + blockSpace)),
                               static_cast<float>(startPosy - r * (blockHeight + blockSpace)), 0};
      listGenerateBlock.push_back(block);
      row.push_back(block);
    }
    grid.insert(grid.end(), row.begin(), row.end());
  }
  if (Engine::Object* content = BoardContent.get())
    if (auto* layout = content->GetComponent<Engine::GridLayout>(); layout && layout->enabled()) layout->Layout();
}

Engine::Object* GameBoardGenerator::GenerateNewBlock(std::int32_t rowIndex, std::int32_t columnIndex) {
  Engine::Object& cell = Engine::Instantiate(emptyBlockTemplate, BoardContent.get());
  cell.sizeDelta = {static_cast<float>(blockWidth), static_cast<float>(blockHeight)};
  cell.localScale = {1, 1, 1};
  cell.SetName("Block-" + std::to_string(rowIndex) + "-" + std::to_string(columnIndex));
  ++cellIndex;
  return &cell;
}

Block* GameBoardGenerator::FindCell(std::int32_t row, std::int32_t column) const {
  for (const auto& ref : GamePlay::Checked().blockGrid)
    if (Block* b = ref.get(); b && b->rowID == row && b->columnID == column) return b;
  return nullptr;
}

void GameBoardGenerator::SetupPreviousSessionBoard() {
  // The restored score's writes (best score, rank) are one transaction. The stored game stays as it
  // is: it is the game until a move replaces it, so leaving again before any move resumes the same game.
  Engine::PrefsBatch batch;
  GameProgressManager& progress = GameProgressManager::Checked();
  progress.layingOut = true;
  if (previousSessionData) {
    const PreviousSessionData& data = *previousSessionData;
    for (std::size_t r = 0; r < data.blockGridInfo.size(); ++r) {
      const auto items = Extentions::Split(data.blockGridInfo[r], ',');
      for (std::size_t c = 0; c < items.size(); ++c) {
        const std::int32_t id = Extentions::TryParseInt(items[c], 0);
        if (id < 0) continue;
        if (Block* cell = FindCell(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)))
          cell->ConvertToFilledBlock(id);
      }
    }
    const GameMode mode = GameController::gameMode();
    if (mode == GameMode::BLAST || mode == GameMode::CHALLENGE)
      for (const PlacedBomb& bomb : data.placedBombInfo)
        if (Block* cell = FindCell(bomb.rowID, bomb.columnID)) cell->ConvertToBomb(bomb.bombCounter);
    ScoreManager::Checked().AddScore(data.score, false);
    GamePlay& play = GamePlay::Checked();
    play.MoveCount = data.movesCount;
    // The rescues already used stay used: leaving and reopening the game hands out no new ones.
    play.TotalRescueDone = std::max(0, data.totalRescueDone);
    play.TotalFreeRescueDone = std::max(0, data.totalFreeRescueDone);
    if (mode == GameMode::TIMED || mode == GameMode::CHALLENGE)
      if (Timer* clock = play.timeSlider.get()) clock->SetTime(data.remainingTime);
  }
  progress.layingOut = false;
  SetupImageForAllBlock();
}

void GameBoardGenerator::SetupImageForAllBlock() {
  const Engine::Sprite* plain = cellSpriteAtlas.GetSprite(BoardArt::kPlainTile);
  int missing = 0;
  for (std::size_t k = 0; k < listGenerateBlock.size(); ++k) {
    Block* block = listGenerateBlock[k].get();
    if (!block || !block->blockBackground) continue;
    const Engine::Sprite* picture = nullptr;
    if (k < listImageBG.size()) {
      // Pictures registered after this generator was created are picked up now.
      if (!listImageBG[k]) listImageBG[k] = cellSpriteAtlas.GetSprite(BoardArt::TileName(static_cast<int>(k) + 1));
      picture = listImageBG[k];
      missing += picture ? 0 : 1;
    }
    block->blockBackground->sprite = picture ? picture : plain;
  }
  if (missing > 0)
    Engine::LogError("GameBoardGenerator: " + std::to_string(missing) +
                     " board pictures are not registered; those cells show the plain cell look");
}

void GameBoardGenerator::DestroyAllBlock() {
  Engine::Object* content = BoardContent.get();
  if (!content) return;
  while (content->ChildCount() > 0) content->Child(content->ChildCount() - 1)->Destroy();
}

}  // namespace Project::Game
