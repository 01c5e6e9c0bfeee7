// GamePlay: the lost game: the loss notices, the game-over sequence and its diagonal sweep.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/board/game_progress_manager.h"
#include "game/foundation/access_settings.h"
#include "game/foundation/pref_keys.h"
#include "game/foundation/reference_helper.h"
#include "game/leaderboard/get_from_database.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/game_over.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
constexpr int kLastSweepStep = 19;     // the sweep's steps are the anti-diagonals 0..18
constexpr float kSweepStep = 0.1f;     // seconds per anti-diagonal
constexpr std::int32_t kGameReward = 10;

void StartRescueScreen(GameOverReason reason) {
  GamePlayUI& ui = GamePlayUI::Checked();
  ui.currentGameOverReson = reason;
  ui.StartRoutine(ui.ShowRescueScreen(reason));
}

// The sweep with reduced motion: every cell's cover fades in (or out) at once.
void FadeCover(const std::vector<Engine::Ref<Block>>& cells, float amount) {
  for (const auto& ref : cells) {
    Block* cell = ref.get();
    Engine::Image* cover = cell ? cell->overBlock.get() : nullptr;
    if (!cover) continue;
    const float alpha = cover->color.a;
    if (amount > 0) {
      cover->fillAmount = amount;
      cover->color.a = 0;
      Engine::UiTweens::Fade(*cover, alpha, AccessSettings::kFadeSeconds);
      continue;
    }
    Engine::Ref<Engine::Image> faded(cover);
    Engine::UiTweens::Fade(*cover, 0, AccessSettings::kFadeSeconds).OnComplete([faded, alpha, amount] {
      if (Engine::Image* c = faded.get()) {
        c->fillAmount = amount;
        c->color.a = alpha;
      }
    });
  }
}
}  // namespace

bool GamePlay::TakesMoves() const {
  if (lostBoard || gameOverRunning) return false;
  // The clock's time-out is known by its reason (from its tick on) until a rescue clears it.
  const GamePlayUI* ui = GamePlayUI::FindExisting();
  return !(ui && ui->currentGameOverReson.has_value());
}

void GamePlay::OnGameLost() {
  // Nothing of a lost board may be resumed or replayed; a rescue makes it a game again and saves it.
  if (GameProgressManager* progress = GameProgressManager::FindExisting()) progress->ClearProgress();
  // The clock stops with the game however it was lost (a bomb's game over does not pass the notice that
  // pauses it); a rescue starts it again.
  if (Timer* clock = timeSlider.get()) clock->PauseTimer();
  holdingHand = false;
  hold_Duration = 0;
  if (currentShape) {
    StopHighlighting();
    ReturnShapeNormal();
  }
  // As when no shape fits: nothing on the tray or the prop bar answers until a rescue.
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting())
    for (ShapeInfo* shape : spawner->TrayShapes())
      if (shape->imageTransform) shape->imageTransform->raycastTarget = false;
  if (RotateShapeController* props = RotateShapeController::FindExisting()) {
    if (props->rotateButton) props->rotateButton->interactable = false;
    if (props->destructButton) props->destructButton->interactable = false;
  }
  if (EraseBlockController* erase = EraseBlockController::FindExisting()) erase->AllEraseImageCheck(false);
}

void GamePlay::OnUnableToPlaceShape() {
  // Every tray slot's arrival runs the board test, so one lost board can report itself several times;
  // a board lost another way (the clock) keeps its own reason.
  if (!TakesMoves()) return;
  lostBoard = true;
  OnGameLost();
  StartRescueScreen(GameOverReason::OUT_OF_MOVES);
  Engine::Prefs& prefs = Engine::Prefs::Current();
  prefs.SetString(PrefKeys::GameOver, "Over");
  if (GetFromDatabase* client = GetFromDatabase::instance.get())
    StartRoutine(client->UpdateCurrentUserScore(prefs.GetInt(PrefKeys::BestScore(GameController::gameMode()), PrefKeys::BestScoreDefault)));
}

void GamePlay::OnBombCounterOver() {
  if (!TakesMoves()) return;
  lostBoard = true;
  OnGameLost();
  if (TotalRescueDone >= MaxAllowedRescuePerGame && MaxAllowedRescuePerGame >= 0) {
    OnGameOver();
    return;
  }
  StartRescueScreen(GameOverReason::BOMB_COUNTER_ZERO);
}

void GamePlay::OnGameOver() {
  if (gameOverRunning) return;
  gameOverRunning = true;
  OnGameLost();
  AudioManager::Checked().PlayGameOverSound();
  GameController::Checked().gameplayStatus = true;
  PrefKeys::WriteTrueFalse(PrefKeys::GameplayStatus, true);
  count = 0;
  CloneListGrid();
  ChangeColorCloneGrid(1.0f, [this] {
    Engine::LogInfo("Running Ads");
    AdManager::ShowInterstitialAd(AdsPanel::FindExisting(), {});
    StartRoutine(DelayGameOverUI());
  });
}

void GamePlay::CloneListGrid() {
  for (const auto& ref : blockGrid)
    if (Block* cell = ref.get(); cell && cell->isFilled) cloneGrid.emplace_back(cell);
}

void GamePlay::ChangeColorCloneGrid(float amount, std::function<void()> callback) {
  if (count == 0 && AccessSettings::ReducedMotion()) {
    count = kLastSweepStep;
    FadeCover(cloneGrid, amount);
    StartRoutine(DelayFunction(AccessSettings::kFadeSeconds, std::move(callback)));
    return;
  }
  if (count <= kLastSweepStep - 1) {
    for (const auto& ref : cloneGrid)
      if (Block* cell = ref.get(); cell && cell->rowID + cell->columnID == count && cell->overBlock)
        Engine::UiTweens::FillAmount(*cell->overBlock, amount, kSweepStep).SetEase(Engine::Ease::Linear);
    StartRoutine(DelayChangeColor(amount, std::move(callback)));
    return;
  }
  if (count == kLastSweepStep && callback) callback();
}

Engine::Routine GamePlay::DelayChangeColor(float amount, std::function<void()> callback) {
  co_await Engine::WaitForSeconds{kSweepStep};
  ++count;
  ChangeColorCloneGrid(amount, std::move(callback));
}

Engine::Routine GamePlay::DelayGameOverUI() {
  co_await Engine::WaitForSeconds{1.0};
  if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->Finish();
  Engine::Object* screen = StackManager::Checked().SpawnUIScreen("GameOver", true);
  ReferenceHelper& helper = ReferenceHelper::Checked();
  ++helper.countResetGame;
  Engine::Prefs::Current().SetInt(PrefKeys::ResetTime, helper.countResetGame);
  const auto& track = helper.amountTrack;
  if (std::find(track.begin(), track.end(), helper.countResetGame) != track.end())
    AnalyticsConnector::Track(&AnalyticsConnector::Tracking_LevelEnd);
  if (GameOver* over = screen ? screen->GetComponent<GameOver>() : nullptr)
    over->SetLevelScore(ScoreManager::Checked().Score, kGameReward);
}

}  // namespace Project::Game
