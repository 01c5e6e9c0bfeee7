#pragma once
// Settings: the "Settings" popup: the sound and music switches, the rate, about and language links,
// and its close button.
#include "engine/core/component.h"

namespace Project::Game {

/// The settings popup.
class Settings : public Engine::Component {
 public:
  /// Opens the store page of the maker's other game.
  void OnRateButtonPressed();
  /// Opens the about page.
  void OnAboutButtonPressed();
  /// Closes the popup.
  void OnCloseButtonPressed();
  /// Puts "SelectLanguage" where this popup was, without this popup's closing animation.
  void OnSelectLanguageButtonPressed();
};

}  // namespace Project::Game
