#pragma once
// AdsPanel: the cover shown behind a full-screen advert.
//
// Minimal form until the ads issue: an empty scene singleton that the advert calls can name.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The advert cover (scene singleton).
class AdsPanel : public Singleton<AdsPanel> {};

}  // namespace Project::Game
