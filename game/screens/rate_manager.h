#pragma once
// RateManager: counts the presses of a play button in this run and, on every countToRate-th press, offers
// the rating box, unless the player said "no thanks" in this run. Neither the count nor the answer is
// stored: both start afresh with every run.
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class RateBox;

/// The rating box's counter (scene singleton).
class RateManager : public Singleton<RateManager> {
 public:
  Engine::Ref<RateBox> rateBox;            ///< the box to show
  Engine::Ref<Engine::Text> playCountText; ///< shows the press count (may be unset)
  std::int32_t countToRate = 3;            ///< the box comes on every multiple of this (setting, at least 1)
  std::int32_t playCount = 0;              ///< presses so far in this run
  bool rateOff = false;                    ///< the player answered no thanks in this run

  /// Counts one press; shows the box on a multiple of countToRate while rateOff is false.
  void ClickPlay();
};

}  // namespace Project::Game
