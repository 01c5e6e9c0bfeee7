#pragma once
// AnalyticsEvent: one event as the service received it: when, its name, its parameters in order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/analytics/analytics_parameter.h"

namespace Services {

/// An event sent to the analytics service.
struct AnalyticsEvent {
  double time = 0;                            ///< wall-clock seconds since the Unix epoch
  std::string name;                           ///< the event's name
  std::vector<AnalyticsParameter> parameters; ///< in the order sent; names may repeat

  /// {"time": ISO 8601 UTC, "name": ..., "parameters": [{"name": ..., "value": ...}, ...]}.
  nlohmann::json ToJson() const;
  /// ToJson() as one line of text, without the line break.
  std::string ToJsonLine() const;
};

}  // namespace Services
