/*
 * Converts dependency statuses to names and back by searching one shared table, so the two
 * directions cannot disagree.
 */
#include "services/analytics/dependency_status.h"

#include <array>
#include <utility>

namespace Services {
namespace {
// A new status needs a row and a larger size. A size above the number of rows would leave null
// names, which the text comparison below cannot take.
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  for (const auto& [value, name] : kNames)
    if (value == status) return name;
  return "UnavailableOther";
}

// The match is exact, including case: "available" gives nullopt.
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace Services
