#pragma once
// AdPresenter: draws what the local ad network shows (the full-screen advert, the banner strip and the
// native advert's pictures) and opens what a house advert advertises when the player follows it. The
// network keeps the timing, the notices and the click count; the game installs a presenter in its own
// look, and a plain one serves until then.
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
  Engine::Button* action = nullptr;   ///< the call to action (may be null): following the advert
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
  /// Fills strip (a banner-sized rectangle) with a banner for ad; returns its call to action (may be null).
  virtual Engine::Button* BuildBanner(Engine::Object& strip, const HouseAd& ad) = 0;
  /// The pictures of a native advert for ad.
  virtual NativeArt Art(const HouseAd& ad) = 0;
  /// Opens what ad advertises: the player followed it from an advert of that format (the network has
  /// counted the click and closed a full-screen advert first).
  virtual void Open(const HouseAd& ad, AdFormat format) = 0;
};

}  // namespace Services
