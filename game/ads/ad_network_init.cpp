/*
 * OnCreate settles which copy survives and sets kept_, which OnStart checks so that a removed copy
 * never initialises the ad network.
 */
#include "game/ads/ad_network_init.h"

#include "engine/core/object.h"
#include "game/ads/ad_manager.h"
#include "services/ads/ad_network.h"

namespace Project::Game {

void AdNetworkInit::OnCreate() {
  if (Instance && Instance.get() != this) {
    object().Destroy();
    return;
  }
  Instance = this;
  kept_ = true;
  object().DontDestroyOnLoad();
}

void AdNetworkInit::OnStart() {
  if (kept_) Services::AdNetwork::Current().Initialize("", &AdManager::LogAdapters);
}

}  // namespace Project::Game
