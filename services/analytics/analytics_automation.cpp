#include "services/analytics/analytics_automation.h"

#include "engine/automation/automation_driver.h"
#include "services/analytics/local_analytics.h"

namespace Services {
namespace {
using Json = nlohmann::json;
constexpr double kSettleSeconds = 2.0;

Json NoService() { return {{"ok", false}, {"error", "no local analytics service in this run"}}; }

Json Events(const Json&) {
  LocalAnalytics* service = LocalAnalytics::Active();
  if (!service) return NoService();
  // Checks still running would send their events a frame or two later: they are let finish now, so the
  // answer does not depend on how fast the worker thread was.
  service->Settle(kSettleSeconds);
  LocalAnalytics::SentRecord sent = service->TakeSent();
  Json events = Json::array();
  for (const AnalyticsEvent& e : sent.events) events.push_back(e.ToJson());
  return {{"events", std::move(events)}, {"dropped", sent.dropped}};
}

Json Analytics(const Json& r) {
  LocalAnalytics* service = LocalAnalytics::Active();
  if (!service) return NoService();
  if (r.contains("available")) {
    if (!r["available"].is_boolean()) return {{"ok", false}, {"error", "'available' must be true or false"}};
    service->SetAvailable(r["available"].get<bool>());
  }
  return {{"available", service->Available()}, {"collecting", service->CollectionEnabled()}, {"file", service->FilePath()}};
}
}  // namespace

void AnalyticsAutomation::Register() {
  Engine::AutomationDriver::AddCommand("events", &Events);
  Engine::AutomationDriver::AddCommand("analytics", &Analytics);
}

}  // namespace Services
