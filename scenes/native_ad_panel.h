#pragma once
// The "NativeAd" template: a card that shows the native advert (icon, headline, advertiser, picture,
// call to action, ad-choices logo) with a shine sweeping across it, wired to a NativeAdControl. A screen
// that wants a native advert instantiates it; the card stays hidden until an advert has been delivered.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the native-ad card.
class NativeAdPanel {
 public:
  static constexpr const char* kPath = "Prefabs/Ads/NativeAd";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
