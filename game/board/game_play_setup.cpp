// GamePlay: the start-up of a game (board, focus and advert hooks, first-start branch, the clock of the
// clock modes) and the hooks of the gold-chest reward cell.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/board/game_progress_manager.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/foundation/reference_helper.h"
#include "game/screens/application_status.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/game_sounds.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/timer.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/tutorial/in_game_help.h"
#include "game/tutorial/tutorial_finger_controller.h"

namespace Project::Game {
namespace {
constexpr float kHelpDelay = 0.5f;    // seconds before the mode's help is offered
constexpr float kReportDelay = 1.5f;  // seconds before an advert or level-start report is sent
constexpr float kChestRetrySeconds = 2.0f;  // a board without a place for the chest is looked at again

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
  TakeClip(GoldChestCountDownSound, GameSounds::Ahead(GameSounds::kChest));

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
  if (!countdowns.stillCountDown) CheckButtonReward(true);
  if (GameModeUsesClock(GameController::gameMode()))
    if (Timer* clock = timeSlider.get()) clock->object().SetActive(true);  // showing it starts the ticks
  StartRoutine(DelayFunction(kHelpDelay, [this] { CheckForHelp(); }));
  StartRoutine(ReferenceHelper::DelayCallFunc(kReportDelay, [] { AnalyticsConnector::Track(&AnalyticsConnector::Tracking_LevelStart); }));
}

void GamePlay::CreateBoardGame() {
  isPlayed = PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, PrefKeys::OldPlayerDefault);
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
    // A new player's first touch is the tutorial, not an advert: the first one comes at the end of a
    // game. Its save would also keep the tutorial board as an ordinary saved game.
    if (isPlayed)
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
  // The first-play tutorial teaches by itself: the help waits for the ordinary game (AdvanceTutorial).
  if (!isPlayed) return;
  const GameMode mode = GameController::gameMode();
  const bool hasModeHelp = mode == GameMode::TIMED || mode == GameMode::BLAST || mode == GameMode::ADVANCE;
  if (hasModeHelp &&
      Engine::Prefs::Current().GetInt(PrefKeys::IsHelpShown(mode), PrefKeys::IsHelpShownDefault) == 0) {
    object().AddComponent<InGameHelp>().StartHelp();
    return;
  }
  ShowBasicHelp();
}

void GamePlay::ShowBasicHelp() {
  if (Engine::Prefs::Current().GetInt(PrefKeys::IsBasicHelpShown, PrefKeys::IsBasicHelpShownDefault) != 0) return;
  InGameHelp* help = object().GetComponent<InGameHelp>();
  if (!help) help = &object().AddComponent<InGameHelp>();
  help->ShowBasicHelp();
}

void GamePlay::OnHelpPopupClosed() {
  if (GameController::gameMode() == GameMode::TIMED)
    if (Timer* clock = timeSlider.get()) clock->ResumeTimer();
  ShowBasicHelp();
}

void GamePlay::CheckButtonReward(bool countDown) {
  if (countDown) {
    // A placement already under way gives way to this one: the chest moves to a newly chosen cell.
    if (chestPlacement_) StopRoutine(chestPlacement_);
    chestPlacement_ = StartRoutine(WaitForNonPickup());
    return;
  }
  // The gift countdown restarted: the gift was claimed, so its chest must not stay on the board to be
  // claimed again.
  if (chestPlacement_) StopRoutine(chestPlacement_);
  chestPlacement_ = 0;
  ResetGridRewardButton();
}

Engine::Routine GamePlay::WaitForNonPickup() {
  for (;;) {
    // Never under the finger's shape: the chest waits for the drop. A lost board gets none (it would
    // ring under the game-over screen); a rescued one does.
    Engine::WaitUntil dropped{[this] { return !currentShape && TakesMoves(); }};  // named: see WaitUntil
    co_await dropped;
    ResetGridRewardButton();
    RecheckFilledBlock();
    if (!filledBlock.empty()) break;
    co_await Engine::WaitForSeconds{kChestRetrySeconds};
  }
  if (TutorialFingerController* fingers = TutorialFingerController::instance.get())
    fingers->HideTutorialFinger(TypeStatus::CHEST_TUTORIAL);
  // From 0 up to the last candidate, which is never chosen (one candidate: the first).
  const int count = static_cast<int>(filledBlock.size());
  const int i = count > 1 ? Engine::Random::Range(0, count - 1) : 0;
  Block* cell = filledBlock[static_cast<std::size_t>(i)].get();
  Engine::Button* chest = cell ? cell->rewardButton.get() : nullptr;
  if (!chest) co_return;
  chest->object().SetActive(true);
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayOnShot(GoldChestCountDownSound);
  Engine::LogInfo("Gold chest on cell " + std::to_string(cell->rowID) + "," + std::to_string(cell->columnID));
  if (DataTutorialController* tutorial = DataTutorialController::instance.get()) {
    const Engine::Ref<Engine::Object> anchor = cell->anchorHand;
    tutorial->DataGoldChestTutorial([anchor] {
      if (TutorialFingerController* fingers = TutorialFingerController::instance.get())
        fingers->CheckActiveFingers(anchor.get(), TypeStatus::CHEST_TUTORIAL);
    });
  }
  chest->AddListener([] {
    if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->ChestClaimed(0);
    if (GamePlayUI* ui = GamePlayUI::FindExisting()) ui->ClaimCoinButtonClick();
    if (DataTutorialController* tutorial = DataTutorialController::instance.get()) tutorial->CompleteChest();
  });
  chestPlacement_ = 0;
}

void GamePlay::RecheckFilledBlock() {
  filledBlock.clear();
  int rows = 0, columns = 0;
  for (const auto& ref : blockGrid)
    if (const Block* b = ref.get()) {
      rows = std::max(rows, b->rowID + 1);
      columns = std::max(columns, b->columnID + 1);
    }
  // Inner cells only: the edge rows and columns sit under the bar, the props and the finger's way in.
  // A bomb keeps its counter in sight, so it carries no chest.
  for (const auto& ref : blockGrid) {
    Block* b = ref.get();
    if (!b || !b->isFilled || b->isBomb) continue;
    if (b->rowID == 0 || b->rowID == rows - 1 || b->columnID == 0 || b->columnID == columns - 1) continue;
    filledBlock.emplace_back(b);
  }
}

void GamePlay::ResetGridRewardButton() {
  for (const auto& ref : blockGrid)
    if (Block* b = ref.get())
      if (Engine::Button* chest = b->rewardButton.get(); chest && chest->object().activeSelf()) {
        chest->object().SetActive(false);
        chest->RemoveAllListeners();
      }
}

Block* GamePlay::ChestCell() const {
  for (const auto& ref : blockGrid)
    if (Block* b = ref.get())
      if (const Engine::Button* chest = b->rewardButton.get(); chest && chest->object().activeSelf()) return b;
  return nullptr;
}

}  // namespace Project::Game
