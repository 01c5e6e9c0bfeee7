#pragma once
// AdWorld: a local ad network for advert tests, installed fresh (its own seed, quick loads), and a way
// to watch the full-screen advert on screen as a player would.
#include <map>

#include "services/ads/ad_types.h"
#include "services/ads/local_ad_network.h"
#include "tests/support/game_fixture.h"

namespace TestSupport {

/// Advert helpers.
class AdWorld {
 public:
  /// Installs a network whose formats fill at these rates (unlisted ones: 1) after latency seconds.
  static Services::LocalAdNetwork& Install(const std::map<Services::AdFormat, double>& fill = {},
                                           double latency = 0.25, std::uint32_t seed = 3);
  /// Steps (at most seconds) until a full-screen advert is on screen; false when none came.
  static bool WaitForScreen(GameFixture& game, double seconds = 3);
  /// Steps seconds of play with the advert up, then closes it as its close button does (notices delivered).
  static bool WatchAndClose(GameFixture& game, double seconds);
};

}  // namespace TestSupport
