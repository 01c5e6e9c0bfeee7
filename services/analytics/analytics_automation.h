#pragma once
// The automation driver's analytics commands: "events" (what was sent since the last call) and
// "analytics" (the local service's availability and event file).
namespace Services {

/// Registers the analytics commands with the automation driver.
class AnalyticsAutomation {
 public:
  /// Adds "events" and "analytics".
  static void Register();
};

}  // namespace Services
