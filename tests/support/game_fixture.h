#pragma once
// The headless game: the game's runtime (GameRuntime: the configuration, the event system and physics,
// every scene registered), a private in-memory preference store, an analytics service of its own and a
// fixed seed. Tests load a scene and step frames; the game context is left clean for the next test.
#include <string>

#include "engine/core/engine_config.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "scenes/game_runtime.h"
#include "services/analytics/local_analytics.h"
#include "tests/support/tutorials_start.h"

namespace TestSupport {

/// The game's engine configuration with the source tree's data folder.
Engine::EngineConfig TestConfig();

class GameFixture {
 public:
  /// The store starts with every tutorial and help seen unless tutorials is Fresh.
  explicit GameFixture(unsigned long long seed = 1, Tutorials tutorials = Tutorials::Seen);
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  /// Loads a scene now and returns whether it exists.
  bool Load(const std::string& scene);
  /// Runs frames of the fixed step.
  void Seconds(double s) { rt.StepFrames(static_cast<int>(s * 60 + 0.5)); }
  /// Taps the centre of an object as a finger would: press, a frame, release, a frame.
  void Tap(const Engine::Object& o);
  /// Taps the object at path; false when there is none.
  bool Tap(const std::string& path);

  Engine::Prefs prefs;
  /// The analytics stand-in, available, writing no file; its events are read with TakeSent.
  Services::LocalAnalytics analytics{Services::AnalyticsSettings{}, ""};

 private:
  /// Seeds the random source and installs the store and the analytics, before the runtime is built.
  bool Install(unsigned long long seed, Tutorials tutorials);
  bool installed_;
  Scenes::GameRuntime game_;

 public:
  Engine::Runtime& rt;
};

}  // namespace TestSupport
