/*
 * Plays back the last recorded game on a small board. OnEnable loads and parses the record, Watch
 * builds a replay from it and starts the Run routine, and Run advances one action per beat and has
 * Draw repaint board, tray, score and progress. replay_ is the shared state: when it is null, Draw
 * paints an empty board and a score of 0.
 */
#include "game/screens/replay_viewer.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/foundation/game_record_store.h"
#include "game/screens/audio_manager.h"
#include "game/screens/localization_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/shape_catalogue.h"

namespace Project::Game {
namespace {
constexpr Engine::Color kEmptyTint{1, 1, 1, 1};
constexpr Engine::Color kClear{1, 1, 1, 0};

// An unset image reference is skipped, so cells may be left unassigned.
void Look(const Engine::Ref<Engine::Image>& ref, const Engine::Sprite* sprite, Engine::Color color) {
  if (Engine::Image* image = ref.get()) {
    image->sprite = sprite;
    image->color = color;
  }
}
}  // namespace

void ReplayViewer::Open() {
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
  if (StackManager* stack = StackManager::FindExisting()) stack->SpawnUIScreen(kScreen, true);
}

void ReplayViewer::OnEnable() {
  const std::optional<GameRecordRow> last = GameRecordStore(Engine::Prefs::Current()).LastWithReplay();
  std::string problem;
  std::optional<Rules::GameRecord> record = last ? Rules::GameRecord::Parse(last->replay, problem) : std::nullopt;
  // Logged only when a row exists but fails to parse; having no recorded game is a normal case.
  if (last && !record) Engine::LogError("The last game's replay cannot be read (" + problem + ")");
  if (!record) {
    replay_.reset();
    Draw(0);
    // Draw leaves the progress text alone without a replay, so the message is set here.
    if (Engine::Text* t = progress.get()) t->text = LocalizationManager::Localized("txt-replay-none", "No game to watch yet");
    return;
  }
  Watch(std::move(*record));
}

void ReplayViewer::Watch(Rules::GameRecord record) {
  // The old routine is stopped before replay_ is replaced, because it uses replay_ again after its
  // wait. The exchange clears running_ in the same step.
  if (running_) StopRoutine(std::exchange(running_, 0));
  replay_ = std::make_unique<Rules::RecordReplay>(ShapeCatalogue::Main().rules(), std::move(record));
  Draw(0);
  running_ = StartRoutine(Run());
}

Engine::Routine ReplayViewer::Run() {
  while (replay_ && !replay_->done()) {
    co_await Engine::WaitForSecondsRealtime{beat_};
    // Taken before the step, as Step changes the board in place.
    const Rules::Bits before = replay_->game().board().Occupied();
    if (!replay_->Step()) {
      Engine::LogError("The replay stopped: " + replay_->problem());
      break;
    }
    // Keeps the cells that are filled now but were not before. With 0011 before and 0110 after,
    // the highlight is 0100; a new block that went away with a full line is not in it.
    Draw(replay_->game().board().Occupied() & ~before);
  }
  running_ = 0;
  if (Engine::Text* t = progress.get(); t && replay_)
    t->text = LocalizationManager::Localized("txt-replay-end", "End of the game");
}

void ReplayViewer::Draw(Rules::Bits highlight) {
  const Rules::Bits board = replay_ ? replay_->game().board().Occupied() : Rules::Bits{0};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Bit i of both masks belongs to cells[i]; the highlight counts only where the cell is filled.
    const bool filled = (board >> i) & 1, fresh = (highlight >> i) & 1;
    Look(cells[i], filled ? (fresh ? placedLook : filledLook) : emptyLook, kEmptyTint);
  }
  for (std::size_t slot = 0; slot < trayCells.size(); ++slot) {
    // The whole slot is cleared first, so nothing of the previous shape stays when the slot is now
    // empty or the new shape is smaller.
    for (auto& cell : trayCells[slot]) Look(cell, nullptr, kClear);
    // A negative id means no shape to look up.
    const std::int32_t id = replay_ ? replay_->game().tray()[slot] : -1;
    const Rules::ShapeRecord* shape = id >= 0 ? ShapeCatalogue::Main().rules().Find(id) : nullptr;
    if (!shape || shape->blocks.empty()) continue;
    // The shape's blocks, moved so their top-left block lies in the grid's first row and column.
    int top = INT_MAX, left = INT_MAX;
    for (const auto& b : shape->blocks) top = std::min(top, b.row), left = std::min(left, b.column);
    for (const auto& b : shape->blocks) {
      const int r = b.row - top, c = b.column - left;
      // Blocks at (2,3) and (3,3) have top 2 and left 3, so they land at (0,0) and (1,0), which
      // are indices 0 and kTraySide. Blocks beyond the tray grid are not drawn.
      if (r < kTraySide && c < kTraySide) Look(trayCells[slot][static_cast<std::size_t>(r * kTraySide + c)], filledLook, kEmptyTint);
    }
  }
  if (Engine::Text* t = score.get()) t->text = std::to_string(replay_ ? replay_->game().score() : 0);
  // Actions played so far out of all recorded ones, such as "3 / 40".
  if (Engine::Text* t = progress.get(); t && replay_)
    t->text = std::to_string(replay_->played()) + " / " + std::to_string(replay_->record().actions.size());
}

}  // namespace Project::Game
