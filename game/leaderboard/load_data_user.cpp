/*
 * Fills the profile popup from the stored profile, the coin controller and the rank ladder, and
 * passes name and avatar changes on to UserProfileManager. OnStart has to record the fill's
 * resting place before the first LoadData, because both ends of the bar are worked out from it.
 * For the rank, CheckRank asks FindRank for the rung, ShowRank writes its texts and pictures and
 * empties the bar, and AnimateFillX slides the fill to its place.
 */
#include "game/leaderboard/load_data_user.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/core/tweens.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/coins/coin_controller.h"
#include "game/foundation/delay_function_helper.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/localization_manager.h"
#include "game/leaderboard/set_score_leader_board.h"
#include "game/leaderboard/user_popup.h"
#include "game/leaderboard/user_profile_manager.h"
#include "game/screens/game_controller.h"

namespace Project::Game {
namespace {

void SetWorldX(Engine::Object& o, float x) {
  Engine::Vec3 p = o.WorldPosition();
  p.x = x;
  o.SetWorldPosition(p);
}

// Slides an object's world x from `from` to `to`; the tween ends by itself when the object goes.
Engine::Tween& SlideWorldX(Engine::Object& o, float from, float to, float seconds) {
  Engine::Ref<Engine::Object> ref(o);
  SetWorldX(o, from);
  auto get = [ref, from] { return ref ? ref->WorldPosition().x : from; };
  auto set = [ref](float x) {
    if (Engine::Object* target = ref.get()) SetWorldX(*target, x);
  };
  return Engine::Tweens::To(get, set, to, seconds).SetTarget(o.handle());
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.get()) t->text = value;
}

// A name cut to the width of the text that shows it.
void SetName(const Engine::Ref<Engine::Text>& text, const std::string& name) {
  if (Engine::Text* t = text.get()) t->text = SetScoreLeaderBoard::FitName(name, *t, t->object().sizeDelta.x);
}

void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::Sprite* sprite) {
  if (Engine::Image* i = image.get()) i->sprite = sprite;
}
}  // namespace

void LoadDataUser::OnStart() {
  // Taken before anything here moves the fill: this x is the full end of the bar and its negative
  // the empty end.
  if (Engine::Object* fill = fillbarTranform.get()) originalPosFill = fill->WorldPosition();
  LoadData();
}

void LoadDataUser::LoadData() {
  MovingFlash();
  SetText(renameMessage, "");
  // Reading the name needs no manager of its own: the stored value under the default key will do.
  const UserProfileManager* profile = UserProfileManager::FindExisting();
  SetName(userNamePopup, profile ? profile->GetUserName()
                                 : Engine::Prefs::Current().GetString(UserProfileManager::kPlayerNameKey, ""));
  // Stays as the bare score only when no rung is found; otherwise ShowRank, reached through
  // CheckRank, replaces it with the score and the rung's upper bound.
  SetText(userBestScorePopup, std::to_string(BestScore()));
  if (CoinController* coins = CoinController::Instance()) SetText(userCoinPopup, std::to_string(coins->GetCoin()));
  CheckAvatar();
  CheckRank();
}

void LoadDataUser::CheckAvatar() {
  avatarID = UserProfileManager::GetUserAvatarId();
  for (const Engine::Sprite* sprite : avatarList) {
    const std::optional<std::int32_t> number = AvatarNumber(sprite);
    if (!number) {
      // Every avatar is named by its number; a stray one is a data fault, shown once per refresh.
      Engine::LogError("Profile: avatar sprite '" + (sprite ? sprite->name : std::string()) +
                       "' is not named by a number");
      continue;
    }
    if (*number == avatarID) {
      ShowAvatar(sprite);
      return;
    }
  }
  // Reached when no sprite carries the stored number. avatarID keeps that number although another
  // picture is shown.
  if (!avatarList.empty()) ShowAvatar(avatarList.front());
}

std::optional<std::size_t> LoadDataUser::FindRank(const std::vector<RankData>& ladder, std::int32_t best) {
  if (ladder.empty()) return std::nullopt;
  // Scores past the top have no upper bound to fit under, so they are settled first. With rungs 0
  // to 100 and 101 to 500, a best of 700 gives index 1 here, while 50 gives 0 and 101 gives 1 in
  // the loop.
  if (best >= ladder.back().maxScore) return ladder.size() - 1;
  for (std::size_t i = 0; i < ladder.size(); ++i)
    if (best == ladder[i].minScore || best <= ladder[i].maxScore) return i;
  return std::nullopt;
}

void LoadDataUser::CheckRank() {
  const std::int32_t best = BestScore();
  const std::optional<std::size_t> found = FindRank(rankDatas, best);
  if (!found) return;
  const RankData& rank = rankDatas[*found];
  ShowRank(rank, best);
  if (best >= rankDatas.back().maxScore) {
    AnimateFillX(originalPosFill.x);  // the top rank: a full bar
  } else {
    SetFillbarBestScore(best, rank);
  }
}

