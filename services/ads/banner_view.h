#pragma once
// BannerView: one banner advert of the ad network.
#include "services/ads/ad_types.h"

namespace Services {

/// A banner; no notices are observed on it.
class BannerView {
 public:
  virtual ~BannerView() = default;
  /// Starts loading an advert into the banner.
  virtual void LoadAd(const AdRequest& request) = 0;
  /// Moves the banner to a screen edge.
  virtual void SetPosition(AdPosition position) = 0;
  /// Shows the banner (once its advert has loaded).
  virtual void Show() = 0;
  /// Hides the banner.
  virtual void Hide() = 0;
  /// Removes the banner for good.
  virtual void Destroy() = 0;
};

}  // namespace Services
