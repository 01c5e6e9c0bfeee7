/*
 * Turns the running game into an XML document in the preference store and back into session data.
 * A save passes SaveGame's guards, then BuildSaveDocument parses the skeleton and FillDocument
 * overwrites its elements with live values from the board, tray, score and clock. A load fetches
 * the text under the current mode's key and hands it to ParseSession, which yields either complete
 * data or a reason; on failure KeepAside moves the text to another key. Board templates go through
 * the same parser. Writer and reader share the element names and the two mode predicates, so a
 * change to one side needs the same change on the other.
 */
#include "game/board/game_progress_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"
#include "engine/platform/resources.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/foundation/extentions.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
// Decides for both writer and reader whether PlacedBombs is handled. CHALLENGE satisfies this
// predicate and HasClock, so it carries bombs and a remaining time.
bool HasBombs(GameMode m) { return m == GameMode::BLAST || m == GameMode::CHALLENGE; }
bool HasClock(GameMode m) { return m == GameMode::TIMED || m == GameMode::CHALLENGE; }

// Once a first non-blank character is found, the search for the last one must succeed too, so the
// length is at least 1. With two leading blanks and "AB" after them, first is 2, last is 3 and the
// length is 3 - 2 + 1 = 2.
std::string Trimmed(const char* text) {
  std::string s(text);
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A required child: its text, or a note in problem when it is missing.
std::optional<std::string> Required(pugi::xml_node root, const char* name, std::string& problem) {
  // An element that is present but empty passes this test and yields an empty string; only absence
  // is an error.
  pugi::xml_node node = root.child(name);
  if (!node) {
    problem = std::string("it has no ") + name + " element";
    return std::nullopt;
  }
  return std::string(node.text().get());
}

// The flag is only ever lowered here, so a run of calls can share it and be checked once at the
// end. If several elements are missing, problem names the last of them. Text that is present but
// not a number gives 0 and leaves ok alone.
std::int32_t RequiredInt(pugi::xml_node root, const char* name, std::string& problem, bool& ok) {
  auto text = Required(root, name, problem);
  if (!text) ok = false;
  return text ? Extentions::TryParseInt(*text, 0) : 0;
}

// Without a BlockData element pugixml returns a null node with no children, so the grid stays
// empty. Both board checks accept that: a document without rows describes a game without a stored
// board.
void ReadRows(pugi::xml_node root, PreviousSessionData& data) {
  pugi::xml_node blockData = root.child("BlockData");
  for (pugi::xml_node row : blockData.children("Row")) data.blockGridInfo.emplace_back(row.text().get());
}

// The board is as wide as its first row; a row of another width is a damaged document, not a board.
bool RowsAreEven(const PreviousSessionData& data, std::string& problem) {
  if (data.blockGridInfo.empty()) return true;
  // Row 0 sets the width and the loop starts at row 1. If row 0 splits into 10 items and row 4
  // into 9, the result is false with "its row 4 has 9 cells where row 0 has 10".
  const std::size_t width = Extentions::Split(data.blockGridInfo.front(), ',').size();
  for (std::size_t r = 1; r < data.blockGridInfo.size(); ++r) {
    const std::size_t items = Extentions::Split(data.blockGridInfo[r], ',').size();
    if (items != width) {
      problem = "its row " + std::to_string(r) + " has " + std::to_string(items) + " cells where row 0 has " +
                std::to_string(width);
      return false;
    }
  }
  return true;
}

// A damaged save must not build an absurd board; no board of this game comes near these bounds.
bool BoardSizeIsSane(const PreviousSessionData& data, std::string& problem) {
  if (data.blockGridInfo.empty()) return true;
  const std::size_t columns = Extentions::Split(data.blockGridInfo.front(), ',').size();
  // Only row 0 is measured for width, so this bound covers the whole board only together with
  // RowsAreEven. A side of exactly 16 passes; 17 rows or 17 columns fail.
  if (data.blockGridInfo.size() > GameProgressManager::kMaxBoardSide || columns > GameProgressManager::kMaxBoardSide) {
    problem = "its board of " + std::to_string(data.blockGridInfo.size()) + " x " + std::to_string(columns) +
              " cells is larger than any board of the game";
    return false;
  }
  return true;
}

// A missing PlacedBombs element gives a null node and so no bombs, without an error.
void ReadBombs(pugi::xml_node root, PreviousSessionData& data) {
  for (pugi::xml_node bomb : root.child("PlacedBombs").children("Bomb"))
    data.placedBombInfo.push_back(GameProgressManager::ConverToPlacedBombInfo(bomb));
}

// The root's child of that name; a skeleton that lacks it gets it, so the document is always whole.
pugi::xml_node Element(pugi::xml_node root, const char* name) {
  pugi::xml_node node = root.child(name);
  return node ? node : GameProgressManager::CreateXElement(root, name, "");
}

// Replaces the element's text rather than adding a second element, so values already in the
// skeleton are overwritten.
void SetElement(pugi::xml_node root, const char* name, const std::string& value) {
  Element(root, name).text().set(value.c_str());
}

// An element that the writer fills with children starts empty, whatever the skeleton holds.
pugi::xml_node EmptiedElement(pugi::xml_node root, const char* name) {
  // The loop asks for the first child afresh each time, because a removed node's handle must not
  // be used to reach its sibling.
  pugi::xml_node node = Element(root, name);
  while (pugi::xml_node child = node.first_child()) node.remove_child(child);
  return node;
}

// Lets pugixml save into memory. The library may deliver one document in several chunks, so write
// appends instead of assigning.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Writes one Row element per board row, holding comma-separated block IDs. The element is emptied
// even when no generator exists, so rows from the skeleton don't pass for the current board.
void WriteRows(pugi::xml_node root, const GamePlay& play) {
  pugi::xml_node blockData = EmptiedElement(root, "BlockData");
  const GameBoardGenerator* generator = GameBoardGenerator::FindExisting();
  if (!generator) return;
  // A negative count cast straight to size_t would become huge and the loops would practically not
  // end; clamped to 0, it writes no rows.
  const auto rows = static_cast<std::size_t>(std::max(0, generator->TotalRows));
  const auto columns = static_cast<std::size_t>(std::max(0, generator->TotalColumns));
  std::string row;
  for (std::size_t r = 0; r < rows; ++r) {
    row.clear();
    for (std::size_t c = 0; c < columns; ++c) {
      // The grid is stored row after row: with 10 columns, row 2, column 3 is index 23. An index
      // past the end or an empty reference is written as -1, so each row keeps its full width and
      // passes RowsAreEven when read.
      const std::size_t at = r * columns + c;
      const Block* cell = at < play.blockGrid.size() ? play.blockGrid[at].get() : nullptr;
      row += std::to_string(cell ? cell->blockID : -1);
      row += ',';
    }
    // Drops the comma after the last cell. With zero columns the string is empty, and pop_back on
    // an empty string is undefined.
    if (!row.empty()) row.pop_back();
    GameProgressManager::CreateXElement(blockData, "Row", row);
  }
}

// Bombs are recorded by the row and column held in the block itself, not by grid index, together
// with the counter they have left.
void WriteBombs(pugi::xml_node root, const GamePlay& play) {
  pugi::xml_node bombs = EmptiedElement(root, "PlacedBombs");
  for (const auto& ref : play.blockGrid)
    if (const Block* cell = ref.get(); cell && cell->isBomb)
      GameProgressManager::CreateBombElement(bombs, cell->rowID, cell->columnID, cell->bombCounter);
}
}  // namespace