void LoadDataUser::ShowRank(const RankData& rank, std::int32_t best) {
  MoveFillX(-originalPosFill.x);
  SetText(userBestScorePopup, std::to_string(best) + "/" + std::to_string(rank.maxScore));
  // The tag is the lower-cased name behind a fixed prefix, so "Gold" looks up "txt-rank-gold". The
  // unsigned char in the lambda matters, as tolower is undefined for negative values.
  std::string tag = "txt-rank-" + rank.rankName;
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  SetText(userRankName, LocalizationManager::Localized(tag, rank.rankName));
  rankIndex = rank.indexRank;
  SetSprite(userRank, rank.rankFrames);
  SetSprite(userRankPopup, rank.rankImages);
}

void LoadDataUser::SetFillbarBestScore(std::int32_t best, const RankData& rank) {
  Engine::Object* fill = fillbarTranform.get();
  if (!fill) return;
  fill->SetWorldPosition(originalPosFill);
  const double x0 = originalPosFill.x;
  const double span = static_cast<double>(rank.maxScore) - rank.minScore;
  // A rung without width is full as soon as it is reached.
  const double share = span > 0 ? (static_cast<double>(best) - rank.minScore) / span : 1.0;
  // Maps share 0 to -x0 and share 1 to x0. With x0 = 2 and a rung from 100 to 300, a best of 150
  // is share 0.25 and ends at 2 * 2 * 0.25 - 2 = -1.
  AnimateFillX(static_cast<float>(2 * x0 * share - x0));
}

void LoadDataUser::MoveFillX(float x) {
  if (Engine::Object* fill = fillbarTranform.get()) SetWorldX(*fill, x);
}

void LoadDataUser::AnimateFillX(float x) {
  Engine::Object* fill = fillbarTranform.get();
  if (!fill) return;
  // A slide still running from an earlier refresh would go on writing the same x, so it is stopped
  // first.
  Engine::Tweens::Kill(*fill);
  // The rank was just shown with an empty bar in this same frame: the player sees it slide up from there.
  SlideWorldX(*fill, -originalPosFill.x, x, kFillSeconds);
}

void LoadDataUser::MovingFlash() {
  Engine::Object* flash = flashTransform.get();
  if (!flash) return;
  // Each sweep books the next: 2 seconds of movement, then a pause of 10, so a new one starts
  // about 12 seconds after the last. The chain holds only a Ref to this component and tests it
  // after the sweep and again after the pause, as the component may go during either.
  SlideWorldX(*flash, kGlintFrom, kGlintTo, kGlintSeconds).SetEase(Engine::Ease::Linear).OnComplete([self = Engine::Ref<LoadDataUser>(this)] {
    if (!self) return;
    DelayFunctionHelper::Checked().delayFunction(
        [self] {
          if (LoadDataUser* s = self.get()) s->MovingFlash();
        },
        kGlintPause);
  });
}

void LoadDataUser::ChangeName() {
  const std::string name = inputField ? inputField->text : std::string();
  // The typed name is shown before the service has answered; a refusal or a failed send puts the
  // manager's name back in the callback below.
  SetName(userNamePopup, name);
  SetText(renameMessage, "");
  // The answer comes back to this popup only while it lives; then the name shown follows the outcome.
  UserProfileManager::Checked().RenameCurrentUserFunction(name, [self = Engine::Ref<LoadDataUser>(this)](RenameOutcome outcome) {
    LoadDataUser* popup = self.get();
    if (!popup || outcome == RenameOutcome::Accepted) return;
    const UserProfileManager* profile = UserProfileManager::FindExisting();
    SetName(popup->userNamePopup, profile ? profile->GetUserName() : std::string());
    SetText(popup->renameMessage, SetScoreLeaderBoard::RefusalText(outcome));
  });
}

void LoadDataUser::ChangeAvatar(const Engine::Sprite* sprite) {
  // Checked before anything is shown, so a sprite without a number neither changes the picture nor
  // reaches the service.
  const std::optional<std::int32_t> number = AvatarNumber(sprite);
  if (!number) {
    Engine::LogError("Profile: avatar sprite '" + (sprite ? sprite->name : std::string()) +
                     "' is not named by a number; nothing sent");
    return;
  }
  ShowAvatar(sprite);
  UserProfileManager::Checked().ChangeUserAvatarFunction(*number);
  if (UserPopup* grid = userPopup.get()) grid->ChangeAvatar(sprite);
}

void LoadDataUser::NewBestScoreAvatar(bool) {}

void LoadDataUser::ShowAvatar(const Engine::Sprite* sprite) {
  SetSprite(userAvatar, sprite);
  SetSprite(userAvatarPopup, sprite);
}

std::optional<std::int32_t> LoadDataUser::AvatarNumber(const Engine::Sprite* sprite) {
  if (!sprite || sprite->name.empty()) return std::nullopt;
  const std::string& name = sprite->name;
  std::int32_t value = 0;
  // The whole name must be digits, with at most a leading minus: "7" and "007" both give 7, while
  // "7b", "+7" and a number beyond 32 bits give none.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value;
}

std::int32_t LoadDataUser::BestScore() {
  return Engine::Prefs::Current().GetInt(PrefKeys::BestScore(GameController::gameMode()), PrefKeys::BestScoreDefault);
}

}  // namespace Project::Game
