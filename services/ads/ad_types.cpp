#include "services/ads/ad_types.h"

namespace Services {

// A portrait adaptive banner on a phone is about a seventh of the width high, never lower than the standard one.
AdSize AdSize::AdaptivePortrait(float width) { return {width, width * 0.14f < 150 ? 150 : width * 0.14f}; }

AdSize AdSize::Standard() { return {320 * 3.0f, 50 * 3.0f}; }

std::string AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Native: return "native";
  }
  return "unknown";
}

}  // namespace Services
