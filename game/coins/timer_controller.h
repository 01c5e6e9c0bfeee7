#pragma once
// TimerController: the gift countdowns, kept across scene loads. The main countdown (5 minutes) runs
// from the start of the app and after every gift; the extra countdown (2 minutes) after a gift was
// missed (a failed video, a declined popup, a chest cleared off the board). At most one runs at a time.
//
// Both measure the engine's unscaled time, never the device's wall clock: moving the clock forward
// gives nothing and moving it back takes nothing away. They run while the window is unfocused and under
// adverts (unscaled time does), but their end is only detected while the device is online.
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Engine {
class Object;
}

namespace Project::Game {

/// The gift countdowns (kept singleton).
class TimerController : public Singleton<TimerController> {
 public:
  static constexpr double kMainSeconds = 5 * 60;   ///< length of the main countdown
  static constexpr double kExtraSeconds = 2 * 60;  ///< length of the extra countdown

  double timeStartMain = 0;        ///< start of the main countdown (seconds of unscaled time)
  double timeToFinishMain = 0;     ///< end of the main countdown (start + 5 minutes)
  double timeStartExtra = 0;       ///< start of the extra countdown
  double timetoFinishExtra = 0;    ///< end of the extra countdown (start + 2 minutes)
  Engine::Ref<Engine::Text> timeText;  ///< where the main countdown is shown; may be empty
  bool stillCountDown = false;         ///< the main countdown is running
  Engine::Event<bool> endCountDown;    ///< true when the main countdown ends, false when it restarts
  bool stillCountDownExtra = false;    ///< the extra countdown is running
  Engine::Event<bool> endCountDownExtra;  ///< true when the extra countdown ends
  double timeCountDown = 0;       ///< last computed remainder of the main countdown, seconds
  double timeCountDownExtra = 0;  ///< last computed remainder of the extra countdown, seconds

  /// Survives scene loads (a later copy removes itself) and starts the main countdown.
  void OnCreate() override;
  /// Checks the countdowns, but only while the device is online.
  void OnUpdate() override;
  /// One check of both countdowns: raises the end of whichever has run out.
  void CountDownTime();
  /// Restarts the 5-minute main countdown (the extra one stops) and raises endCountDown (false).
  void ResetCountDown();
  /// Starts the 2-minute extra countdown (the main one stops); no event.
  void ResetCountDownExtra();
  /// When the main countdown is not running: shows "00:00" and raises endCountDown (true), so that a
  /// gift that became due meanwhile is offered.
  void CheckInvoke();
  /// Shows the main countdown in the text of textObject from now on.
  void SetTimeText(Engine::Object* textObject);
  /// "mm:ss" of a span of seconds (its minutes and seconds parts).
  static std::string CustomTimeSpanToString(double seconds);

  /// Seconds left of the main countdown, or a negative number when it is not running.
  double MainSecondsLeft() const;
  /// Seconds left of the extra countdown, or a negative number when it is not running.
  double ExtraSecondsLeft() const;

 private:
  static double Now();
  void ShowTime(const std::string& text);
};

}  // namespace Project::Game
