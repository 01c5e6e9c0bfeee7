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
  /// Shows the banner advert if one is loaded; onShow (may be empty) runs when it shows (here never).
  static void ShowBannerAd(const std::function<void()>& onShow);
};

}  // namespace Project::Game
