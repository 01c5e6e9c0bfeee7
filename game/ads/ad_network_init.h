#pragma once
// AdNetworkInit: only initialises the ad network and logs the state of its adapters; it asks for no
// adverts. One lives for the whole run; later copies remove themselves.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Initialises the ad network.
class AdNetworkInit : public Singleton<AdNetworkInit> {
 public:
  static inline Engine::Ref<AdNetworkInit>& Instance = Singleton<AdNetworkInit>::instance;  ///< the first, kept copy

  /// Keeps the first copy across scene loads and removes any later one.
  void OnCreate() override;
  /// Initialises the network with the adapter log of the ad manager.
  void OnStart() override;

 private:
  bool kept_ = false;
};

}  // namespace Project::Game
