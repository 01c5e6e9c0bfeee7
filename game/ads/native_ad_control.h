#pragma once
// NativeAdControl: the panel that shows the native advert, with a shine sweeping across it. Each time
// it is enabled it takes the delivered ad, or hides its panel and asks for a new one; an ad is shown by
// one enabling only.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The native-ad panel.
class NativeAdControl : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> panel;           ///< shown only while an ad is shown
  Engine::Ref<Engine::Text> headLine;          ///< headline
  Engine::Ref<Engine::Image> adIcon;           ///< icon
  Engine::Ref<Engine::Image> adChoice;         ///< ad-choices logo
  Engine::Ref<Engine::Text> advertiser;        ///< advertiser
  Engine::Ref<Engine::Text> callToAction;      ///< call to action
  Engine::Ref<Engine::Image> largeAd;          ///< main picture
  Engine::Ref<Engine::Object> flashTransform;  ///< the shine (may be empty)

  /// Shows the delivered ad (and starts the shine a second later), or hides the panel and asks for one.
  void OnEnable() override;
  /// Stops the shine where it is.
  void OnDisable() override;
  /// One sweep of the shine from x = -3 to 3 in 1.5 s; the next starts 3 s after it ends.
  void MovingFlash();
};

}  // namespace Project::Game
