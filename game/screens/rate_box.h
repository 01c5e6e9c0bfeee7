#pragma once
// RateBox: the game's own rating box with three answers: rate now (opens the app's store page), later,
// and no thanks (not asked again in this run).
#include <string>

#include "engine/core/component.h"

namespace Project::Game {

/// The rating box (on the box's object, which it shows and hides).
class RateBox : public Engine::Component {
 public:
  std::string storeUrl;  ///< the app's store page (setting; empty: the settings' store page)

  /// Shows the box.
  void Show();
  /// True while the box is shown.
  bool Shown() const;
  /// Opens the store page and hides the box.
  void ClickRateNow();
  /// Hides the box.
  void ClickLater();
  /// Not asked again in this run; hides the box.
  void ClickNoThanks();
};

}  // namespace Project::Game
