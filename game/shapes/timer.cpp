#include "game/shapes/timer.h"

#include <algorithm>
#include <cmath>

#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/screens/game_play_ui.h"

namespace Project::Game {

void Timer::ElapseTimer() {
  timeRemaining -= kTickSeconds;  // in 32-bit floats: from 60 s the 600th tick leaves a tiny remainder
  SetTimeSlider(timeRemaining);
}

std::string Timer::SecondsText(float remaining) {
  // Rounded up, so the text reads 0 only as the time runs out; the ticks' float drift (56.00006 after
  // forty of them) is not a second more.
  constexpr float kDrift = 0.01f;
  return remaining <= kDrift ? "0" : std::to_string(static_cast<std::int64_t>(std::ceil(remaining - kDrift)));
}

void Timer::SetTimeSlider(float remaining) {
  if (Engine::Text* text = timeText.get()) {
    std::string shown = SecondsText(remaining);
    if (text->text != shown) text->text = std::move(shown);
  }
  if (remaining <= 0) {
    GamePlay* play = GamePlay::FindExisting();
    // A game lost already (a clock resumed over its game-over sequence) is not lost a second time.
    if (play && !play->TakesMoves()) {
      PauseTimer();
      return;
    }
    // The game is lost from this tick: no drop during the game-over sequence, nothing left to resume.
    if (play) play->OnGameLost();
    if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->TimedOut();
    // The game's bar pauses this clock at once, so the time-out is reported a single time.
    GamePlayUI::Checked().ShowRescue(GameOverReason::TIME_OVER);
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

void Timer::OnStart() {
  // The first tick is 0.1 s away: a restored time shows from the first frame.
  if (Engine::Text* text = timeText.get()) text->text = SecondsText(timeRemaining);
  ResumeTimer();
}

void Timer::OnEnable() {
  if (running) ResumeTimer();
}

}  // namespace Project::Game
