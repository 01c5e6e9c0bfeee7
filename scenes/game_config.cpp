/*
 * Fills in the engine settings this game chooses and leaves the others at their defaults.
 */
#include "scenes/game_config.h"

namespace Scenes {

Engine::EngineConfig GameConfig(std::string dataDir) {
  Engine::EngineConfig c;
  c.windowTitle = "Block Puzzle";
  c.applicationName = "blockpuzzle";
  c.dataDir = std::move(dataDir);
  c.canvasWidth = 1080;
  c.canvasHeight = 1920;
  c.cameraWorldHeight = 10;  // one world unit is 192 canvas units
  // Absolute paths: the DejaVu fonts must be installed at this place.
  c.regularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  c.boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  return c;
}

}  // namespace Scenes
