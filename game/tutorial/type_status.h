#pragma once
// TypeStatus: the kinds of tutorial finger.
#include <cstdint>

namespace Project::Game {

/// Which tutorial a finger belongs to.
enum class TypeStatus : std::int32_t { BLOCK_TUTORIAL = 0, CHEST_TUTORIAL = 1, ERASER_TUTORIAL = 2 };

}  // namespace Project::Game
