#pragma once
// SelectMode: the "SelectMode" popup: one button per game mode, shown when the mode is active; a press
// sets the mode and starts a game of it in place of the popup and the screen under it.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/board/game_mode.h"

namespace Project::Game {

/// The mode choice.
class SelectMode : public Engine::Component {
 public:
  /// A mode and whether players may choose it.
  using ModeEntry = std::pair<GameMode, bool>;

  Engine::Ref<Engine::Object> mainContent;  ///< holds "btn-classic" ... "btn-challenge"

  /// The name of a mode's button ("btn-classic" for CLASSIC).
  static std::string ButtonName(GameMode mode);
  /// The modes on offer and whether each is active.
  static std::vector<ModeEntry> ModeEntries();
  /// The line under a mode's button: how that mode plays, in a few words.
  static std::string ModeHint(GameMode mode);
  /// The language files' tag of the mode's name ("txt-mode-classic"); its hint is that tag + "-hint".
  static std::string ModeTag(GameMode mode);

  /// Shows the buttons of the active modes (before the popup is first drawn).
  void OnStart() override;
  /// Shows the button of each active entry and hides the others; a missing button is skipped.
  void ShowModes(const std::vector<ModeEntry>& entries);

  /// Starts a CLASSIC game.
  void OnClassicButtonPressed() { Choose(GameMode::CLASSIC); }
  /// Starts a TIMED game.
  void OnTimedButtonPressed() { Choose(GameMode::TIMED); }
  /// Starts a BLAST game.
  void OnBlastButtonPressed() { Choose(GameMode::BLAST); }
  /// Starts an ADVANCE game.
  void OnAdvanceButtonPressed() { Choose(GameMode::ADVANCE); }
  /// Starts a CHALLENGE game.
  void OnHexaButtonPressed() { Choose(GameMode::CHALLENGE); }
  /// Closes the popup.
  void OnCloseButtonPressed();

 private:
  void Choose(GameMode mode);
};

}  // namespace Project::Game
