#include "game/shapes/timer.h"

#include <algorithm>

#include "game/board/game_play.h"
#include "game/screens/game_play_ui.h"

namespace Project::Game {

void Timer::ElapseTimer() {
  timeRemaining -= kTickSeconds;  // in 32-bit floats: from 60 s the 600th tick leaves a tiny remainder
  SetTimeSlider(timeRemaining);
}

void Timer::SetTimeSlider(float remaining) {
  if (remaining <= 0) {
    GamePlay* play = GamePlay::FindExisting();
    // A game lost already (a clock resumed over its game-over sequence) is not lost a second time.
    if (play && !play->TakesMoves()) {
      PauseTimer();
      return;
    }
    // The game is lost from this tick: no drop during the game-over sequence, nothing left to resume.
    if (play) play->OnGameLost();
    // The game's bar pauses this clock at once, so the time-out is reported a single time.
    GamePlayUI::Instance()->ShowRescue(GameOverReason::TIME_OVER);
    return;
  }
  if (Engine::Image* bar = imageProgress.get()) {
    bar->fillAmount = remaining / static_cast<float>(MaxTimeCounter);
    bar->color = remaining <= warningSeconds ? warningColor : normalColor;
  }
}

void Timer::AddSeconds(std::int32_t secondsToAdd) {
  timeRemaining = std::clamp(timeRemaining + static_cast<float>(secondsToAdd), 0.0f, static_cast<float>(MaxTimeCounter));
}

void Timer::PauseTimer() {
  running = false;
  if (IsRunning()) CancelInvoke(kTickName);
}

void Timer::ResumeTimer() {
  running = true;
  if (IsRunning()) return;
  // A hidden clock schedules nothing: it starts when it is shown.
  InvokeRepeating(kTickName, kTickSeconds, kTickSeconds, [this] { ElapseTimer(); });
}

bool Timer::IsRunning() const { return IsInvoking(kTickName); }

std::int32_t Timer::GetRemainingTime() const { return static_cast<std::int32_t>(timeRemaining); }

void Timer::SetTime(std::int32_t timeSeconds) { timeRemaining = static_cast<float>(timeSeconds); }

void Timer::OnStart() { ResumeTimer(); }

void Timer::OnEnable() {
  if (running) ResumeTimer();
}

}  // namespace Project::Game
