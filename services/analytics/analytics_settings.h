#pragma once
// AnalyticsSettings: how the local analytics service behaves, from the "analytics" section of
// data/settings.json: whether its dependency check succeeds (and the status it answers when not), how
// long the check takes, and the name of the event file. A missing or mistyped entry is logged and
// keeps its default.
#include <string>

#include "services/analytics/dependency_status.h"

namespace Services {

/// The local analytics service's settings.
struct AnalyticsSettings {
  bool available = true;                                           ///< the check answers Available
  DependencyStatus unavailableStatus = DependencyStatus::UnavailableOther;  ///< its answer otherwise
  int checkMilliseconds = 15;                                      ///< how long a check takes, 0..5000
  std::string fileName = "analytics.jsonl";                        ///< the event file, a plain file name

  /// Reads settings.json from the data folder (defaults when it has no "analytics" section).
  static AnalyticsSettings Load();
  /// Reads the "analytics" section of a settings text; source names it in log lines.
  static AnalyticsSettings Parse(const std::string& text, const std::string& source);
};

}  // namespace Services
