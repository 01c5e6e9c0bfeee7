#include "game/shapes/timer.h"

#include <algorithm>

namespace Project::Game {

void Timer::AddSeconds(std::int32_t secondsToAdd) {
  timeRemaining = std::clamp(timeRemaining + static_cast<float>(secondsToAdd), 0.0f, static_cast<float>(MaxTimeCounter));
}

void Timer::PauseTimer() { running = false; }

void Timer::ResumeTimer() { running = true; }

std::int32_t Timer::GetRemainingTime() const { return static_cast<std::int32_t>(timeRemaining); }

void Timer::SetTime(std::int32_t timeSeconds) { timeRemaining = static_cast<float>(timeSeconds); }

}  // namespace Project::Game
