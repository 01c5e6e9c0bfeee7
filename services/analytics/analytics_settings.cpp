/*
 * Reads the "analytics" section of a settings document over the struct's defaults. Entries are
 * checked independently, so one bad value is logged and keeps its default while the others still
 * apply.
 */
#include "services/analytics/analytics_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Services {
namespace {
using Json = nlohmann::json;
// In milliseconds. The message for checkMilliseconds spells out the same limit, so change both
// together.
constexpr int kLongestCheck = 5000;

void Problem(const std::string& source, const std::string& what) {
  Engine::LogError(source + ": analytics '" + what + "'; keeping its default");
}
}  // namespace

AnalyticsSettings AnalyticsSettings::Load() {
  const std::optional<std::string> text = Engine::Resources::LoadText("settings.json");
  if (!text) return {};
  return Parse(*text, "settings.json");
}

AnalyticsSettings AnalyticsSettings::Parse(const std::string& text, const std::string& source) {
  AnalyticsSettings s;
  const Json root = Json::parse(text, nullptr, false);
  // Unparsable text, a root that is no object and a missing section all give the defaults without
  // a log line.
  if (root.is_discarded() || !root.is_object() || !root.contains("analytics")) return s;
  const Json& a = root["analytics"];
  if (!a.is_object()) {
    Engine::LogError(source + ": 'analytics' is not an object; using the default analytics settings");
    return s;
  }
  if (a.contains("available")) {
    if (a["available"].is_boolean()) s.available = a["available"].get<bool>(); else Problem(source, "available' is not true or false");
  }
  if (a.contains("unavailableStatus")) {
    // A non-string and an unknown name both end up as nullopt, so one test below covers them.
    const auto status = a["unavailableStatus"].is_string()
                            ? DependencyStatusFromName(a["unavailableStatus"].get<std::string>())
                            : std::nullopt;
    // Available is refused although it is a valid name: it would make a failing check report
    // success.
    if (status && *status != DependencyStatus::Available) s.unavailableStatus = *status;
    else Problem(source, "unavailableStatus' is not the name of an unavailable status");
  }
  if (a.contains("checkMilliseconds")) {
    const Json& ms = a["checkMilliseconds"];
    // The range is tested as long long before narrowing to int, so a huge number cannot wrap into
    // range. A value written 15.0 is a float in JSON and is refused.
    if (ms.is_number_integer() && ms.get<long long>() >= 0 && ms.get<long long>() <= kLongestCheck)
      s.checkMilliseconds = ms.get<int>();
    else
      Problem(source, "checkMilliseconds' is not a whole number from 0 to 5000");
  }
  // For example "logs/a.jsonl", an empty text and ".." all keep "analytics.jsonl".
  if (a.contains("fileName")) {
    const Json& name = a["fileName"];
    // A plain name only: the file stays in the folder the program chose for it.
    if (name.is_string() && !name.get<std::string>().empty() && name.get<std::string>().find('/') == std::string::npos &&
        name.get<std::string>() != "." && name.get<std::string>() != "..")
      s.fileName = name.get<std::string>();
    else
      Problem(source, "fileName' is not a plain file name");
  }
  return s;
}

}  // namespace Services
