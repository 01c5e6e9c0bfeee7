#pragma once
// NativeAdLoader: asks the network for native adverts of one ad unit.
#include <functional>
#include <memory>
#include <string>

#include "services/ads/ad_types.h"
#include "services/ads/native_ad.h"

namespace Services {

/// A native-ad loader and its notices (each may be empty; all arrive on the main thread).
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;
  std::function<void(std::shared_ptr<NativeAd>)> OnNativeAdLoaded;  ///< a native advert was delivered
  std::function<void(const std::string&)> OnAdFailedToLoad;         ///< none, with the network's message

  /// Starts loading one native advert.
  virtual void LoadAd(const AdRequest& request) = 0;
};

}  // namespace Services
