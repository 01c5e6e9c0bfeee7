#pragma once
// GameSounds: the game's sound effects, synthesised on first use and kept for the run: lifting,
// placing and returning a shape, the four line-clear chimes, the four extra praise sounds and the two
// parts of the game-over sound.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace Project::Game {

/// The synthesised effect clips by name.
class GameSounds {
 public:
  static constexpr const char* kTouch = "touch_shape";         ///< a shape is lifted
  static constexpr const char* kPlace = "block_place";         ///< a shape is placed
  static constexpr const char* kNotPlaced = "block_not_placed";///< a shape slides back
  static constexpr const char* kGameOver = "game_over";        ///< the game is lost
  static constexpr const char* kBlockOver = "block_over";      ///< second part of the game-over sound

  /// The clip of that name (made on first use); null for an unknown name.
  static std::shared_ptr<Engine::AudioClip> Get(const std::string& name);
  /// The clear chime for 1 to 4 or more lines.
  static std::shared_ptr<Engine::AudioClip> LineClear(int lines);
  /// Extra praise sound 0 to 3 (the audio manager's breakLineSound entries).
  static std::shared_ptr<Engine::AudioClip> BreakLine(int entry);
};

}  // namespace Project::Game
