#pragma once
// AdNetwork: the ad network SDK as the game uses it. The local network of ours implements it; a real
// SDK binding can replace it by installing itself before the ad manager starts.
#include <functional>
#include <memory>
#include <string>

#include "services/ads/ad_types.h"
#include "services/ads/banner_view.h"
#include "services/ads/interstitial_ad.h"
#include "services/ads/native_ad_loader.h"
#include "services/ads/rewarded_ad.h"

namespace Services {

/// The ad network SDK.
class AdNetwork {
 public:
  /// Called once initialisation is done, with the state of every adapter.
  using InitCallback = std::function<void(const AdapterStatusMap&)>;

  virtual ~AdNetwork() = default;

  /// The installed network; installs the local one (settings from data/settings.json) when none is.
  static AdNetwork& Current();
  /// Installs a network (null uninstalls, so the next Current() makes a fresh local one).
  static void Install(std::unique_ptr<AdNetwork> network);

  /// Initialises the SDK (appId may be empty); done runs on the main thread.
  virtual void Initialize(const std::string& appId, InitCallback done) = 0;
  /// A banner of that size at that position for an ad unit.
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  /// An interstitial for an ad unit.
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  /// A rewarded video for an ad unit.
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
  /// A native-ad loader for an ad unit.
  virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) = 0;
  /// The network's published test ad unit of a format.
  virtual std::string TestUnitId(AdFormat format) const = 0;
};

}  // namespace Services
