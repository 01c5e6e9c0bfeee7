#include "engine/render/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {
// A wait shorter than this is not slept: the sleep calls count in whole milliseconds.
constexpr double kMinSleep = 0.001;
}  // namespace

FrameLoop::FrameLoop(Runtime& runtime, Renderer& renderer) : rt_(runtime), renderer_(renderer) {}

double FrameLoop::Now() {
  static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void FrameLoop::Run() {
  pacer_.SetPeriod(renderer_.RefreshPeriod());
  Log::Info("window: paced at " + std::to_string(std::lround(1 / pacer_.period())) + " frames a second");
  lastStart_ = Now();
  pacer_.Start(lastStart_);
  busy_ = true;
  while (!Application::QuitRequested() && WaitForFrame() && !Application::QuitRequested()) {
    if (!renderer_.PumpEvents()) break;  // pumped just before the frame, so input reaches this very frame
    RunFrame();
  }
  rt_.BroadcastQuit();
}

void FrameLoop::RunFrame() {
  const double start = Now();
  rt_.Step(std::min(start - lastStart_, kMaxFrameTime));
  lastStart_ = start;
  ++frames_;
  pacer_.SetPeriod(renderer_.RefreshPeriod());
  pacer_.FrameDone(Now());
  // A changed picture may be an animation driven by per-frame hooks, which no query can see coming.
  busy_ = renderer_.LastFrameChanged() || rt_.SecondsUntilDue() <= 0;
}

// Returns when the next frame is due (or quit was asked); false once the window was closed.
bool FrameLoop::WaitForFrame() {
  bool eventCame = false;
  while (!Application::QuitRequested()) {
    if (renderer_.CloseRequested()) return false;
    if (renderer_.IsHidden()) {
      if (renderer_.WaitEvents(kHiddenWait)) eventCame = true;  // shown again: draw without an idle wait
      continue;
    }
    double due = pacer_.Deadline();  // never more than one frame per refresh
    if (!busy_ && !eventCame) due = std::max(due, lastStart_ + std::min(rt_.SecondsUntilDue(), kMaxIdleWait));
    const double wait = due - Now();
    if (wait < kMinSleep) return true;
    if (busy_ || eventCame)
      SDL_Delay(static_cast<Uint32>(wait * 1000));  // input waits in the queue for the frame's deadline
    else
      eventCame = renderer_.WaitEvents(wait);
  }
  return true;
}

}  // namespace Engine
