#include "engine/platform/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {
// Atomic so that any thread may read the time, as the header promises.
std::atomic<double>& OffsetSeconds() {
  static std::atomic<double> offset{0.0};
  return offset;
}

double SystemSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

double Clock::Now() { return SystemSeconds() + OffsetSeconds().load(); }

std::int64_t Clock::NowUnixSeconds() { return static_cast<std::int64_t>(std::floor(Now())); }

void Clock::Advance(double seconds) { OffsetSeconds().fetch_add(seconds); }

void Clock::SetOffset(double seconds) { OffsetSeconds().store(seconds); }

double Clock::Offset() { return OffsetSeconds().load(); }

void Clock::Reset() { OffsetSeconds().store(0.0); }

std::tm Clock::LocalTime() {
  const std::time_t seconds = static_cast<std::time_t>(NowUnixSeconds());
  std::tm parts{};
  localtime_r(&seconds, &parts);  // the reentrant form: localtime's shared result is not safe off one thread
  return parts;
}

}  // namespace Engine
