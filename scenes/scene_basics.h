#pragma once
// SceneBasics: what every scene of the game starts with: the run-long managers (application status,
// where the player came from, the ad manager, the social SDK, the language texts), the outside
// services' start-up, the screen canvas with the night background, and the managers of a scene that
// opens screens (game controller, screen stack, input gate).
namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Project::Game {
class AdsPanel;
class StackManager;
}

namespace Scenes {

/// Shared scene set-up.
class SceneBasics {
 public:
  /// The managers kept across scenes (a later scene's copies remove themselves).
  static void KeptManagers(Engine::Scene& scene);
  /// The leaderboard clients, set from the settings: the profile manager, then the kept client (which a
  /// later scene's copy gives way to), so that a first run's name is stored before either registers.
  static void LeaderboardClients(Engine::Scene& scene);
  /// The "CloudServices" object: analytics counters and check, push messages, install attribution.
  static void CloudServices(Engine::Scene& scene);
  /// The ad manager, kept for the whole run, with its ad units from the settings.
  static void KeptAdManager(Engine::Scene& scene);
  /// The advert cover of a scene (above its screens, under the adverts), wired to panel.
  static void AdsCover(Engine::Scene& scene, Project::Game::AdsPanel& panel);
  /// The 1080 x 1920 "Canvas" with the background gradient (or none).
  static Engine::Object& Canvas(Engine::Scene& scene, bool background = true);
  /// The "Managers" object: game controller (parenting screens to canvas), screen stack and input gate.
  static Project::Game::StackManager& ScreenManagers(Engine::Scene& scene, Engine::Object& canvas);
};

}  // namespace Scenes
