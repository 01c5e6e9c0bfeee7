#pragma once
// LocalAdSettings: how the local ad network behaves (the "ads" section of data/settings.json): per
// format the fill rate, the load latency and the show-failure rate; the seed of its own random stream;
// the ad-unit identifiers; the adapters it reports; the reward; the house adverts it shows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/ads/ad_types.h"

namespace Services {

/// One house advert: a mode of the game, advertised.
struct HouseAd {
  std::string mode;          ///< the mode it advertises ("TIMED", ...)
  std::string headline;      ///< big line
  std::string advertiser;    ///< who advertises
  std::string body;          ///< a short line under the headline
  std::string callToAction;  ///< button text, as delivered (mixed case)
};

/// The behaviour of one format.
struct AdFormatSettings {
  double fillRate = 1.0;         ///< chance 0..1 that a load fills
  double latency = 1.0;          ///< seconds from load to its notice
  double showFailureRate = 0.0;  ///< chance 0..1 that a show fails
};

/// Everything the local network reads from settings.
struct LocalAdSettings {
  std::uint32_t seed = 1;                                ///< seed of the network's own random stream
  std::map<AdFormat, AdFormatSettings> formats;           ///< per format (missing: the defaults above)
  std::map<AdFormat, std::string> androidUnits;           ///< the game's ad units
  std::map<AdFormat, std::string> iosUnits;               ///< carried, never read
  std::map<AdFormat, std::string> testUnits;              ///< the network's published test units
  AdapterStatusMap adapters{{"LocalHouseAds", AdapterState::Ready}};  ///< reported by initialise
  Reward reward{"coins", 1};                              ///< what a watched video grants
  std::vector<HouseAd> houseAds;                          ///< what the adverts show (never empty)
  double interstitialCloseDelay = 2.0;                   ///< seconds before an interstitial can be closed
  double rewardedDuration = 5.0;                          ///< seconds a video runs before it grants
  std::map<std::string, std::string> controller;          ///< AdsController's ids: appId, interstitial, banner, reward

  /// The settings of a format.
  const AdFormatSettings& Format(AdFormat format) const;
  /// Reads the "ads" section of data/settings.json (defaults where it says nothing, a log line per bad value).
  static LocalAdSettings Load();
  /// Reads the "ads" section of a settings document; source names it in log lines.
  static LocalAdSettings Parse(const std::string& text, const std::string& source);
};

}  // namespace Services
