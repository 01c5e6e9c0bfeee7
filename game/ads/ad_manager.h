#pragma once
// AdManager: requests and shows the adverts of the ad network.
//
// Minimal form until the ads issue: no advert is ever loaded, so an interstitial request finishes at
// once, as it does when nothing is loaded, and no banner is ever created, so showing it does nothing.
#include <functional>

namespace Project::Game {

class AdsPanel;

/// The adverts.
class AdManager {
 public:
  /// Shows an interstitial if one is loaded; OnFinished (may be empty) runs once, here at once.
  static void ShowInterstitialAd(AdsPanel* panel, const std::function<void()>& OnFinished);
  /// Shows the banner if it has been created, then runs OnShow (may be empty); here nothing happens.
  static void ShowBannerAd(const std::function<void()>& OnShow);
};

}  // namespace Project::Game
