#pragma once
// ApplicationStatus: watches connectivity, focus, pause and quit for the whole run. The first copy
// survives scene loads; later copies remove themselves. Connectivity is read at the start, on every
// focus gain and, while offline after a check, every 5 s; a lost connection is noticed only then.
// While the app has no focus or is paused, game time stands still (the clock of a timed game too), as
// a phone freezes an app that is not in front.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Connectivity, focus, pause and quit notices (kept across scenes).
class ApplicationStatus : public Singleton<ApplicationStatus> {
 public:
  /// Seconds between connectivity checks while offline.
  static constexpr float kRecheckSeconds = 5;
  /// The wait after an offline start: in effect no re-check until focus comes back.
  static constexpr float kOfflineStartWait = 9999999;
  /// The hold on game time while the app has no focus.
  static constexpr const char* kUnfocusedHold = "app unfocused";
  /// The hold on game time while the app is paused.
  static constexpr const char* kPausedHold = "app paused";


  bool focusCall = false;                   ///< when true, regaining focus runs focusCallback
  bool pauseCall = false;                   ///< not used
  bool internetApp = false;                 ///< the device was online at the last check
  float timeRecheckNet = 0;                 ///< seconds until the next check while offline
  Engine::Event<> focusCallback;            ///< run on regaining focus while focusCall is true
  std::function<void()> loseFocusCallback;  ///< not used
  std::function<void()> pauseCallback;      ///< run when the application is paused, if set
  std::function<void()> quitCallback;       ///< run when the application quits, if set

  /// Re-reads connectivity; offline, the next check comes 5 s later.
  void CheckInternet();

  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override;
  /// Reads connectivity once.
  void OnStart() override;
  /// While offline: counts down to the next check (in real time).
  void OnUpdate() override;
  /// Focus lost: game time stops. Focus gained: game time runs again, connectivity is re-checked and,
  /// while focusCall is true, focusCallback runs.
  void OnApplicationFocus(bool focus) override;
  /// Paused: game time stops and pauseCallback runs; resumed: game time runs again.
  void OnApplicationPause(bool paused) override;
  /// Quitting: runs quitCallback.
  void OnApplicationQuit() override;
};

}  // namespace Project::Game
