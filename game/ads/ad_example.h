#pragma once
// AdExample: the near-copy of AdsController whose closed video does not load the next one.
#include "game/ads/ads_controller_base.h"

namespace Project::Game {

/// The example advert controller.
class AdExample : public AdsControllerBase {
 public:
  static inline Engine::Ref<AdsControllerBase> Instance;  ///< the live (newest) example

 protected:
  Engine::Ref<AdsControllerBase>& InstanceSlot() override { return Instance; }
  bool ReloadsAfterClose() const override { return false; }
};

}  // namespace Project::Game
