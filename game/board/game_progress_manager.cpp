#include "game/board/game_progress_manager.h"


#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/resources.h"
#include "game/board/game_play.h"
#include "game/foundation/extentions.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"

namespace Project::Game {
namespace {
bool HasBombs(GameMode m) { return m == GameMode::BLAST || m == GameMode::CHALLENGE; }
bool HasClock(GameMode m) { return m == GameMode::TIMED || m == GameMode::CHALLENGE; }

std::string Trimmed(const char* text) {
  std::string s(text);
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A required child: its text, or a note in problem when it is missing.
std::optional<std::string> Required(pugi::xml_node root, const char* name, std::string& problem) {
  pugi::xml_node node = root.child(name);
  if (!node) {
    problem = std::string("it has no ") + name + " element";
    return std::nullopt;
  }
  return std::string(node.text().get());
}

std::int32_t RequiredInt(pugi::xml_node root, const char* name, std::string& problem, bool& ok) {
  auto text = Required(root, name, problem);
  if (!text) ok = false;
  return text ? Extentions::TryParseInt(*text, 0) : 0;
}

void ReadRows(pugi::xml_node root, PreviousSessionData& data) {
  pugi::xml_node blockData = root.child("BlockData");
  for (pugi::xml_node row : blockData.children("Row")) data.blockGridInfo.emplace_back(row.text().get());
}

// A damaged save must not build an absurd board; no board of this game comes near these bounds.
bool BoardSizeIsSane(const PreviousSessionData& data, std::string& problem) {
  if (data.blockGridInfo.empty()) return true;
  const std::size_t columns = Extentions::Split(data.blockGridInfo.front(), ',').size();
  if (data.blockGridInfo.size() > GameProgressManager::kMaxBoardSide || columns > GameProgressManager::kMaxBoardSide) {
    problem = "its board of " + std::to_string(data.blockGridInfo.size()) + " x " + std::to_string(columns) +
              " cells is larger than any board of the game";
    return false;
  }
  return true;
}

void ReadBombs(pugi::xml_node root, PreviousSessionData& data) {
  for (pugi::xml_node bomb : root.child("PlacedBombs").children("Bomb"))
    data.placedBombInfo.push_back(GameProgressManager::ConverToPlacedBombInfo(bomb));
}
}  // namespace

void GameProgressManager::SaveGame() {
  if (!willSave) return;
  // Minimal form until the saved-game writer is built: nothing is written yet, so a game in progress
  // is not resumed after the app is left.
}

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
  auto parsedMode = GameModeFromName(Trimmed(modeName->c_str()));
  if (!parsedMode) {
    problem = "its ModeName '" + *modeName + "' is not a game mode";
    return std::nullopt;
  }
  data.currentMode = *parsedMode;
  ReadRows(root, data);
  if (!BoardSizeIsSane(data, problem)) return std::nullopt;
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
  if (!ok) return std::nullopt;
  return data;
}

std::optional<PreviousSessionData> GameProgressManager::GetPreviousSessionData() {
  lastSaveUnreadable_ = false;
  const GameMode mode = GameController::gameMode;
  const std::string key = PrefKeys::GameProgress(mode);
  const std::string text = Engine::Prefs::Current().GetString(key, PrefKeys::GameProgressDefault);
  if (text.empty()) return std::nullopt;
  std::string problem;
  auto data = ParseSession(text, mode, problem);
  if (!data) {
    // The stored text stays where it is: it is reported, not thrown away.
    lastSaveUnreadable_ = true;
    Engine::LogError("Saved game '" + key + "' cannot be read (" + problem + "); starting without it");
    return std::nullopt;
  }
  // The spawner picks the catalogue list of the restored score before the tray is restored.
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting()) spawner->CheckNewShapeModule(data->score, true);
  if (GamePlay* play = GamePlay::Instance()) play->isPlayed = PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, true);
  return data;
}

std::optional<PreviousSessionData> GameProgressManager::GetTutorialSessionData(const std::string& path) {
  const GameMode mode = GameController::gameMode;
  Engine::Prefs::Current().DeleteKey(PrefKeys::BestScore(mode));
  ClearProgress();
  const std::string text = Engine::Resources::LoadText(path).value_or("");
  if (text.empty()) return std::nullopt;
  std::string problem;
  auto data = ParseSession(text, mode, problem);
  if (!data) Engine::LogError("Board template '" + path + "' cannot be read (" + problem + ")");
  return data;
}

void GameProgressManager::ClearProgress() {
  Engine::LogInfo("clear save");
  Engine::Prefs::Current().DeleteKey(PrefKeys::GameProgress(GameController::gameMode));
}

pugi::xml_node GameProgressManager::CreateXElement(pugi::xml_node parent, const std::string& elementName,
                                                   const std::string& value) {
  pugi::xml_node node = parent.append_child(elementName.c_str());
  node.text().set(value.c_str());
  return node;
}

pugi::xml_node GameProgressManager::CreateBombElement(pugi::xml_node parent, std::int32_t rowID, std::int32_t columnID,
                                                      std::int32_t bombCounter) {
  pugi::xml_node node = parent.append_child("Bomb");
  node.append_attribute("rowID").set_value(rowID);
  node.append_attribute("columnID").set_value(columnID);
  node.append_attribute("bombCounter").set_value(bombCounter);
  return node;
}

PlacedBomb GameProgressManager::ConverToPlacedBombInfo(pugi::xml_node element) {
  auto attr = [&](const char* name) { return Extentions::TryParseInt(element.attribute(name).value(), 0); };
  return PlacedBomb(attr("rowID"), attr("columnID"), attr("bombCounter"));
}

}  // namespace Project::Game