std::string GameProgressManager::UnreadableKey(GameMode mode) { return PrefKeys::GameProgress(mode) + ".unreadable"; }

void GameProgressManager::SaveGame() {
  // The guards below let a save through when GamePlay or the spawner doesn't exist; FillDocument
  // then writes default values for them.
  if (!willSave || layingOut) return;
  // A lost game is over from the moment it is lost; a rescue makes it a game again (and saves it).
  if (const GamePlay* play = GamePlay::FindExisting(); play && !play->TakesMoves()) {
    Engine::LogInfo("The game is lost: it is not saved");
    return;
  }
  // The tray is part of the game. Before it is dealt or restored, and while an emptied tray waits for
  // its new shapes, a save would keep a tray the player never had (and overwrite a stored one): the
  // move saves again once the tray is refilled.
  if (const BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting(); spawner && spawner->TrayShapes().empty())
    return;
  Engine::LogInfo("Save game");
  // The document is complete before the store is touched, so a template failure leaves the
  // previous save in place.
  const std::optional<std::string> document = BuildSaveDocument();
  if (!document) return;
  Engine::Prefs::Current().SetString(PrefKeys::GameProgress(GameController::gameMode()), *document);
}

std::optional<std::string> GameProgressManager::BuildSaveDocument() {
  // A failed load is remembered as an empty string, which differs from "not loaded yet". Later
  // calls then fail at the test below without asking for the resource again.
  if (!templateText_) templateText_ = Engine::Resources::LoadText(kTemplate).value_or("");
  // The skeleton is parsed anew for each save, so no bombs or rows from an earlier document carry
  // over.
  pugi::xml_document doc;
  if (templateText_->empty() || !doc.load_string(templateText_->c_str()) || !doc.document_element()) {
    Engine::LogError(std::string("The saved-game template '") + kTemplate + "' cannot be read; the game is not saved");
    return std::nullopt;
  }
  FillDocument(doc.document_element(), GameController::gameMode());
  StringWriter out;
  doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
  // The text is a member of a local object, so a plain return would copy it; the move avoids that.
  return std::move(out.text);
}

