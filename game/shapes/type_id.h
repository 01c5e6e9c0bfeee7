#pragma once
// TypeID: the shape types. The orientations of one figure share a type, which is how the rotate prop
// finds the next orientation of a tray shape.
#include <cstdint>
#include <optional>
#include <string>

namespace Project::Game {

/// The 33 shape types.
enum class TypeID : std::int32_t {
  shape1 = 0,
  shape2_1,
  shape2_2,
  shape3_1,
  shape3_2,
  shape3_3,
  shape4_1,
  shape4_2,
  shape4_3,
  shape4_4,
  shape4_5,
  shape4_6,
  shape4_7,
  shape5_1,
  shape5_2,
  shape5_3,
  shape5_4,
  shape5_5,
  shape5_6,
  shape5_7,
  shape5_8,
  shape5_9,
  shape5_10,
  shape5_11,
  shape5_12,
  shape5_13,
  shape5_14,
  shape5_15,
  shape5_16,
  shape6_1,
  shape7_1,
  shape7_2,
  shape9
};

/// Number of shape types (the rules' ShapeTypes::kCount).
inline constexpr std::int32_t kTypeIDCount = 33;

/// The enumerator's name ("shape4_3").
std::string TypeIDName(TypeID type);
/// The type of that enumerator name, if any.
std::optional<TypeID> TypeIDFromName(const std::string& name);

}  // namespace Project::Game
