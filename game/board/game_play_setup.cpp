// GamePlay: the start-up of a game (board, focus and advert hooks, first-start branch, the clock of the
// clock modes) and the hooks of the gold-chest reward cell.
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/foundation/reference_helper.h"
#include "game/screens/application_status.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_sounds.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
constexpr float kHelpDelay = 0.5f;    // seconds before the mode's help is offered
constexpr float kReportDelay = 1.5f;  // seconds before an advert or level-start report is sent

using Report = AnalyticsConnector::Operation;

void SetFocusCall(bool value) {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = value;
}

void SaveGame() {
  if (GameProgressManager* progress = GameProgressManager::FindExisting()) progress->SaveGame();
}

// The report runs on the controller, so it is dropped with it.
void ReportLater(const Engine::Ref<GamePlay>& play, Report report) {
  if (GamePlay* live = play.get())
    live->StartRoutine(ReferenceHelper::DelayCallFunc(kReportDelay, [report] { AnalyticsConnector::Track(report); }));
}

void ShowBanner(const Engine::Ref<GamePlay>& play) {
  AdManager::ShowBannerAd([play] { ReportLater(play, &AnalyticsConnector::Tracking_BannerAd); });
}

// The clips are editor data; the game's own are taken where none is set. Asked for ahead: they are made
// over the first frames, never in the frame that needs them.
void TakeClip(std::shared_ptr<Engine::AudioClip>& slot, std::shared_ptr<Engine::AudioClip> made) {
  if (!slot) slot = std::move(made);
}
}  // namespace

void GamePlay::OnStart() {
  TakeClip(blockPlaceSound, GameSounds::Ahead(GameSounds::kPlace));
  TakeClip(touchShape, GameSounds::Ahead(GameSounds::kLift));
  TakeClip(blockNotPlacedSound, GameSounds::Ahead(GameSounds::kNotPlaced));
  TakeClip(lineClear1, GameSounds::Ahead(GameSounds::LineClearName(1)));
  TakeClip(lineClear2, GameSounds::Ahead(GameSounds::LineClearName(2)));
  TakeClip(lineClear3, GameSounds::Ahead(GameSounds::LineClearName(3)));
  TakeClip(lineClear4, GameSounds::Ahead(GameSounds::LineClearName(4)));

  TimerController& countdowns = TimerController::Checked();
  countdowns.CheckInvoke();
  // The countdowns outlive this controller: the handlers hold it weakly.
  const Engine::Ref<GamePlay> self(this);
  countDownToken_ = countdowns.endCountDown.Subscribe([self](bool ended) {
    if (GamePlay* play = self.get()) play->CheckButtonReward(ended);
  });
  countDownExtraToken_ = countdowns.endCountDownExtra.Subscribe([self](bool ended) {
    if (GamePlay* play = self.get()) play->CheckButtonReward(ended);
  });
  CreateBoardGame();
  SetUpStart();
  if (!object().activeInHierarchy()) return;  // the first-start branch has put a new game in this one's place
  if (!TimerController::Checked().stillCountDown) StartRoutine(WaitForNonPickup());
  if (GameModeUsesClock(GameController::gameMode))
    if (Timer* clock = timeSlider.get()) clock->object().SetActive(true);  // showing it starts the ticks
  StartRoutine(DelayFunction(kHelpDelay, [this] { CheckForHelp(); }));
  StartRoutine(ReferenceHelper::DelayCallFunc(kReportDelay, [] { AnalyticsConnector::Track(&AnalyticsConnector::Tracking_LevelStart); }));
}

void GamePlay::CreateBoardGame() {
  isPlayed = PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, PrefKeys::OldPlayerDefault);
  // Without the tutorial a first-time player gets the normal board and tray; "Old-Player" is not
  // stored, so the tutorial still runs once it exists.
  if (!isPlayed && !tutorialAvailable) isPlayed = true;
  GameBoardGenerator* generator = GameBoardGenerator::Instance();
  if (generator) generator->GenerateBoard();
  // The new-best banner plays once per game: a new game, however it was started, has not shown it yet;
  // a resumed game keeps the flag stored with it.
  const bool resumed = isPlayed && generator && generator->previousSessionData;
  if (!resumed) {
    PrefKeys::WriteLowerTrue(PrefKeys::NewBestScore, false);
    if (ScoreManager* score = ScoreManager::FindExisting()) score->newBestBool = false;
  }
}

void GamePlay::SetUpStart() {
  const Engine::Ref<GamePlay> self(this);
  SetFocusCall(true);
  ShowBanner(self);
  // One handler per live game, taken off with it (OnDestroy): a return to the app shows one advert.
  if (ApplicationStatus* status = ApplicationStatus::instance.get())
    focusToken_ = status->focusCallback.Subscribe([self] {
      AdManager::ShowInterstitialAd(AdsPanel::FindExisting(), [self] {
        SetFocusCall(true);
        // A controller that is gone has no game of its own left to save.
        if (GamePlay* play = self.get(); play && !play->isPlayed) SaveGame();
        ReportLater(self, &AnalyticsConnector::Tracking_IntersAd);
      });
    });
  Engine::Prefs& prefs = Engine::Prefs::Current();
  if (prefs.GetInt(PrefKeys::FirstTime, PrefKeys::FirstTimeDefault) == 0) {
    if (prefs.GetString(PrefKeys::GameOver, "") == "Over") {
      PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
      StackManager::Checked().RestartGamePlay();
      // The restart only takes this screen off the stack. Left in the scene it would stay the
      // registered controller, and the new game's controller would give way to it: this one goes.
      object().Destroy();
      return;
    }
    prefs.SetInt(PrefKeys::FirstTime, 1);
    AdManager::ShowInterstitialAd(AdsPanel::FindExisting(), [self] {
      SaveGame();
      SetFocusCall(true);
      ReportLater(self, &AnalyticsConnector::Tracking_IntersAd);
    });
  }
  if (GameProgressManager* progress = GameProgressManager::FindExisting()) progress->willSave = true;
  // The engine's pointer is a single finger already: there is no second touch to switch off.
  if (isPlayed) stepTutorial = 2;
  highlightingBlocks.clear();
  _tempBrokeBlock.clear();
  ShowBanner(self);
}

void GamePlay::OnDisable() {
  // A countdown manager that is gone took its events and these handlers with it.
  if (TimerController* countdowns = TimerController::instance.get()) {
    countdowns->endCountDown.Unsubscribe(countDownToken_);
    countdowns->endCountDownExtra.Unsubscribe(countDownExtraToken_);
  }
  countDownToken_ = countDownExtraToken_ = 0;
}

void GamePlay::OnDestroy() {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCallback.Unsubscribe(focusToken_);
  focusToken_ = 0;
}

void GamePlay::CheckForHelp() {
  // The mode help screens hook in here with the prop tutorials and help.
}

void GamePlay::CheckButtonReward(bool) {
  // The gold chest on the board comes with the rewards: the chest placement starts here.
}

Engine::Routine GamePlay::WaitForNonPickup() {
  // The gold chest on the board comes with the rewards: the chest placement waits and runs here.
  co_return;
}

void GamePlay::RecheckFilledBlock() {
  // The gold chest on the board comes with the rewards: the candidate cells are gathered here.
}

void GamePlay::ResetGridRewardButton() {
  // The gold chest on the board comes with the rewards: every shown chest is hidden here.
}

}  // namespace Project::Game