// Sets each element from the live objects, using 0 or "-1,-1,-1" where an object is absent.
// Without a GamePlay the BlockData of the skeleton stays as it is.
void GameProgressManager::FillDocument(pugi::xml_node root, GameMode mode) const {
  SetElement(root, "ModeName", GameModeName(mode));
  const GamePlay* play = GamePlay::FindExisting();
  if (play) WriteRows(root, *play);
  const BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  SetElement(root, "ShapeInfo", spawner ? spawner->GetAllOnBoardShapeNames() : std::string("-1,-1,-1"));
  const ScoreManager* score = ScoreManager::FindExisting();
  SetElement(root, "Score", std::to_string(score ? score->Score : 0));
  SetElement(root, "TotalRescueDone", std::to_string(play ? play->TotalRescueDone : 0));
  SetElement(root, "TotalFreeRescueDone", std::to_string(play ? play->TotalFreeRescueDone : 0));
  // In a mode without bombs the skeleton's PlacedBombs is left alone, which does no harm because
  // ParseSession skips it for that mode as well. RemainingTime works the same way under HasClock.
  if (HasBombs(mode) && play) WriteBombs(root, *play);
  if (HasClock(mode))
    if (const Timer* clock = play ? play->timeSlider.get() : nullptr)
      SetElement(root, "RemainingTime", std::to_string(clock->GetRemainingTime()));
  SetElement(root, "MovesCount", std::to_string(play ? play->MoveCount : 0));
}

// The mode argument, not the ModeName in the text, selects the optional parts. A document whose
// name parses to TIMED, read with BLAST, has its bombs read and its time skipped, while
// currentMode reports TIMED. Nothing is returned unless all required parts were found.
std::optional<PreviousSessionData> GameProgressManager::ParseSession(const std::string& text, GameMode mode,
                                                                     std::string& problem) {
  pugi::xml_document doc;
  if (pugi::xml_parse_result result = doc.load_string(text.c_str()); !result) {
    problem = std::string("it is not well-formed XML: ") + result.description();
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  if (!root) {
    problem = "it has no root element";
    return std::nullopt;
  }
  PreviousSessionData data;
  auto modeName = Required(root, "ModeName", problem);
  if (!modeName) return std::nullopt;
  // Surrounding blanks and line breaks are ignored for the lookup, but the message below quotes
  // the name as it stood.
  auto parsedMode = GameModeFromName(Trimmed(modeName->c_str()));
  if (!parsedMode) {
    problem = "its ModeName '" + *modeName + "' is not a game mode";
    return std::nullopt;
  }
  data.currentMode = *parsedMode;
  ReadRows(root, data);
  // The order matters for the message: an oversized board is reported by its size, and the
  // row-by-row comparison is then not run.
  if (!BoardSizeIsSane(data, problem) || !RowsAreEven(data, problem)) return std::nullopt;
  auto shapeInfo = Required(root, "ShapeInfo", problem);
  if (!shapeInfo) return std::nullopt;
  data.shapeInfo = *shapeInfo;
  bool ok = true;
  data.score = RequiredInt(root, "Score", problem, ok);
  data.totalRescueDone = RequiredInt(root, "TotalRescueDone", problem, ok);
  data.totalFreeRescueDone = RequiredInt(root, "TotalFreeRescueDone", problem, ok);
  if (HasBombs(mode)) ReadBombs(root, data);
  if (HasClock(mode)) data.remainingTime = RequiredInt(root, "RemainingTime", problem, ok);
  data.movesCount = RequiredInt(root, "MovesCount", problem, ok);
  // The numbers are read in one sweep and judged here, so data with a zero standing in for a
  // missing element doesn't leave this method.
  if (!ok) return std::nullopt;
  return data;
}

std::optional<PreviousSessionData> GameProgressManager::GetPreviousSessionData() {
  // Cleared before any exit, so the flag describes this call and not an earlier one.
  lastSaveUnreadable_ = false;
  const GameMode mode = GameController::gameMode();
  const std::string key = PrefKeys::GameProgress(mode);
  const std::string text = Engine::Prefs::Current().GetString(key, PrefKeys::GameProgressDefault);
  // Empty text means there is no saved game: nothing is logged and the unreadable flag stays
  // false.
  if (text.empty()) return std::nullopt;
  std::string problem;
  auto data = ParseSession(text, mode, problem);
  if (!data) {
    lastSaveUnreadable_ = true;
    KeepAside(key, text, problem);
    return std::nullopt;
  }
  // The spawner picks the catalogue list of the restored score before the tray is restored.
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting()) spawner->CheckNewShapeModule(data->score, true);
  if (GamePlay* play = GamePlay::Instance()) play->isPlayed = PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, true);
  return data;
}

