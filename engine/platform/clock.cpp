#include "engine/platform/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {
// Atomic because HTTP and SDK threads may stamp their answers with the time.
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
  localtime_r(&seconds, &parts);  // the reentrant form: other threads may ask for the time too
  return parts;
}

}  // namespace Engine
