#pragma once
// Rescue: the popup that rescues a lost game for 200 coins of the reward balance, or for free while
// this game's free rescue is left (the watch-video button; the video itself comes with the adverts).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The reward-balance rescue popup.
class Rescue : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> btnWatchVideo;  ///< the free rescue
  Engine::Ref<Engine::Text> txtRescueReason;  ///< why the game was lost

  /// Sets the reason text and whether the free rescue can be taken.
  void OnEnable() override;
  /// Pays 200 from the reward balance and rescues, or discards the rescue when short.
  void OnRescueUsingCoins();
  /// Closes the popup and discards the rescue.
  void OnCloseButtonPressed();
  /// The free rescue (until the adverts come, the video counts as watched at once).
  void OnRescueUsingWatchVideo();
  /// The video's result: a watched video rescues for free.
  void OnWatchVideoSuccess(bool result);

 private:
  static void BackToPlay();
};

}  // namespace Project::Game
