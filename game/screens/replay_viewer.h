#pragma once
// ReplayViewer: the "Replay" screen's behaviour: plays the last finished game again from its record, one
// action per beat, on a small board with the tray under it, at the normal pace or fast. The game is
// played by the rules from the record (the tray draws come again from the record's seed), so what is
// shown is the game as it went, ending on its last board.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rules/game_record.h"
#include "game/rules/record_replay.h"

namespace Project::Game {

/// The last-game replay screen.
class ReplayViewer : public Engine::Component {
 public:
  static constexpr const char* kScreen = "Replay";  ///< the screen's template name
  static constexpr int kTraySide = 5;                ///< a tray slot shows a 5 x 5 grid
  static constexpr float kNormalBeat = 0.7f;         ///< seconds per action at the normal pace
  static constexpr float kFastBeat = 0.18f;          ///< seconds per action fast

  std::array<Engine::Ref<Engine::Image>, 100> cells;                            ///< the board, row by row
  std::array<std::array<Engine::Ref<Engine::Image>, 25>, 3> trayCells;          ///< each slot's grid
  Engine::Ref<Engine::Text> score;     ///< the running score
  Engine::Ref<Engine::Text> progress;  ///< "12 / 40", then the end
  const Engine::Sprite* emptyLook = nullptr;   ///< an empty cell
  const Engine::Sprite* filledLook = nullptr;  ///< a filled cell
  const Engine::Sprite* placedLook = nullptr;  ///< the cells of the last action

  /// Opens the screen over the game-over screen.
  static void Open();

  /// Plays this record from its start (the screen calls it with the stored last game when it opens).
  void Watch(Rules::GameRecord record);
  /// The normal pace.
  void Normal() { beat_ = kNormalBeat; }
  /// The fast pace.
  void Fast() { beat_ = kFastBeat; }
  /// Seconds between two actions now.
  float beat() const { return beat_; }
  /// The replay under way, if any.
  const Rules::RecordReplay* replay() const { return replay_.get(); }

  /// Reads the last stored game and starts it.
  void OnEnable() override;

 private:
  Engine::Routine Run();
  void Draw(Rules::Bits highlight);

  std::unique_ptr<Rules::RecordReplay> replay_;
  float beat_ = kNormalBeat;
  Engine::RoutineId running_ = 0;
};

}  // namespace Project::Game
