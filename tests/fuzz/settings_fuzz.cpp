// settings.json as a damaged install may hold it: every reader of a section (the app's addresses, the
// links, the leaderboard, the ad network, analytics) answers settings, its defaults where a value cannot
// be used, and never throws.
#include <cstdint>
#include <string>

#include "game/leaderboard/leaderboard_settings.h"
#include "game/screens/app_settings.h"
#include "game/screens/link_settings.h"
#include "services/ads/local_ad_settings.h"
#include "services/analytics/analytics_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Project::Game::AppSettings app = Project::Game::AppSettings::Parse(text, "fuzz");
  (void)app.StoreDetailsUrl();
  (void)app.DeveloperUrl();
  (void)app.PrivacyPolicyUrl();
  (void)Project::Game::LinkSettings::FromJson(text, app).ReviewURL();
  (void)Project::Game::LeaderboardSettings::Parse(text, "fuzz");
  (void)Services::LocalAdSettings::Parse(text, "fuzz");
  (void)Services::AnalyticsSettings::Parse(text, "fuzz");
  return 0;
}
