#pragma once
// The plain values the ad network's operations and notices carry.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Services {

/// The four advert formats.
enum class AdFormat { Banner, Interstitial, Rewarded, Native };

/// The readiness of one mediation adapter, as the initialise callback reports it.
enum class AdapterState { NotReady, Ready };

/// Adapter name -> state, handed to the initialise callback.
using AdapterStatusMap = std::map<std::string, AdapterState>;

/// Where a banner sits.
enum class AdPosition { Top, Bottom };

/// A banner size in canvas units.
struct AdSize {
  float width = 0;   ///< canvas units
  float height = 0;  ///< canvas units
  /// The adaptive banner for a portrait screen of that width.
  static AdSize AdaptivePortrait(float width);
  /// The network's standard banner (320 x 50 points, scaled to the canvas).
  static AdSize Standard();
};

/// One ad request, built fresh for every load.
struct AdRequest {
  std::vector<std::string> keywords;     ///< targeting keywords (none by default)
  std::vector<std::string> testDevices;  ///< devices that always get test adverts
};

/// What a watched rewarded video grants.
struct Reward {
  std::string type;        ///< reward type text
  double amount = 0;       ///< reward amount
};

/// Name of a format as the driver and the log show it ("banner", "interstitial", "rewarded", "native").
std::string AdFormatName(AdFormat format);

}  // namespace Services
