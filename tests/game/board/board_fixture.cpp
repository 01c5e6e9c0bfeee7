/*
 * Builds the scene by hand for each test and gives helpers to make saves and read results. The
 * constructor points process-wide state (current store, log, game mode) at this test, then creates
 * the objects and wires their fields; the destructor detaches the store.
 */
#include "tests/game/board/board_fixture.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/grid_layout.h"
#include "game/board/board_art.h"
#include "game/board/cell_template.h"
#include "game/screens/game_controller.h"

namespace Project::Game {

BoardFixture::BoardFixture() {
  store.Open(":memory:");
  Engine::Prefs::SetCurrent(&store);
  // The log outlives a test, so clearing it here makes LoggedLinesWith count only lines written
  // since this point.
  Engine::Log::Clear();
  GameController::gameMode() = GameMode::CLASSIC;
  BoardArt::Register();

  Engine::ConstructionScope scope(rt);  // fields are set before any creation hook, as in a loaded scene
  Engine::Object& playObject = rt.ActiveScene().CreateObject("GamePlay");
  play = &playObject.AddComponent<GamePlay>();
  play->SetEnabled(false);  // its start-up would build the board; the tests do that themselves
  play->isPlayed = true;

  Engine::Object& board = rt.ActiveScene().CreateObject("Board");
  content = &board.AddChild("BoardContent");
  // Ten cells with nine gaps of 6 between them leave (1014 - 54) / 10 = 96 per cell.
  content->sizeDelta = {1014, 1014};
  auto& grid = content->AddComponent<Engine::GridLayout>();
  grid.spacing = {6, 6};
  grid.constraintCount = 10;
  sizes = &board.AddComponent<ResolutionSizeBlock>();
  sizes->gridLayout = &grid;
  generator = &board.AddComponent<GameBoardGenerator>();
  generator->BoardContent = content;
  generator->emptyBlockTemplate = CellTemplate::Make();
  generator->cellSpriteAtlas = BoardArt::Atlas();
  generator->resolutionSizeBlock = sizes;
  progress = &board.AddComponent<GameProgressManager>();
}

// This body runs before the members are destroyed, so the global pointer is cleared while the
// store still exists.
BoardFixture::~BoardFixture() { Engine::Prefs::SetCurrent(nullptr); }

// Rows and extra go in verbatim, without escaping or a count check, so a test can also build
// malformed saves.
std::string BoardFixture::SavedGame(const std::vector<std::string>& rows, const std::string& mode,
                                    const std::string& extra) {
  std::string xml = "<SaveGame><ModeName>" + mode + "</ModeName><BlockData>";
  for (const std::string& row : rows) xml += "<Row>" + row + "</Row>";
  return xml + "</BlockData><ShapeInfo>-1,-1,-1</ShapeInfo><Score>40</Score><TotalRescueDone>1</TotalRescueDone>" +
         "<TotalFreeRescueDone>0</TotalFreeRescueDone><MovesCount>3</MovesCount>" + extra + "</SaveGame>";
}

std::string BoardFixture::BackgroundName(const Block& cell) {
  // A missing image and an image without a sprite both give an empty name.
  const Engine::Image* bg = cell.blockBackground.get();
  return bg && bg->sprite ? bg->sprite->name : "";
}

int BoardFixture::LoggedLinesWith(const std::string& text) {
  int n = 0;
  // A line counts once however often it holds the text.
  for (const std::string& line : Engine::Log::Lines()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace Project::Game
