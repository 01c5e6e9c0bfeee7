#pragma once
// GameOver: the game-over screen: the final score, the best score of the mode and the coin reward
// (paid to the reward balance), the new-record popup, and the ways on: home, replay, other modes, the
// free continue, the two paid rescues and the rating link.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/prefs_watch.h"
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
  Engine::Ref<Engine::Button> btnContinue;      ///< the free continue (behind a rewarded video)
  Engine::Ref<Engine::Button> btnRescueCoins;   ///< opens the coin rescue (PopupOver)
  Engine::Ref<Engine::Button> btnRescueReward;  ///< opens the reward-balance rescue (Rescue)
  Engine::Ref<Engine::Object> paidRescues;      ///< the row of the two paid rescues with their captions
  Engine::Ref<Engine::Text> txtRescueCaption;   ///< the line over the paid rescues: what is left, or why a video gave none
  Engine::Ref<Engine::Text> txtCoinsBalance;    ///< under the coin rescue: the coin balance that pays it
  Engine::Ref<Engine::Text> txtCoinsReason;     ///< under that: why it cannot be paid now
  Engine::Ref<Engine::Text> txtRewardBalance;   ///< under the reward rescue: the reward balance that pays it
  Engine::Ref<Engine::Text> txtRewardReason;    ///< under that: why it cannot be paid now

  /// A record is a score above the best the mode had when the game began (0 when none was stored);
  /// a resumed game that had passed its best before it was left (beatenBeforeResume) is one too.
  /// A score of 0 never is.
  static bool IsNewRecord(std::int32_t score, std::int32_t bestAtStart, bool beatenBeforeResume);

  /// The rescue buttons follow what is left of this game's rescues.
  void OnEnable() override;
  /// The paid rescues' prices follow the two balances.
  void OnUpdate() override;
  /// Called once the screen is open: counts the game, keeps a new best (with the record popup for a
  /// record), shows the numbers and credits the reward to the reward balance.
  void SetLevelScore(std::int32_t score, std::int32_t coinReward);
  /// Home: closes the screen through the stack (a new classic game starts).
  void OnHomeButtonPressed();
  /// Starts a new game of the mode.
  void OnReplayButtonPressed();
  /// The free continue: a rewarded video, and once it has granted and closed, back to the game and the
  /// instant rescue (once per game by default).
  void OnRewardedVideoButtonPressed();
  /// The continue after a granted video (nothing when the screen is no longer on top).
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
  /// Dims a paid rescue whose balance cannot pay it, with the reason.
  void RefreshPrices();

 private:
  static bool Ready();
  bool OnTop() const;
  void ShowVideoRefusal(const std::string& reason);
  void OpenRecordPopup();
  Engine::PrefsWatch balances_;  // the prices follow the stored balances
};

}  // namespace Project::Game
