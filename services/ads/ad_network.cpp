/*
 * Keeps one network for the whole process, made when first asked for.
 */
#include "services/ads/ad_network.h"

#include "services/ads/local_ad_network.h"

namespace Services {
namespace {
std::unique_ptr<AdNetwork>& Installed() {
  static std::unique_ptr<AdNetwork> network;
  return network;
}
}  // namespace

AdNetwork& AdNetwork::Current() {
  if (!Installed()) Installed() = std::make_unique<LocalAdNetwork>(LocalAdSettings::Load());
  return *Installed();
}

// The previous network is destroyed here, so references from Current() end.
void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

}  // namespace Services
