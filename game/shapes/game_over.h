#pragma once
// GameOver: the game-over screen: the final score, the best score of the mode and the coin reward
// (paid to the reward balance), the new-record popup, and the ways on: home, replay, other modes, the
// free continue, the two paid rescues and the rating link.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The game-over screen (scene singleton).
class GameOver : public Singleton<GameOver> {
 public:
  static constexpr const char* kNewRecordPopup = "Prefabs/Popups/NewRecordPopup";  ///< its template

  Engine::Ref<Engine::Text> txtScore;       ///< final score
  Engine::Ref<Engine::Text> txtBestScore;   ///< best score of the mode
  Engine::Ref<Engine::Text> txtCoinReward;  ///< coins paid for this game
  Engine::Ref<Engine::Object> gameOver;     ///< the panel that the board-review control hides
  std::string newRecordPopupObj = kNewRecordPopup;  ///< template of the new-record popup
  std::string rateURL;                      ///< the game's store page; empty: the one in settings.json
  Engine::Ref<Engine::Button> btnContinue;      ///< the free continue
  Engine::Ref<Engine::Button> btnRescueCoins;   ///< opens the coin rescue (PopupOver)
  Engine::Ref<Engine::Button> btnRescueReward;  ///< opens the reward-balance rescue (Rescue)
  Engine::Ref<Engine::Text> txtRescueCaption;   ///< the line over the paid rescues: what is left

  /// The rescue buttons follow what is left of this game's rescues.
  void OnEnable() override;
  /// Called once the screen is open: counts the game, keeps a new best (with its popup), shows the
  /// numbers and credits the reward to the reward balance.
  void SetLevelScore(std::int32_t score, std::int32_t coinReward);
  /// Home: closes the screen through the stack (a new classic game starts).
  void OnHomeButtonPressed();
  /// Starts a new game of the mode.
  void OnReplayButtonPressed();
  /// The free continue: a rewarded video, and with its reward back to the game and the instant rescue
  /// (once per game by default).
  void OnRewardedVideoButtonPressed();
  /// The continue once the video's reward is earned (nothing when the screen is no longer on top).
  void ContinueAfterVideo();
  /// Opens "SelectMode" over the screen.
  void OnModesButtonPressed();
  /// Opens the coin rescue popup.
  void OnRescueCoinsButtonPressed();
  /// Opens the reward-balance rescue popup.
  void OnRescueRewardButtonPressed();
  /// Opens the store page (no click sound, no touch test).
  void Rate();
  /// Shows each rescue button only while that rescue is left.
  void RefreshRescueButtons();

 private:
  static bool Ready();
  bool OnTop() const;
};

}  // namespace Project::Game
