#pragma once
// GameProgressManager: the saved game of each mode, kept as an XML document in the preference store
// under "GameProgress" + mode name, and the reading of the board templates shipped as text resources
// (same format). A scene singleton on the board generator's object.
//
// The document is written from the skeleton "BoardTemplate" after every scoring move (once the tray has
// its new shapes), read when the board is built and kept until the next move replaces it or the game is
// lost. A stored document that cannot be read is moved aside to UnreadableKey(mode) (the newest one is
// kept there), so the game starts empty and nothing is lost.
#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "game/board/game_mode.h"
#include "game/board/placed_bomb.h"
#include "game/board/previous_session_data.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Saved game and templates.
class GameProgressManager : public Singleton<GameProgressManager> {
 public:
  bool willSave = false;  ///< saving is allowed
  /// Set while the board is laid out from the stored game: that document is the game, SaveGame keeps it.
  bool layingOut = false;
  /// The text resource the writer fills in.
  static constexpr const char* kTemplate = "BoardTemplate";

  /// Writes the document of the current game under "GameProgress" + mode name (when willSave, and
  /// not while laying out, for a lost game or an empty tray).
  void SaveGame();
  /// The document SaveGame would store now, or none when the template cannot be read.
  std::optional<std::string> BuildSaveDocument();
  /// The saved game of the current mode, or none (an unreadable one is logged and reads as none).
  std::optional<PreviousSessionData> GetPreviousSessionData();
  /// A board template from the text resource at path; first deletes the mode's best score and saved game.
  std::optional<PreviousSessionData> GetTutorialSessionData(const std::string& path);
  /// Deletes the saved game of the current mode.
  void ClearProgress();
  /// True when the last GetPreviousSessionData found a stored document it could not read (and moved it aside).
  bool LastSaveUnreadable() const { return lastSaveUnreadable_; }
  /// Where an unreadable saved game of mode is kept: "GameProgress" + mode name + ".unreadable".
  static std::string UnreadableKey(GameMode mode);

  /// Appends <elementName>value</elementName> to parent and returns it.
  static pugi::xml_node CreateXElement(pugi::xml_node parent, const std::string& elementName, const std::string& value);
  /// Appends <Bomb rowID=.. columnID=.. bombCounter=../> to parent and returns it.
  static pugi::xml_node CreateBombElement(pugi::xml_node parent, std::int32_t rowID, std::int32_t columnID,
                                          std::int32_t bombCounter);
  /// The bomb of a Bomb element (attributes read tolerantly: not a number reads as 0).
  static PlacedBomb ConverToPlacedBombInfo(pugi::xml_node element);
  /// Most rows or columns a saved board may have; a larger one reads as unreadable.
  static constexpr std::size_t kMaxBoardSide = 16;
  /// Reads a document for a game of mode; none (and the reason in problem) when it cannot be read.
  static std::optional<PreviousSessionData> ParseSession(const std::string& text, GameMode mode, std::string& problem);

 private:
  void FillDocument(pugi::xml_node root, GameMode mode) const;
  void KeepAside(const std::string& key, const std::string& text, const std::string& problem);

  bool lastSaveUnreadable_ = false;
  std::optional<std::string> templateText_;  // the skeleton, read once per scene
};

}  // namespace Project::Game
