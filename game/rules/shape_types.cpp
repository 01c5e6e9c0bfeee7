/*
 * Translates shape type values to names and back through a single table, in which a name's index
 * is its value.
 */
#include "game/rules/shape_types.h"

namespace Project::Game::Rules {
namespace {
// The order is part of the data: shape2_1 at index 1 is type 1, and inserting a name shifts each
// value after it.
constexpr std::array<std::string_view, ShapeTypes::kCount> kNames = {
    "shape1",    "shape2_1",  "shape2_2", "shape3_1", "shape3_2",  "shape3_3",  "shape4_1",  "shape4_2",  "shape4_3",
    "shape4_4",  "shape4_5",  "shape4_6", "shape4_7", "shape5_1",  "shape5_2",  "shape5_3",  "shape5_4",  "shape5_5",
    "shape5_6",  "shape5_7",  "shape5_8", "shape5_9", "shape5_10", "shape5_11", "shape5_12", "shape5_13", "shape5_14",
    "shape5_15", "shape5_16", "shape6_1", "shape7_1", "shape7_2",  "shape9"};
}  // namespace

std::string_view ShapeTypes::Name(std::int32_t type) {
  // The range is tested before the cast, which would turn -1 into a huge index.
  return (type >= 0 && type < kCount) ? kNames[static_cast<std::size_t>(type)] : std::string_view();
}

std::optional<std::int32_t> ShapeTypes::FromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<std::int32_t>(i);
  return std::nullopt;
}

}  // namespace Project::Game::Rules
