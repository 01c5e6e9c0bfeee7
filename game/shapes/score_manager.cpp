/*
 * Keeps the running score and plays the effects that follow a change to it. AddScore is the
 * centre: it updates the score at once, lets routines count the labels up over several frames, and
 * then handles the best score, the rank and the saved game inside one preferences batch. OnCreate
 * has to load the stored rank and best before the first AddScore, which compares against them. The
 * effects run as tween chains that hold object references and test them at each stage, since an
 * object may be gone by then.
 */
#include "game/shapes/score_manager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/canvas_space.h"
#include "engine/core/tweens.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_tweens.h"
#include "game/analytics/global_internet.h"
#include "game/board/game_progress_manager.h"
#include "game/foundation/extentions.h"
#include "game/foundation/pref_keys.h"
#include "game/foundation/reference_helper.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/load_data_user.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"

namespace Project::Game {
namespace {
// A word's position selects the sprite in linesTitle, so both lists need the same order.
constexpr std::array<const char*, 4> kTitles{"Good", "Great", "Amazing", "Excellent"};
constexpr std::int32_t kRankCeiling = 300000;  // the last threshold: no rank-up from here on

// Where the last touch was, in world units: the move's effects appear there.
Engine::Vec3 PointerWorld() {
  // Without an event system the middle of the canvas stands in for the touch.
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  return Engine::CanvasSpace::ScreenToWorld(events ? events->Pointer().position
                                                   : Engine::Vec2{Engine::CanvasSpace::Width() / 2,
                                                                  Engine::CanvasSpace::Height() / 2});
}

// Keeps a picture of that canvas width inside the canvas, so a title near the edge is read whole.
float KeepOnCanvas(float worldX, float canvasWidth) {
  // The room left on each side of the centre, in world units. With a canvas of 1080, a picture of
  // 400 and 100 units per world unit it is 340 / 100 = 3.4, so x = 5 becomes 3.4. A picture wider
  // than the canvas gets 0 and is centred.
  const float half = std::max(0.0f, (Engine::CanvasSpace::Width() - canvasWidth) / 2) / Engine::CanvasSpace::UnitsPerWorld();
  return std::clamp(worldX, -half, half);
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  // Summed in 64 bits, then clamped, so a score at the 32-bit limit stays there instead of
  // overflowing.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

// Zero becomes an empty text; CountUp puts a "0" back once its count has settled.
std::string ScoreManager::FormatScore(std::int32_t value) { return value == 0 ? std::string() : std::to_string(value); }

void ScoreManager::OnCreate() {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  // This is the next threshold to beat, not the last badge shown: AddScore stores the reached rank
  // plus one.
  rankIndex = prefs.GetInt(PrefKeys::NewRank, PrefKeys::NewRankDefault);
  // Read before a saved game is laid out and before any move: the score passes the stored best as it goes.
  bestAtStart = prefs.GetInt(PrefKeys::BestScore(GameController::gameMode()), PrefKeys::BestScoreDefault);
  // AddScore parses this label to learn the best so far, so it has to hold a plain number.
  if (Engine::Text* best = highScore.get()) best->text = std::to_string(bestAtStart);
}

void ScoreManager::OnStart() {
  // The flag is stored, so a best score already announced is not announced again after a reload.
  newBestBool = PrefKeys::ReadLowerTrue(PrefKeys::NewBestScore);
  if (Engine::Object* fireworks = ReferenceHelper::Checked().fireWorkParticle.get()) fireworks->SetActive(false);
  if (Engine::Text* score = txtScore.get()) score->text = std::to_string(Score);
  GlobalInternet::score() = Score;
}

void ScoreManager::OnUpdate() {
  if (GameController::developmentShortcuts() && Engine::Input::GetKey("space")) AddScore(1000, true);
}

void ScoreManager::AddScore(std::int32_t scoreToAdd, bool doAnimate) {
  // Score, best score, rank and saved game reach the store together or not at all: a kill never keeps
  // a new best score beside the board before it.
  Engine::PrefsBatch batch;
  const std::int32_t last = Score;
  // Score jumps to its new value here; only the label lags while CountUp runs.
  Score = SaturatingAdd(last, scoreToAdd);
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting()) spawner->CheckNewShapeModule(Score, true);
  StartRoutine(CountUp(txtScore, last, Score));
  if (doAnimate) ScoreAnimation(scoreToAdd);

  Engine::Prefs& prefs = Engine::Prefs::Current();
  // Read back from the label, or 0 without one. If an earlier count is still running, the new one
  // starts from the number on show.
  const std::int32_t best = highScore ? Extentions::TryParseInt(highScore->text, 0) : 0;
  if (Score > best) {
    StartRoutine(CountUp(highScore, best, Score));
    prefs.SetInt(PrefKeys::BestScore(GameController::gameMode()), Score);
    // The store above is written at every rise, but the banner plays only at the first one while
    // the flag stays set.
    if (!newBestBool) {
      newBestBool = true;
      PrefKeys::WriteLowerTrue(PrefKeys::NewBestScore, true);
      NewBestScore(bestScoreSprite, [] { LoadDataUser::Checked().NewBestScoreAvatar(true); });
    }
    if (GetFromDatabase* client = GetFromDatabase::instance.get())
      StartRoutine(client->UpdateCurrentUserScore(prefs.GetInt(PrefKeys::BestScore(GameController::gameMode()), PrefKeys::BestScoreDefault)));
  }

  ReferenceHelper& ranks = ReferenceHelper::Checked();
  // A stored rank outside the table (a damaged store) never ranks up rather than reading past it.
  const bool rankInTable = rankIndex >= 0 && rankIndex < static_cast<std::int32_t>(ranks.newRankScore.size());
  // Strictly greater: a score equal to the threshold does not rank up yet.
  if (rankInTable && Score > ranks.newRankScore[static_cast<std::size_t>(rankIndex)] && Score < kRankCeiling) {
    const std::int32_t r = ranks.CheckNewRankIndex(Score, rankIndex);
    rankIndex = r;
    // A rank without an image gives null, and NewRank then keeps the sprite it has.
    const Engine::Sprite* badge =
        (r >= 0 && static_cast<std::size_t>(r) < rankImages.size()) ? rankImages[static_cast<std::size_t>(r)] : nullptr;
    NewRank(badge, [] { LoadDataUser::Checked().CheckRank(); });
    // Moves on to the following threshold: reaching rank 3 shows image 3 and stores 4.
    rankIndex = r + 1;
    prefs.SetInt(PrefKeys::NewRank, rankIndex);
  }

  GameProgressManager& progress = GameProgressManager::Checked();
  progress.willSave = true;
  // Still inside the batch opened at the top, so the board is written together with the score.
  progress.SaveGame();
}

// The label comes as a reference held by the routine and is tested before each use, because it can
// disappear between frames.
Engine::Routine ScoreManager::CountUp(Engine::Ref<Engine::Text> text, std::int32_t start, std::int32_t target) {
  // A tenth of the distance, rounded down, taken in 64 bits so the subtraction cannot overflow.
  // From 0 to 57 the step is 5: nine frames show 5 to 45, then the exact target is set. A gain
  // below 10 has step 0 and appears in one jump.
  const std::int32_t step = static_cast<std::int32_t>((std::int64_t{target} - start) / 10);
  std::int32_t value = start;
  for (int i = 0; i < 9; ++i) {
    value = SaturatingAdd(value, step);
    if (text) text->text = FormatScore(value);
    co_await Engine::WaitForEndOfFrame{};
  }
  if (text) text->text = FormatScore(target);
  co_await Engine::WaitForSeconds{1.0};
  if (text && text->text.empty()) text->text = "0";
  if (Engine::Object* plus = scoreAnimator.get()) plus->SetActive(false);
}

void ScoreManager::ScoreAnimation(std::int32_t points) {
  Engine::Object* plus = scoreAnimator.get();
  Engine::Text* label = txtAnimatedText.get();
  if (!plus || !label) return;
  // A run cut short leaves the label half faded and the object partway, so both are stopped and
  // then reset below.
  Engine::Tweens::Kill(label->object());
  Engine::Tweens::Kill(*plus);
  label->color.a = 1;
  const Engine::Vec3 at = PointerWorld() + Engine::Vec3{0, 1.0f, 0};
  plus->SetWorldPosition({KeepOnCanvas(at.x, plus->Size().x), at.y, 0});
  label->text = "+" + std::to_string(points);
  plus->localScale = {1, 1, 1};
  plus->SetActive(true);
  // Taken after the object is placed, because the moves below go to absolute positions.
  const Engine::Vec3 start = plus->WorldPosition();
  Engine::Object* holder = plus;
  // Rises 0.5 units, rests, then sinks to 0.2 above the start while the label fades; the fade
  // outlasts that last move by 0.2 seconds.
  Engine::Tweens::Sequence()
      .Append(Engine::Tweens::Move(*plus, start + Engine::Vec3{0, 0.5f, 0}, 0.5f).SetEase(Engine::Ease::Linear))
      .AppendInterval(0.1f)
      .Append(Engine::Tweens::Move(*plus, start + Engine::Vec3{0, 0.2f, 0}, 0.5f).SetEase(Engine::Ease::Linear))
      .Join(Engine::UiTweens::Fade(*label, 0.2f, 0.7f))
      .SetTarget(plus->handle())
      .OnComplete([ref = Engine::Ref<Engine::Object>(holder)] {
        if (Engine::Object* o = ref.get()) o->SetActive(false);
      });
}

void ScoreManager::BreakLinesTitle(const std::string& title) {
  // An unknown title leaves the previous picture in place, yet the animation still plays.
  const auto it = std::find(kTitles.begin(), kTitles.end(), title);
  const auto index = static_cast<std::size_t>(it - kTitles.begin());
  if (Engine::Image* picture = titleImage.get(); picture && it != kTitles.end() && index < linesTitle.size())
    picture->sprite = linesTitle[index];
  TitleAnimation();
}

void ScoreManager::TitleAnimation() {
  Engine::Object* title = titleTransform.get();
  if (!title) return;
  Engine::Tweens::Kill(*title);
  // The previous run ended at scale 0, so without this the title would stay invisible.
  title->localScale = {1, 1, 1};
  // Higher than the points, which start 1.0 above the same touch.
  const Engine::Vec3 at = PointerWorld() + Engine::Vec3{0, 1.7f, 0};
  title->SetWorldPosition({KeepOnCanvas(at.x, title->Size().x), at.y, 0});
  title->SetActive(true);
  const Engine::Vec3 start = title->WorldPosition();
  Engine::Tweens::Sequence()
      .Append(Engine::Tweens::Move(*title, start + Engine::Vec3{0, 0.3f, 0}, 1.0f))
      .Append(Engine::Tweens::Scale(*title, 0.0f, 0.7f).SetEase(Engine::Ease::InQuad))
      .SetTarget(title->handle())
      .OnComplete([ref = Engine::Ref<Engine::Object>(title)] {
        if (Engine::Object* o = ref.get()) o->SetActive(false);
      });
}

// Grows the banner in 0.7 seconds, holds it for 0.7 and shrinks it in 1.5, then calls then.
// Without a banner then runs at once; if the banner has gone by the start or end of the hold, the
// chain stops and then is not called.
void ScoreManager::NewBestScore(const Engine::Sprite* picture, std::function<void()> then) {
  Engine::Object* banner = newBestScore.get();
  if (!banner) {
    if (then) then();
    return;
  }
  Engine::Tweens::Kill(*banner);
  banner->localScale = {0, 0, 0};
  banner->SetWorldPosition({0, 1.5f, 0});
  if (Engine::Object* fireworks = ReferenceHelper::Checked().fireWorkParticle.get()) fireworks->SetActive(true);
  if (auto* image = banner->GetComponent<Engine::Image>(); image && picture) image->sprite = picture;
  banner->SetActive(true);
  Engine::Ref<Engine::Object> ref(banner);
  Engine::Tweens::Scale(*banner, 1.0f, 0.7f).SetEase(Engine::Ease::OutBack).OnComplete([ref, then] {
    Engine::Object* b = ref.get();
    if (!b) return;
    Engine::Tweens::DelayedCall(0.7f, [ref, then] {
      Engine::Object* shown = ref.get();
      if (!shown) return;
      Engine::Tweens::Scale(*shown, 0.0f, 1.5f).SetEase(Engine::Ease::InQuad).OnComplete([ref, then] {
        if (Engine::Object* o = ref.get()) o->SetActive(false);
        if (then) then();
      });
    })
        .SetUnscaled(true)
        .SetTarget(b->handle());
  });
}

void ScoreManager::NewRank(const Engine::Sprite* picture, std::function<void()> then) {
  Engine::Object* group = newRankParent.get();
  Engine::Object* badge = newRank.get();
  Engine::Object* aura = newRankAura.get();
  Engine::Image* badgeImage = badge ? badge->GetComponent<Engine::Image>() : nullptr;
  // Without a group or badge image there is nothing to show, but the follow-up must still run.
  if (!group || !badgeImage) {
    if (then) then();
    return;
  }
  Engine::Tweens::Kill(*group);
  Engine::Tweens::Kill(*badge);
  // The last run left the badge faded to 0.1 and the aura shrunk to 0.1, so both are restored.
  badgeImage->color.a = 1;
  if (aura) aura->localScale = {1, 1, 1};
  group->localScale = {0, 0, 0};
  group->SetWorldPosition({0, 1.0f, 0});
  if (picture) badgeImage->sprite = picture;
  group->SetActive(true);
  // The callbacks run much later, so they capture these references and not the raw pointers above.
  Engine::Ref<Engine::Object> groupRef(group), auraRef(aura), target(lastPos.get());
  Engine::Ref<Engine::Image> imageRef(badgeImage);
  Engine::Tweens::Scale(*group, 1.0f, 0.7f).SetEase(Engine::Ease::OutBack).OnComplete([=] {
    Engine::Object* g = groupRef.get();
    if (!g) return;
    Engine::Tweens::DelayedCall(0.7f, [=] {
      Engine::Object* moving = groupRef.get();
      if (!moving) return;
      if (Engine::Object* glow = auraRef.get()) Engine::Tweens::Scale(*glow, 0.1f, 0.7f);
      // Read only when the flight starts, so it uses the target's current place. Without a target
      // the badge shrinks where it is.
      const Engine::Vec3 end = target ? target->WorldPosition() : moving->WorldPosition();
      Engine::Tweens::Scale(*moving, 0.4f, 0.7f);
      Engine::Tweens::Move(*moving, end, 0.7f).OnComplete([=] {
        if (Engine::Image* picture = imageRef.get())
          Engine::UiTweens::Fade(*picture, 0.1f, 0.7f).OnComplete([groupRef] {
            if (Engine::Object* o = groupRef.get()) o->SetActive(false);
          });
        // Called on landing, as the fade begins, so the follow-up does not wait for the badge to
        // vanish.
        if (then) then();
      });
    })
        .SetUnscaled(true)
        .SetTarget(g->handle());
  });
}

}  // namespace Project::Game
