#pragma once
// GameRuntime: the engine as every program of the game starts it (the game itself, the test fixture, the
// benchmarks): the game's configuration with its shipped data (Resources reads from there), pointer
// events and 2D physics installed, and every scene and screen template registered; no scene loaded yet.
// When the runtime is gone the run's game context is left as a fresh run finds it.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

class PopupOver;

namespace Project::Game {
class AdManager;
class ApplicationStatus;
class ChangeThemeManager;
class CoinController;
class DataTutorialController;
class GetFromDatabase;
class LocalizationManager;
class SocialSdkInit;
class TimerController;
class TutorialFingerController;
class UserCurrentScene;
}  // namespace Project::Game

namespace Scenes {

/// A list of manager types, asked whether it holds one.
template <class... Managers>
struct ManagerList {
  template <class T>
  static constexpr bool Has = (std::is_same_v<T, Managers> || ...);
};

/// The game's runtime, built in one place.
class GameRuntime {
 public:
  /// Builds the runtime on the shipped data in dataDir; the preference store and the analytics service
  /// in use should already be installed (they outlive it).
  explicit GameRuntime(const std::string& dataDir);
  ~GameRuntime();
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;

  /// The engine runtime.
  Engine::Runtime& runtime() { return *runtime_; }

  /// Every manager kept across scene loads. The scenes that need one place it with PlaceKept; the first
  /// scene of a run to place it keeps it, and a later scene's copy gives way at once. (The coin rescue
  /// popup is made by its template when first shown.)
  using KeptManagers =
      ManagerList<Project::Game::ApplicationStatus, Project::Game::UserCurrentScene, Project::Game::AdManager,
                  Project::Game::SocialSdkInit, Project::Game::GetFromDatabase, Project::Game::TimerController,
                  Project::Game::DataTutorialController, Project::Game::TutorialFingerController,
                  Project::Game::CoinController, Project::Game::LocalizationManager,
                  Project::Game::ChangeThemeManager, PopupOver>;

  /// Places a kept manager on an object of its own name in scene.
  template <class T>
  static T& PlaceKept(Engine::Scene& scene) {
    static_assert(KeptManagers::Has<T>, "a manager kept across scenes belongs in GameRuntime::KeptManagers");
    return scene.CreateObject(std::string(T::Name())).template AddComponent<T>();
  }

 private:
  std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Scenes
