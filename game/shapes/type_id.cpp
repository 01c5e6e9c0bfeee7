/*
 * Converts TypeID to and from its name by casting to the number the rules' table uses.
 */
#include "game/shapes/type_id.h"

#include "game/rules/shape_types.h"

namespace Project::Game {

// Both casts rely on equal numbering; this catches a differing count, not a differing order.
static_assert(kTypeIDCount == Rules::ShapeTypes::kCount);

std::string TypeIDName(TypeID type) { return std::string(Rules::ShapeTypes::Name(static_cast<std::int32_t>(type))); }

std::optional<TypeID> TypeIDFromName(const std::string& name) {
  const std::optional<std::int32_t> type = Rules::ShapeTypes::FromName(name);
  return type ? std::optional<TypeID>(static_cast<TypeID>(*type)) : std::nullopt;
}

}  // namespace Project::Game
