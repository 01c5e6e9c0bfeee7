#pragma once
// Frame time: game time (scaled), unscaled time and the frame count, kept by the runtime. Game time can
// also be held still by name (an app in the background, a full-screen advert): while any hold is on it
// runs at scale 0, and the scale the game set comes back when the last hold goes.
#include <cstdint>
#include <set>
#include <string>

namespace Engine {

/// Read-only view of the current frame's time (and the time scale, which the game sets).
class Time {
 public:
  /// Seconds of game time since start (scaled), at the start of this frame.
  static double time();
  /// Seconds of unscaled time since start, at the start of this frame.
  static double unscaledTime();
  /// Scaled duration of this frame.
  static float deltaTime();
  /// Unscaled duration of this frame.
  static float unscaledDeltaTime();
  /// Multiplier of game time the game set (0 pauses game time); a hold does not change it.
  static float timeScale();
  /// Sets the multiplier of game time (it applies once no hold is on).
  static void SetTimeScale(float scale);
  /// Puts on or takes off the hold of that name; game time stands still while any hold is on.
  static void SetHold(const std::string& name, bool on);
  /// True while the hold of that name is on.
  static bool held(const std::string& name);
  /// The scale game time runs at now: 0 while any hold is on, else timeScale().
  static float effectiveTimeScale();
  /// Number of frames run so far (the first frame is 1).
  static std::uint64_t frameCount();
  /// The fixed step that headless runs advance by.
  static constexpr double kFixedStep = 1.0 / 60.0;
};

/// The values behind Time, owned by the runtime.
struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  std::set<std::string> holds;  // names of the holds that stop game time
  std::uint64_t frameCount = 0;

  /// The scale game time runs at: 0 while held.
  double EffectiveScale() const { return holds.empty() ? timeScale : 0.0; }
};

}  // namespace Engine
