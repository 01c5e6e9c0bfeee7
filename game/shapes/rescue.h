#pragma once
// Rescue: the popup that rescues a lost game for 200 coins of the reward balance, or for free behind a
// rewarded video while this game's free rescue is left.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/prefs_watch.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The reward-balance rescue popup.
class Rescue : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> btnWatchVideo;  ///< the free rescue
  Engine::Ref<Engine::Text> txtRescueReason;  ///< why the game was lost
  Engine::Ref<Engine::Button> btnPay;         ///< the 200-coin rescue
  Engine::Ref<Engine::Text> txtPayReason;     ///< why the reward balance cannot pay it now
  Engine::Ref<Engine::Text> txtVideoNotice;   ///< why a video brought no rescue (for a few seconds)

  /// Sets the reason text and whether the free rescue can be taken.
  void OnEnable() override;
  /// The pay button follows the reward balance.
  void OnUpdate() override;
  /// Pays 200 from the reward balance and rescues, or discards the rescue when short.
  void OnRescueUsingCoins();
  /// Closes the popup and discards the rescue.
  void OnCloseButtonPressed();
  /// The free rescue: a rewarded video, and once it has granted and closed, the rescue.
  void OnRescueUsingWatchVideo();
  /// The video's result: a granted video rescues for free (nothing once the popup is not on top).
  void OnWatchVideoSuccess(bool result);

 private:
  static void BackToPlay();
  bool OnTop() const;
  void ShowVideoRefusal(const std::string& reason);
  void RefreshPay();
  Engine::PrefsWatch balance_;  // the pay button follows the stored reward balance
};

}  // namespace Project::Game
