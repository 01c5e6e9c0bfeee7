#pragma once
// Timer: the clock of the TIMED and CHALLENGE modes, shown as a bar that empties as time passes. It
// ticks every 0.1 s of game time from the moment its object is first shown; cleared lines and a rescue
// add time, the saved game keeps whole seconds, and running out reports the time-out to the game's bar.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/palette.h"

namespace Project::Game {

/// The mode clock.
class Timer : public Engine::Component {
 public:
  static constexpr const char* kTickName = "ElapseTimer";  ///< name of the repeating tick
  static constexpr float kTickSeconds = 0.1f;              ///< game time between ticks, and lost per tick

  std::int32_t MaxTimeCounter = 60;           ///< full time in seconds; the ceiling when time is added
  float timeRemaining = 60;                   ///< seconds left
  Engine::Ref<Engine::Image> imageProgress;   ///< the progress bar (its fill amount)
  Engine::Ref<Engine::Text> timeText;         ///< the whole seconds left, rounded up (may be unset)
  float warningSeconds = 10;                  ///< at or below this many seconds the bar shows warningColor
  Engine::Color normalColor = Engine::Color::Hex(0x3d8bfd);   ///< the bar's colour with time to spare
  Engine::Color warningColor = Palette::kRuby;  ///< the bar's colour in the last seconds
  /// Resumed and not paused since (read only); the ticks run while this is set and the clock is shown.
  bool running = false;

  /// One tick: 0.1 s less, then the bar (or the time-out).
  void ElapseTimer();
  /// At or below 0 reports the time-out (TIME_OVER); otherwise shows timeRemaining / MaxTimeCounter.
  /// The seconds text follows either way.
  void SetTimeSlider(float timeRemaining);
  /// The text timeText shows for that many seconds left: whole seconds rounded up (a hundredth over a whole
  /// second counts as that second), "0" at the end.
  static std::string SecondsText(float timeRemaining);
  /// Adds seconds, keeping the time between 0 and MaxTimeCounter.
  void AddSeconds(std::int32_t secondsToAdd);
  /// Stops the ticks if they run.
  void PauseTimer();
  /// Starts the ticks if they do not run (the first comes 0.1 s later).
  void ResumeTimer();
  /// True while the ticks are scheduled (running, and the clock shown).
  bool IsRunning() const;
  /// Seconds left, truncated toward zero (what a saved game keeps).
  std::int32_t GetRemainingTime() const;
  /// Sets the time left; the bar follows at the next tick.
  void SetTime(std::int32_t timeSeconds);

  /// The clock's object is shown for the first time: the ticks start.
  void OnStart() override;
  /// Shown again after being hidden (the engine drops the ticks of a hidden clock): a running clock runs on.
  void OnEnable() override;
};

}  // namespace Project::Game
