#pragma once
// Timer: the clock of the TIMED and CHALLENGE modes, shown as a bar that empties as time passes.
//
// Minimal form until the game set-up issue: it holds the time, takes added seconds and pauses and
// resumes; the ticking, the bar and the time-out come with the clock's own issue.
#include <cstdint>

#include "engine/core/component.h"

namespace Project::Game {

/// The mode clock.
class Timer : public Engine::Component {
 public:
  std::int32_t MaxTimeCounter = 60;  ///< full time in seconds; the ceiling when time is added
  float timeRemaining = 60;          ///< seconds left
  bool running = false;              ///< the ticks are scheduled

  /// Adds seconds, keeping the time between 0 and MaxTimeCounter.
  void AddSeconds(std::int32_t secondsToAdd);
  /// Stops the ticks.
  void PauseTimer();
  /// Starts the ticks.
  void ResumeTimer();
  /// Seconds left, truncated.
  std::int32_t GetRemainingTime() const;
  /// Sets the time left.
  void SetTime(std::int32_t timeSeconds);
};

}  // namespace Project::Game
