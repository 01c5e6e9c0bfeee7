#pragma once
// PlainAdPresenter: adverts drawn with plain rectangles and text, for runs without the game's art.
#include "services/ads/ad_presenter.h"

namespace Services {

/// The presenter used when the game has installed none.
class PlainAdPresenter : public AdPresenter {
 public:
  /// A dark screen, the headline and a close button.
  AdScreenParts BuildScreen(Engine::Object& root, AdFormat format, const HouseAd& ad) override;
  /// A dark strip with the headline; no call to action.
  Engine::Button* BuildBanner(Engine::Object& strip, const HouseAd& ad) override;
  /// No pictures (images show plain rectangles).
  NativeArt Art(const HouseAd& ad) override;
  /// Nothing to open without the game: a log line.
  void Open(const HouseAd& ad, AdFormat format) override;
};

}  // namespace Services
