#pragma once
// RewardedAd: one full-screen video that grants a reward when watched to the end.
#include <functional>
#include <string>

#include "services/ads/ad_types.h"

namespace Services {

/// A rewarded video and its notices (each may be empty; all arrive on the main thread).
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  std::function<void()> OnAdLoaded;                           ///< a video has loaded
  std::function<void(const std::string&)> OnAdFailedToLoad;   ///< no video, with the network's message
  std::function<void()> OnAdOpening;                          ///< the video covers the screen
  std::function<void(const std::string&)> OnAdFailedToShow;   ///< the video could not be shown
  std::function<void(const Reward&)> OnUserEarnedReward;      ///< watched to the end
  std::function<void()> OnAdClosed;                           ///< the player closed it

  /// Starts loading.
  virtual void LoadAd(const AdRequest& request) = 0;
  /// True once a video has loaded and not been shown.
  virtual bool IsLoaded() const = 0;
  /// Shows the loaded video full-screen.
  virtual void Show() = 0;
};

}  // namespace Services
