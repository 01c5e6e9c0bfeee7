#pragma once
// NewUser: the service's answer to a registration.
#include <cstdint>

namespace Project::Game {

/// The id the service gave a new player.
class NewUser {
 public:
  std::int32_t newId = 0;  ///< "new_id"
};

}  // namespace Project::Game
