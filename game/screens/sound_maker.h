#pragma once
// SoundMaker: makes the clips that were asked for ahead (GameSounds) a little each frame, within a time
// budget, so the start-up does not wait for them and no frame carries the whole cost; it turns itself
// off when nothing is left. The first frame is left alone: it is the one the start-up is timed by.
#include "engine/core/component.h"

namespace Project::Game {

/// Spreads the making of the game's sounds over the first frames.
class SoundMaker : public Engine::Component {
 public:
  /// Milliseconds of making per frame by default: a small part of a 60 Hz frame.
  static constexpr double kMillisecondsPerFrame = 3.0;

  double millisecondsPerFrame = kMillisecondsPerFrame;  ///< making per frame

  /// Makes one frame's share from the second frame on; turns itself off when everything is made.
  void OnUpdate() override;

 private:
  bool waited_ = false;  // the first frame has gone by
};

}  // namespace Project::Game
