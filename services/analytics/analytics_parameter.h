#pragma once
// AnalyticsParameter: one named value of an event, a 64-bit whole number or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace Services {

/// A parameter of an analytics event.
struct AnalyticsParameter {
  std::string name;                             ///< the parameter's name (several may share one)
  std::variant<std::int64_t, std::string> value;  ///< its value

  /// A whole-number parameter.
  AnalyticsParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  /// A 32-bit counter, widened.
  AnalyticsParameter(std::string n, std::int32_t v) : name(std::move(n)), value(std::int64_t{v}) {}
  /// A text parameter.
  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  /// A text parameter from a literal.
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}

  /// Same name and value.
  bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace Services
