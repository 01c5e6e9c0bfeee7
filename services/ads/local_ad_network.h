#pragma once
// LocalAdNetwork: our own ad network. Loads answer after the format's latency and fill or fail by its
// fill rate (from a random stream of its own, seeded from settings, so a run repeats exactly); shown
// adverts are house adverts for the game's other modes, drawn full-screen above everything. Every notice
// reaches its listener through the main-thread dispatcher. A tap on an advert's call to action counts a
// click, closes a full-screen advert and has the presenter open the advertised mode.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ads/ad_network.h"
#include "services/ads/local_ad_settings.h"

namespace Services {

class AdScreen;

/// What the network knows of one advert object it made.
struct LocalAdRecord {
  AdFormat format = AdFormat::Banner;  ///< its format
  std::string unitId;                  ///< the ad unit it was made for
  std::string status = "new";          ///< new, loading, loaded, failed, showing, shown, destroyed
  std::string headline;                ///< the house advert it carries once loaded
  bool visible = false;                ///< a banner on screen
  int clicks = 0;                      ///< times the player followed it (its call to action)
};

/// The local ad network.
class LocalAdNetwork : public AdNetwork {
 public:
  /// A network that behaves as settings say.
  explicit LocalAdNetwork(LocalAdSettings settings);

  /// The installed network if it is the local one, else null.
  static LocalAdNetwork* Installed();

  void Initialize(const std::string& appId, InitCallback done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
  std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) override;
  std::string TestUnitId(AdFormat format) const override;

  /// The settings it runs by.
  const LocalAdSettings& settings() const;
  /// The full-screen advert on screen, or null.
  AdScreen* Showing() const;
  /// Closes the advert on screen as its close button does; false when none is up or it may not close yet.
  bool CloseShowing();
  /// What is loading, loaded and showing (the driver's "ads" answer).
  nlohmann::json Report() const;
  /// Sets the fill rate of every format (0..1) from now on.
  void SetFillRate(double rate);
  /// Sets the share (0..1) of interstitial and rewarded shows that fail, from now on.
  void SetShowFailureRate(double rate);
  /// Number of rewards granted so far.
  int RewardsGranted() const;
  /// Number of times a player followed an advert so far (every format).
  int Clicks() const;

 /// The shared state of the network and the advert objects it made (they may outlive it).
  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace Services
