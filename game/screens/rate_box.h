#pragma once
// RateBox: the game's own rating box with three answers: rate now (opens the app's store page), later,
// and no thanks (not asked again in this run). While it shows, the back key is its "later" and a running
// game clock waits, so the box never costs a timed game its seconds.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Project::Game {

class Timer;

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
  /// True while a rating box is shown in the loaded scenes, and in the frame the back key closed one:
  /// the back key is then the box's, and nothing under it acts on it.
  static bool TakesBackKey();

  void OnUpdate() override;

 private:
  void Hide();
  Engine::Ref<Timer> heldClock_;  ///< the game clock this box stopped, started again when it hides
  std::uint64_t backFrame_ = 0;   ///< the frame the back key closed the box
};

}  // namespace Project::Game
