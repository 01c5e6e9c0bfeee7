#include "services/analytics/analytics_service.h"

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"

namespace Services {
namespace {
// Without a service the game still runs: every check says the service is missing, nothing is sent.
class MissingAnalytics final : public AnalyticsService {
 public:
  void CheckAndFixDependenciesAsync(CheckDone done) override {
    // Posted rather than called directly, so done runs on the main thread and not inside this
    // call.
    Engine::MainThreadDispatcher::Post([done = std::move(done)] { done(DependencyStatus::UnavailableMissing); });
  }
  void SetAnalyticsCollectionEnabled(bool) override {}
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter>) override {
    Engine::LogError("analytics: no service; dropped " + name);
  }
  std::string DefaultAppName() const override { return ""; }
};

AnalyticsService*& Slot() {
  static AnalyticsService* current = nullptr;
  return current;
}
}  // namespace

AnalyticsService& AnalyticsService::Current() {
  static MissingAnalytics missing;
  AnalyticsService* current = Slot();
  return current ? *current : missing;
}

// The slot does not own the service: set it back to null before the service is destroyed, or
// Current would return a dangling reference.
void AnalyticsService::SetCurrent(AnalyticsService* service) { Slot() = service; }

}  // namespace Services
