#include "game/analytics/cloud_services_initializer.h"

#include <variant>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"
#include "game/foundation/pref_keys.h"
#include "services/analytics/analytics_service.h"

namespace Project::Game {
namespace {
struct Counter {
  const char* key;
  std::variant<int, const char*> initial;
};

// In this order; each is written only when missing.
const Counter kCounters[] = {
    {PrefKeys::TotalReset, 0},          {PrefKeys::TotalReplay, 0},       {PrefKeys::TotalGoldSpend, 0},
    {PrefKeys::TotalOfNoMove, 0},       {PrefKeys::TotalGoldEarned, 0},   {PrefKeys::TotalBlockRemoved, 0},
    {PrefKeys::RewardType, ""},         {PrefKeys::GoldEarn, 0},          {PrefKeys::Achievement, ""},
    {CloudServicesInitializer::TOTAL_LEVEL_COMPLETED, 0}, {CloudServicesInitializer::CURRENT_RANK_NAME, ""},
};
}  // namespace

void CloudServicesInitializer::CreateMissingKeys() {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  Engine::PrefsBatch batch(prefs);  // one commit for the lot
  for (const Counter& c : kCounters) {
    if (prefs.HasKey(c.key)) continue;
    if (const int* number = std::get_if<int>(&c.initial)) prefs.SetInt(c.key, *number);
    else prefs.SetString(c.key, std::get<const char*>(c.initial));
  }
  // Never created: only an identifier left from an earlier run is cleared.
  if (prefs.HasKey(ADS_ID)) prefs.SetString(ADS_ID, "");
}

void CloudServicesInitializer::OnCreate() { CreateMissingKeys(); }

void CloudServicesInitializer::OnStart() {
  // The answer only touches class-wide values, so it is safe after this component is gone.
  Services::AnalyticsService::Current().CheckAndFixDependenciesAsync([](Services::DependencyStatus status) {
    DependencyStatus() = status;
    if (status == Services::DependencyStatus::Available) {
      app() = Services::AnalyticsService::Current().DefaultAppName();
      Engine::LogInfo("app name:" + *app());
    } else {
      Engine::LogError(std::string("Could not resolve all cloud service dependencies: ") +
                       Services::DependencyStatusName(status));
    }
  });
}

}  // namespace Project::Game
