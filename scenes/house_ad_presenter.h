#pragma once
// HouseAdPresenter: the local ad network's adverts in the game's own look: a full-screen house advert
// for another mode of the game (a little board of jewel blocks, the headline, a call to action, the
// countdown and the kit's close button), the banner strip and the native advert's pictures; a followed
// advert opens its mode.
#include "services/ads/ad_presenter.h"

namespace Scenes {

/// Draws the house adverts with the screen kit.
class HouseAdPresenter : public Services::AdPresenter {
 public:
  /// Installs it as the network's presenter (done once at start; later calls replace it).
  static void Install();

  /// The full-screen advert.
  Services::AdScreenParts BuildScreen(Engine::Object& root, Services::AdFormat format,
                                      const Services::HouseAd& ad) override;
  /// The banner strip; returns its call to action.
  Engine::Button* BuildBanner(Engine::Object& strip, const Services::HouseAd& ad) override;
  /// The painted icon and picture of a native advert, the play triangle as its ad-choices logo.
  Services::NativeArt Art(const Services::HouseAd& ad) override;
  /// A game of the advertised mode (the game in play is saved first).
  void Open(const Services::HouseAd& ad, Services::AdFormat format) override;
};

}  // namespace Scenes