// Best score and saved game are deleted before the template is loaded, so they are gone even when
// the resource is missing or unreadable. A bad template is only logged: it is neither kept aside
// nor reported by LastSaveUnreadable.
std::optional<PreviousSessionData> GameProgressManager::GetTutorialSessionData(const std::string& path) {
  const GameMode mode = GameController::gameMode();
  Engine::Prefs::Current().DeleteKey(PrefKeys::BestScore(mode));
  ClearProgress();
  const std::string text = Engine::Resources::LoadText(path).value_or("");
  if (text.empty()) return std::nullopt;
  std::string problem;
  auto data = ParseSession(text, mode, problem);
  if (!data) Engine::LogError("Board template '" + path + "' cannot be read (" + problem + ")");
  return data;
}

void GameProgressManager::KeepAside(const std::string& key, const std::string& text, const std::string& problem) {
  // Moved in one transaction: a kill in between leaves the document under one of the two keys, never
  // under neither. The next save then writes a good document without destroying the damaged one.
  const std::string aside = UnreadableKey(GameController::gameMode());
  Engine::Prefs& prefs = Engine::Prefs::Current();
  Engine::PrefsBatch batch(prefs);
  // The copy comes first, and && skips the deletion when it fails, so the original key isn't
  // removed without a copy.
  bool kept = prefs.SetString(aside, text) && prefs.DeleteKey(key);
  // Commit stands on the left so that it runs even if a step above failed; the message then claims
  // a kept document only when all three succeeded.
  kept = batch.Commit() && kept;
  Engine::LogError("Saved game '" + key + "' cannot be read (" + problem + "); starting without it" +
                   (kept ? ", the document is kept as '" + aside + "'" : ""));
}

// Affects the mode's regular key only; a document kept under UnreadableKey stays.
void GameProgressManager::ClearProgress() {
  Engine::LogInfo("clear save");
  Engine::Prefs::Current().DeleteKey(PrefKeys::GameProgress(GameController::gameMode()));
}

// Appends without looking for an element of the same name. WriteRows relies on this for its
// repeated Row elements; to update a single element, use SetElement.
pugi::xml_node GameProgressManager::CreateXElement(pugi::xml_node parent, const std::string& elementName,
                                                   const std::string& value) {
  pugi::xml_node node = parent.append_child(elementName.c_str());
  node.text().set(value.c_str());
  return node;
}

// The attribute names must match those read by ConverToPlacedBombInfo, where a misspelt one would
// silently read as 0.
pugi::xml_node GameProgressManager::CreateBombElement(pugi::xml_node parent, std::int32_t rowID, std::int32_t columnID,
                                                      std::int32_t bombCounter) {
  pugi::xml_node node = parent.append_child("Bomb");
  node.append_attribute("rowID").set_value(rowID);
  node.append_attribute("columnID").set_value(columnID);
  node.append_attribute("bombCounter").set_value(bombCounter);
  return node;
}

PlacedBomb GameProgressManager::ConverToPlacedBombInfo(pugi::xml_node element) {
  // A missing attribute gives an empty string in pugixml, which reads as 0 like any other text
  // that isn't a number.
  auto attr = [&](const char* name) { return Extentions::TryParseInt(element.attribute(name).value(), 0); };
  return PlacedBomb(attr("rowID"), attr("columnID"), attr("bombCounter"));
}

}  // namespace Project::Game
