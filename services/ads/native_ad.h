#pragma once
// NativeAd: the assets of one native advert, which the game lays out itself.
#include <string>
#include <vector>

namespace Engine {
class Object;
struct Sprite;
}  // namespace Engine

namespace Services {

/// A delivered native advert.
class NativeAd {
 public:
  virtual ~NativeAd() = default;
  /// The advertiser's icon.
  virtual const Engine::Sprite* GetIconTexture() const = 0;
  /// The ad-choices logo.
  virtual const Engine::Sprite* GetAdChoicesLogoTexture() const = 0;
  /// The advert's pictures (may be empty).
  virtual std::vector<const Engine::Sprite*> GetImageTextures() const = 0;
  /// The headline.
  virtual std::string GetHeadlineText() const = 0;
  /// The advertiser's name.
  virtual std::string GetAdvertiserText() const = 0;
  /// The call to action as delivered.
  virtual std::string GetCallToActionText() const = 0;
  /// Registers the object showing the ad-choices logo; false when it cannot be used.
  virtual bool RegisterAdChoicesLogoGameObject(Engine::Object& object) = 0;
  /// Registers the object showing the advertiser.
  virtual bool RegisterAdvertiserTextGameObject(Engine::Object& object) = 0;
  /// Registers the object showing the headline.
  virtual bool RegisterHeadlineTextGameObject(Engine::Object& object) = 0;
  /// Registers the object showing the icon.
  virtual bool RegisterIconImageGameObject(Engine::Object& object) = 0;
  /// Registers the object showing the call to action.
  virtual bool RegisterCallToActionGameObject(Engine::Object& object) = 0;
};

}  // namespace Services
