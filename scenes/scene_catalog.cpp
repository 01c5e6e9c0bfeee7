#include "scenes/scene_catalog.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace Scenes {

void RegisterAll(Engine::Runtime& rt) {
  // A scene with nothing in it: the frame loop alone, for engine checks.
  rt.scenes().Register("Empty", [](Engine::Scene&) {});
}

std::string FirstScene() { return "Empty"; }

void RegisterAutomation() {}

}  // namespace Scenes
