#pragma once
// UserCurrentScene: where the player came from, for the screens that send them back: the shop's back
// button and the leaderboard popup. Kept across scenes; every flag is false at program start.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The record of the scene a screen was opened from (kept across scenes).
class UserCurrentScene : public Singleton<UserCurrentScene> {
 public:
  bool menuScene = false;   ///< the shop was opened from the menu
  bool mainScene = false;   ///< the shop was opened from a game
  bool pausePopup = false;  ///< the leaderboard popup was opened by a ranking button
  bool overPopup = false;   ///< not used

  /// Sets mainScene and menuScene in one call.
  void CheckCurrentScene(bool menu, bool main);
  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override { KeepAcrossScenes(); }
};

}  // namespace Project::Game
