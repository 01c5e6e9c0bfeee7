#pragma once
// TutorialsSeen: stores the values a player has once every tutorial and help is behind them (the first
// board, the chest and eraser fingers, each mode's help and the basic help). A development and test
// shortcut: sessions about ordinary play start on an ordinary board with no overlay.
#include "engine/platform/prefs.h"

namespace Project::Game {

/// Marks every tutorial and help as already seen.
class TutorialsSeen {
 public:
  /// Writes the finished values into the store.
  static void MarkAll(Engine::Prefs& prefs);
};

}  // namespace Project::Game
