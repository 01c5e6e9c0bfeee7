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
/// Registers the game's automation answers ("state", "shapes", "place", the advert commands).
void RegisterAutomation();
/// Makes the local ad network (settings from the data folder) fill that share of requests.
void SetAdFillRate(double rate);
/// Lets the development shortcuts work (a --dev run): Space adds points, P sets coins.
void SetDevelopmentShortcuts(bool on);
/// Plays the games of this run in the mode of that enumerator name ("TIMED"), a development and test
/// shortcut past the mode screen; an unknown name changes nothing and gives false, with the message naming
/// every mode.
bool SetStartMode(const std::string& name, std::string& problem);

/// Chooses the themes of this run for that day ("YYYY-MM-DD") in place of today, a development and test
/// option; a text that is not a date of the calendar changes nothing and gives false, with the message.
bool SetRunDate(const std::string& date, std::string& problem);

}  // namespace Scenes
