#pragma once
// AdsPanel: the cover of a scene that shows full-screen adverts: a panel over the whole screen, on while
// an interstitial or rewarded video is being brought up.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The advert cover (scene singleton).
class AdsPanel : public Singleton<AdsPanel> {
 public:
  Engine::Ref<Engine::Object> adsPanel;  ///< the cover (may be empty: then there is nothing to switch)

  /// Switches the cover on or off.
  void SetCover(bool on) const;
  /// True while the cover is on.
  bool CoverOn() const;
};

}  // namespace Project::Game
