#pragma once
// DependencyStatus: the answer of the analytics service's dependency check, with its readable names.
#include <optional>
#include <string_view>

namespace Services {

/// Whether the analytics service can be used, or why not.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

/// The status's name as written in logs and settings ("Available", "UnavailableOther", ...).
const char* DependencyStatusName(DependencyStatus status);
/// The status of that name, or nothing for an unknown name.
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

}  // namespace Services
