#include "services/analytics/analytics_event.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Services {
namespace {
// UTC with milliseconds, so lines from different runs sort and read alike.
std::string IsoTime(double seconds) {
  const double whole = std::floor(seconds);
  const std::time_t t = static_cast<std::time_t>(whole);
  int millis = static_cast<int>((seconds - whole) * 1000);
  if (millis > 999) millis = 999;
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
  return text;
}

// Both JSON kinds: the file keeps the fields in reading order, the driver does not care.
template <class Json>
Json Build(const AnalyticsEvent& event) {
  Json list = Json::array();
  for (const AnalyticsParameter& p : event.parameters) {
    Json entry;
    entry["name"] = p.name;
    std::visit([&entry](const auto& v) { entry["value"] = v; }, p.value);
    list.push_back(std::move(entry));
  }
  Json out;
  out["time"] = IsoTime(event.time);
  out["name"] = event.name;
  out["parameters"] = std::move(list);
  return out;
}
}  // namespace

nlohmann::json AnalyticsEvent::ToJson() const { return Build<nlohmann::json>(*this); }

std::string AnalyticsEvent::ToJsonLine() const {
  // Texts come from the game and the player: replace bad UTF-8 rather than throw.
  return Build<nlohmann::ordered_json>(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Services
