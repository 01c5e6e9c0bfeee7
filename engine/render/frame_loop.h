#pragma once
// FrameLoop: the window's main loop. It runs one frame per display refresh on a deadline (FramePacer),
// sleeping through the wait, never spinning and never trusting the renderer's vsync (a software
// renderer may claim it and return at once). A frame that changes nothing on screen shows nothing;
// once the picture is still and nothing is due (no tween, no routine waiting for a frame, no input),
// the loop sleeps until the next timed routine or invoke, the next event, or kMaxIdleWait at most. A
// hidden or minimised window only waits for events. The game's frame time is the real time between
// frames, capped at kMaxFrameTime.
#include <cstdint>

#include "engine/core/frame_pacer.h"

namespace Engine {

class Renderer;
class Runtime;

/// Runs a runtime and its window renderer until quit.
class FrameLoop {
 public:
  /// Longest frame time the game is given: a longer gap (a stall) is cut to this, so nothing jumps.
  static constexpr double kMaxFrameTime = 0.1;
  /// Longest sleep of a still screen. Per-frame hooks that poll (a countdown reading the wall clock) run
  /// at least this often; it is under kMaxFrameTime, so idling never slows game time.
  static constexpr double kMaxIdleWait = 0.09;
  /// Longest single wait of a hidden window; a quit asked by a signal is seen within it.
  static constexpr double kHiddenWait = 0.25;

  /// A loop over a runtime and a renderer opened in window mode; both must outlive it.
  FrameLoop(Runtime& runtime, Renderer& renderer);
  /// Runs frames until the window is closed or Application::Quit is asked (a signal asks it too), then
  /// sends the quit notice to every component once.
  void Run();
  /// Frames run so far.
  std::uint64_t frames() const { return frames_; }

 private:
  bool WaitForFrame();
  void RunFrame();
  static double Now();

  Runtime& rt_;
  Renderer& renderer_;
  FramePacer pacer_;
  double lastStart_ = 0;
  bool busy_ = true;  // the last frame changed the picture or left something due: keep the display rate
  std::uint64_t frames_ = 0;
};

}  // namespace Engine
