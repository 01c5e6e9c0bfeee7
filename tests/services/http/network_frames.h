#pragma once
// Stepping a game while real loopback transfers run: the fixed-step frames take almost no real time, so
// each frame gives the network a short moment first. The frames are counted, never timed.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/runtime.h"

namespace TestSupport {

/// Steps frames until done() holds or maxFrames ran; returns the frames run.
inline int StepUntil(Engine::Runtime& rt, const std::function<bool()>& done, int maxFrames = 5000) {
  int frames = 0;
  while (!done() && frames < maxFrames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    rt.StepFrames(1);
    ++frames;
  }
  return frames;
}

}  // namespace TestSupport
