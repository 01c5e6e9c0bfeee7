#pragma once
// AdsController: the self-contained advert controller (see AdsControllerBase); a closed video loads the next.
#include "game/ads/ads_controller_base.h"

namespace Project::Game {

/// The advert controller for scene buttons.
class AdsController : public AdsControllerBase {
 public:
  static inline Engine::Ref<AdsControllerBase> Instance;  ///< the live (newest) controller

 protected:
  Engine::Ref<AdsControllerBase>& InstanceSlot() override { return Instance; }
  bool ReloadsAfterClose() const override { return true; }
};

}  // namespace Project::Game
