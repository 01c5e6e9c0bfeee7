#pragma once
// AdManager: requests and shows the adverts of the ad network.
//
// Minimal form until the ads issue: no advert is ever loaded, so an interstitial request finishes at
// once, as it does when nothing is loaded.
#include <functional>

namespace Project::Game {

class AdsPanel;

/// The adverts.
class AdManager {
 public:
  /// Shows an interstitial if one is loaded; OnFinished (may be empty) runs once, here at once.
  static void ShowInterstitialAd(AdsPanel* panel, const std::function<void()>& OnFinished);
};

}  // namespace Project::Game
