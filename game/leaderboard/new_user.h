#pragma once
// NewUser: the service's answer to a registration.
#include <cstdint>
#include <string>

namespace Project::Game {

/// The id the service gave a new player.
class NewUser {
 public:
  std::int32_t newId = 0;  ///< "new_id"
  std::string secret;      ///< "secret": the player's proof on the service (empty when none came); never logged
};

}  // namespace Project::Game
