#pragma once
// AnalyticsService: the cloud analytics service as the game uses it: check (and fix) its dependencies,
// switch collection on, log an event. A real SDK binding implements this; LocalAnalytics is the stand-in.
// The check completes on the main thread, handed over by the MainThreadDispatcher.
#include <functional>
#include <string>
#include <vector>

#include "services/analytics/analytics_parameter.h"
#include "services/analytics/dependency_status.h"

namespace Services {

/// The analytics service interface.
class AnalyticsService {
 public:
  /// Called on the main thread with the check's answer.
  using CheckDone = std::function<void(DependencyStatus)>;

  virtual ~AnalyticsService() = default;

  /// Starts the dependency check; done runs on the main thread once it completes (never before this returns).
  virtual void CheckAndFixDependenciesAsync(CheckDone done) = 0;
  /// Turns event collection on or off.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  /// Sends an event with its parameters in order (main thread; never blocks on the disk or network).
  virtual void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) = 0;
  /// The name of the service's default application object.
  virtual std::string DefaultAppName() const = 0;

  /// The service the game uses: the one set, else one whose check always answers UnavailableMissing.
  static AnalyticsService& Current();
  /// Makes service the one Current() returns (nullptr: none again); the caller keeps it alive.
  static void SetCurrent(AnalyticsService* service);
};

}  // namespace Services
