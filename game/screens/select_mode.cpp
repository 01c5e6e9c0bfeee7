#include "game/screens/select_mode.h"

#include <algorithm>
#include <cctype>

#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

std::string SelectMode::ButtonName(GameMode mode) {
  std::string name = GameModeName(mode);
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  // CHALLENGE becomes "btn-challenge", the exact name ShowModes searches for.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "btn-" + name;
}

std::string SelectMode::ModeTag(GameMode mode) { return "txt-mode-" + ButtonName(mode).substr(4); }

// Every mode is on offer, as in the shipped game description (GameInfo::DefaultModes).
std::vector<SelectMode::ModeEntry> SelectMode::ModeEntries() {
  return {{GameMode::CLASSIC, true}, {GameMode::TIMED, true}, {GameMode::BLAST, true},
          {GameMode::ADVANCE, true}, {GameMode::CHALLENGE, true}};
}

// What sets the modes apart: the clock (TIMED, CHALLENGE: 60 s, 5 s more per cleared line), the tray
// refilled slot by slot as shapes are placed (BLAST, CHALLENGE; otherwise after all three) and the
// harder first shape list (ADVANCE, CHALLENGE: more five-block and odd shapes).
std::string SelectMode::ModeHint(GameMode mode) {
  switch (mode) {
    case GameMode::CLASSIC: return "At your own pace: a new tray after three";
    case GameMode::TIMED: return "Beat the clock: every line adds 5 s";
    case GameMode::BLAST: return "Each shape you place is replaced at once";
    case GameMode::ADVANCE: return "Bigger, trickier shapes from the start";
    case GameMode::CHALLENGE: return "Clock, trickier shapes, refills at once";
  }
  return "";
}

void SelectMode::OnStart() { ShowModes(ModeEntries()); }

void SelectMode::ShowModes(const std::vector<ModeEntry>& entries) {
  Engine::Object* content = mainContent.get();
  if (!content) return;
  for (const auto& [mode, active] : entries)
    if (Engine::Object* button = content->Find(ButtonName(mode))) button->SetActive(active);
}

void SelectMode::OnCloseButtonPressed() {
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().OnBackButtonPressed();
}

void SelectMode::Choose(GameMode mode) {
  AudioManager::Checked().PlayButtonClickSound();
  GameController::gameMode() = mode;
  StackManager::Checked().LoadGamePlayFromModeSelection();
}

}  // namespace Project::Game
