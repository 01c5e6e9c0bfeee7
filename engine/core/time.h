#pragma once
// Frame time: game time (scaled), unscaled time and the frame count, kept by the runtime.
#include <cstdint>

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
  /// Multiplier of game time (0 pauses game time).
  static float timeScale();
  /// Sets the multiplier of game time.
  static void SetTimeScale(float scale);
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
  std::uint64_t frameCount = 0;
};

}  // namespace Engine
