/*
 * Builds a local ad network from parsed defaults plus the caller's fill rates, latency and seed,
 * and hands it over as the installed one. The other two helpers look it up again through
 * Installed, so a local network has to be installed first; without one they return false.
 */
#include "tests/support/ad_world.h"

#include <memory>

#include "services/ads/ad_network.h"
#include "services/ads/ad_screen.h"

namespace TestSupport {

Services::LocalAdNetwork& AdWorld::Install(const std::map<Services::AdFormat, double>& fill, double latency,
                                           std::uint32_t seed) {
  Services::LocalAdSettings settings = Services::LocalAdSettings::Parse("{}", "test");
  settings.seed = seed;
  for (auto f : {Services::AdFormat::Banner, Services::AdFormat::Interstitial, Services::AdFormat::Rewarded,
                 Services::AdFormat::Native}) {
    auto it = fill.find(f);
    settings.formats[f].fillRate = it == fill.end() ? 1.0 : it->second;
    settings.formats[f].latency = latency;
  }
  auto network = std::make_unique<Services::LocalAdNetwork>(settings);
  // Taken before the move, which leaves network null.
  Services::LocalAdNetwork& ref = *network;
  Services::AdNetwork::Install(std::move(network));
  return ref;
}

bool AdWorld::WaitForScreen(GameFixture& game, double seconds) {
  Services::LocalAdNetwork* network = Services::LocalAdNetwork::Installed();
  // Counted at 60 frames a second: 3 seconds allow up to 180 steps.
  for (int frame = 0; network && frame < seconds * 60; ++frame) {
    if (network->Showing()) return true;
    game.rt.StepFrames(1);
  }
  // Looks once more, for an advert that appeared in the last step.
  return network && network->Showing();
}

bool AdWorld::WatchAndClose(GameFixture& game, double seconds) {
  game.Seconds(seconds);
  Services::LocalAdNetwork* network = Services::LocalAdNetwork::Installed();
  const bool closed = network && network->CloseShowing();
  game.rt.StepFrames(2);  // the closed notice is handed over at the start of the next frame
  return closed;
}

}  // namespace TestSupport
