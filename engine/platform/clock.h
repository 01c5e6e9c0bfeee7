#pragma once
// Wall-clock time for the game (seasonal themes, times shown to the player; not the gift countdowns,
// which run on unscaled time so that moving the clock gains nothing). Tests and the automation driver
// move it forward with an offset instead of waiting. Safe from any thread, so work done off the main
// thread can stamp its result before handing it to the MainThreadDispatcher.
#include <cstdint>
#include <ctime>

namespace Engine {

class Clock {
 public:
  /// Seconds since the Unix epoch: the system clock plus the current offset.
  static double Now();
  /// Now() rounded down to whole seconds.
  static std::int64_t NowUnixSeconds();
  /// Moves the clock forward (or back, for a negative value) by this many seconds.
  static void Advance(double seconds);
  /// Sets the offset added to the system clock, replacing any earlier one.
  static void SetOffset(double seconds);
  /// The offset currently added to the system clock.
  static double Offset();
  /// Removes the offset, so Now() is the system clock again.
  static void Reset();
  /// Now() in local calendar parts (std::tm: tm_year from 1900, tm_mon from 0, tm_wday 0 = Sunday).
  static std::tm LocalTime();
};

}  // namespace Engine
