// The shipped templates as a damaged install may hold them: the shape catalogue (shapes.json) and the
// device-size table (device_sizes.json). Each reads as a catalogue (problems counted and logged) or a
// refusal that keeps the current table; whatever it accepts answers every lookup. The board templates
// (BoardTemplate.xml, TutorialTemplate*.xml) are read by the saved game's reader: see saved_game_fuzz.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/board/resolution_size_block.h"
#include "game/shapes/shape_catalogue.h"
#include "tests/fuzz/fuzz_game.h"

using Project::Game::ResolutionSizeBlock;
using Project::Game::ShapeCatalogue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::FuzzGame::Get();  // a runtime for the shapes' looks
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto catalogue = ShapeCatalogue::Parse(text, "fuzz")) {
    for (const auto& shape : catalogue->Templates()) (void)catalogue->Find(shape.ShapeID);
    (void)catalogue->Find(-1);
    (void)catalogue->shapeBlockList();
    (void)catalogue->shapeBlockList_Plus();
    // Missing score bands repeat the last one; more are kept (the draw keeps to the bands it knows).
    if (catalogue->listShapeList().size() < ShapeCatalogue::kBandCount) std::abort();
  }
  ResolutionSizeBlock sizes;
  if (sizes.LoadTable(text)) {
    for (const auto& row : sizes.resolutionSizes) (void)sizes.SizeFor(row.resolutionSize);
    (void)sizes.SizeFor({9, 16});
  }
  return 0;
}
