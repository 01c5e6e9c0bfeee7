#pragma once
// ShapeTypes: the names of the 33 shape types (the figures whose orientations the rotate prop cycles
// through), in the order of their values: "shape1" is 0, "shape9" is 32.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Project::Game::Rules {

/// The shape type names and values.
class ShapeTypes {
 public:
  /// Number of shape types.
  static constexpr std::int32_t kCount = 33;
  /// The name of a type value ("shape4_3"), empty outside 0 .. 32.
  static std::string_view Name(std::int32_t type);
  /// The value of a type name, if it is one.
  static std::optional<std::int32_t> FromName(std::string_view name);
};

}  // namespace Project::Game::Rules
