#pragma once
// AdPresenter: draws what the local ad network shows (the full-screen advert, the banner strip and the
// native advert's pictures). The network keeps the timing and the notices; the game installs a presenter
// in its own look, and a plain one serves until then.
#include <memory>

#include "services/ads/ad_types.h"
#include "services/ads/local_ad_settings.h"

namespace Engine {
class Button;
class Object;
class Text;
struct Sprite;
}  // namespace Engine

namespace Services {

/// The parts of a full-screen advert that the network drives.
struct AdScreenParts {
  Engine::Button* close = nullptr;    ///< the close button (hidden until the advert may be closed)
  Engine::Text* countdown = nullptr;  ///< the line that counts down (may be null)
};

/// The pictures of a native advert.
struct NativeArt {
  const Engine::Sprite* icon = nullptr;       ///< the advertiser's icon
  const Engine::Sprite* adChoices = nullptr;  ///< the ad-choices logo
  const Engine::Sprite* image = nullptr;      ///< the main picture
};

/// Builds the visible adverts.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  /// The installed presenter (a plain one when none is installed).
  static AdPresenter& Current();
  /// Installs a presenter (null returns to the plain one).
  static void Install(std::unique_ptr<AdPresenter> presenter);

  /// Fills root (the whole canvas) with a full-screen advert of format for ad.
  virtual AdScreenParts BuildScreen(Engine::Object& root, AdFormat format, const HouseAd& ad) = 0;
  /// Fills strip (a banner-sized rectangle) with a banner for ad.
  virtual void BuildBanner(Engine::Object& strip, const HouseAd& ad) = 0;
  /// The pictures of a native advert for ad.
  virtual NativeArt Art(const HouseAd& ad) = 0;
};

}  // namespace Services
