/*
 * Turns the finish times of frames into a deadline: Start sets it, FrameDone moves it on, and
 * Remaining tells the loop how long it still has to wait.
 */
#include "engine/core/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

double FramePacer::PeriodOf(int refreshHz) {
  return 1.0 / (refreshHz > 0 ? refreshHz : kDefaultRefreshHz);
}

// The 60 Hz period goes in first because SetPeriod leaves period_ as it was when it rejects a
// zero, negative, NaN or infinite value.
FramePacer::FramePacer(double period) : period_(1.0 / kDefaultRefreshHz) { SetPeriod(period); }

void FramePacer::SetPeriod(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) period_ = seconds;
}

void FramePacer::Start(double now) { next_ = now; }

void FramePacer::FrameDone(double now) { next_ = std::max(next_ + period_, now); }

double FramePacer::Remaining(double now) const { return std::max(0.0, next_ - now); }

}  // namespace Engine
