#include "scenes/game_play_screen.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/board_art.h"
#include "game/board/cell_template.h"
#include "game/board/falling_piece_pool.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/board/resolution_size_block.h"
#include "game/foundation/pool_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/tray_builder.h"
#include "scenes/scene_art.h"

namespace Scenes {
namespace {
using namespace Project::Game;

void BuildScoreBar(Engine::Object& screen) {
  Engine::Object& bar = screen.AddChild("TopBar");
  bar.sizeDelta = {1080, 300};
  bar.localPosition = {0, 760, 0};
  Engine::Object& score = bar.AddChild("ScoreText");
  score.sizeDelta = {800, 140};
  auto& text = score.AddComponent<Engine::Text>();
  text.text = "0";
  text.fontSize = 120;
  text.bold = true;
}

GameBoardGenerator& BuildBoard(Engine::Object& screen) {
  Engine::Object& board = screen.AddChild("Board");
  board.sizeDelta = {1040, 1040};
  board.localPosition = {0, GamePlayScreen::kBoardY, 0};
  auto& frame = board.AddComponent<Engine::Image>();
  frame.sprite = Engine::SpriteLibrary::Find(SceneArt::kBoardFrame);
  frame.raycastTarget = false;

  Engine::Object& content = board.AddChild("BoardContent");
  content.sizeDelta = {1004, 1004};
  auto& grid = content.AddComponent<Engine::GridLayout>();
  grid.cellSize = {95, 95};
  grid.spacing = {6, 6};
  grid.constraintCount = 10;

  auto& sizes = board.AddComponent<ResolutionSizeBlock>();
  sizes.gridLayout = &grid;
  board.AddComponent<GameProgressManager>();
  auto& generator = board.AddComponent<GameBoardGenerator>();
  generator.BoardContent = &content;
  generator.emptyBlockTemplate = CellTemplate::Make();
  generator.cellSpriteAtlas = BoardArt::Atlas();
  generator.resolutionSizeBlock = &sizes;
  return generator;
}

void BuildTray(Engine::Object& screen) {
  BlockShapeSpawner& spawner = TrayBuilder::Build(screen, ShapeCatalogue::Main());
  spawner.object().localPosition = {0, GamePlayScreen::kTrayY, 0};
}

void BuildEffects(Engine::Object& screen) {
  Engine::Object& effects = screen.AddChild("Effects");
  auto& pool = effects.AddComponent<PoolManager>();
  FallingPiecePool::Fill(pool, effects);
}
}  // namespace

Engine::Prefab GamePlayScreen::Template() {
  return {"GamePlay", [](Engine::Object& screen) {
            BuildScoreBar(screen);
            // The generator's first frame must come before the controller's, which builds the board.
            BuildBoard(screen);
            BuildTray(screen);
            BuildEffects(screen);
            auto& play = screen.AddComponent<GamePlay>();
            play.BombSprite = Engine::SpriteLibrary::Find(BoardArt::kCoverTile);
          }};
}

}  // namespace Scenes
