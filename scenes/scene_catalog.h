#pragma once
// Registers every scene and screen template of the game with the runtime.
#include <string>

namespace Engine {
class Runtime;
}

namespace Scenes {

/// Registers every scene and template; call once after the runtime and its systems exist.
void RegisterAll(Engine::Runtime& rt);
/// The scene a normal start opens.
std::string FirstScene();
/// Registers the game's automation answers ("state", "shapes").
void RegisterAutomation();

}  // namespace Scenes
