#pragma once
// InterstitialAd: one full-screen advert that the player closes.
#include <functional>
#include <string>

#include "services/ads/ad_types.h"

namespace Services {

/// An interstitial and its notices (each may be empty; all arrive on the main thread).
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  std::function<void()> OnAdLoaded;                           ///< an advert has loaded
  std::function<void(const std::string&)> OnAdFailedToLoad;   ///< no advert, with the network's message
  std::function<void()> OnAdOpening;                          ///< the advert covers the screen
  std::function<void()> OnAdClosed;                           ///< the player closed it
  std::function<void()> OnAdLeavingApplication;               ///< the player followed the advert out

  /// Starts loading.
  virtual void LoadAd(const AdRequest& request) = 0;
  /// True once an advert has loaded and not been shown.
  virtual bool IsLoaded() const = 0;
  /// Shows the loaded advert full-screen.
  virtual void Show() = 0;
  /// Drops the advert; no notice arrives after this.
  virtual void Destroy() = 0;
};

}  // namespace Services
