/*
 * Initialises the ad network from the one copy that survives scene loads, which OnCreate settles
 * before OnStart runs.
 */
#include "game/ads/ad_network_init.h"

#include "engine/core/object.h"
#include "game/ads/ad_manager.h"
#include "services/ads/ad_network.h"

namespace Project::Game {

void AdNetworkInit::OnCreate() { kept_ = KeepAcrossScenes(); }

void AdNetworkInit::OnStart() {
  if (kept_) Services::AdNetwork::Current().Initialize("", &AdManager::LogAdapters);
}

}  // namespace Project::Game
