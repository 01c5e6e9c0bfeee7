#include "game/ads/ad_manager.h"

#include "engine/core/log.h"

namespace Project::Game {

void AdManager::ShowInterstitialAd(AdsPanel*, const std::function<void()>& OnFinished) {
  Engine::LogInfo("Interstitial advert: none loaded");
  if (OnFinished) OnFinished();
}

void AdManager::ShowBannerAd(const std::function<void()>&) {}

}  // namespace Project::Game
