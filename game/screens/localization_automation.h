#pragma once
// The automation driver's "language" command: the language in use and the offered ones; with "set" it
// first switches language as the language screen's button does (stored, announced to every label).
namespace Project::Game {

/// Registers the language command with the automation driver.
class LocalizationAutomation {
 public:
  /// Adds "language".
  static void Register();
};

}  // namespace Project::Game
