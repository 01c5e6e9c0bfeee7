#pragma once
// GameProgressManager: the saved game of each mode, kept as an XML document in the preference store
// under "GameProgress" + mode name, and the reading of the board templates shipped as text resources
// (same format). A scene singleton on the board generator's object.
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
  /// False while SaveGame writes nothing: a resumed game's document must then stay in the store, or it
  /// would be gone for good after one start. True once the writer exists.
  static constexpr bool kWritesSaves = false;

  /// Writes the document of the current game (minimal form until the saved-game writer is built).
  void SaveGame();
  /// The saved game of the current mode, or none (an unreadable one is logged and reads as none).
  std::optional<PreviousSessionData> GetPreviousSessionData();
  /// A board template from the text resource at path; first deletes the mode's best score and saved game.
  std::optional<PreviousSessionData> GetTutorialSessionData(const std::string& path);
  /// Deletes the saved game of the current mode.
  void ClearProgress();
  /// True when the last GetPreviousSessionData found a stored document it could not read.
  bool LastSaveUnreadable() const { return lastSaveUnreadable_; }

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
  bool lastSaveUnreadable_ = false;
};

}  // namespace Project::Game
