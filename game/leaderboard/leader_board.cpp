/*
 * Fills the leaderboard popup from data already in memory and in preferences, and passes a rename
 * on to the database client. OnStart first fits the buttons to where the popup was opened, then
 * Initialize shows either the fetched list or the connection message, and sets the row bars and
 * the badge in both cases. The pausePopup flag of UserCurrentScene separates a popup opened from
 * pause from one shown at game end, so it has to be right before the popup starts. A rename is
 * drawn at once and drawn again from the stored name when the client reports the outcome.
 */
#include "game/leaderboard/leader_board.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_progress_manager.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/load_data_user.h"
#include "game/leaderboard/set_score_leader_board.h"
#include "game/leaderboard/user_profile_manager.h"
#include "game/screens/application_status.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"

namespace Project::Game {
namespace {

// Takes references to components and switches the whole object they sit on; an unset reference is
// skipped, so a layout may leave parts out.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
  if (T* p = part.get()) p->object().SetActive(shown);
}

void Show(const Engine::Ref<Engine::Object>& part, bool shown) {
  if (Engine::Object* p = part.get()) p->SetActive(shown);
}

// Moves a rectangle's left edge right: it narrows by the amount and its centre moves half of it.
void ShiftLeftEdge(Engine::Object& rect, float amount) {
  // With a width of 800 centred on 0 and an amount of 200, the width becomes 600 and the centre
  // 100, so the right edge stays at 400. Each call shifts further, so it must run once per popup.
  const float width = rect.Size().x;
  rect.sizeDelta.x = std::max(0.0f, width - amount);
  rect.localPosition.x += amount / 2;
}

// The profile keys are the client's settings; the shared defaults stand in while it has none.
std::string PlayerIdKey() {
  const GetFromDatabase* client = GetFromDatabase::instance.get();
  return client && !client->playerIdKey.empty() ? client->playerIdKey : UserProfileManager::kPlayerIdKey;
}

std::string PlayerNameKey() {
  const GetFromDatabase* client = GetFromDatabase::instance.get();
  return client && !client->playerNameKey.empty() ? client->playerNameKey : UserProfileManager::kPlayerNameKey;
}

struct BadgeStep {
  std::int32_t upTo;  // highest best score of the badge
  LeaderBoard::Armorial badge;
};
// Steps must stay in ascending order because the first match wins, and each index must stay below
// kBadges because it is used on armorialSprites without a check.
constexpr BadgeStep kBadgeTable[] = {
    {24000, {"Beginner", 0}},     {30000, {"Novice", 1}},          {60000, {"Rookie", 2}},
    {90000, {"Amateur", 3}},      {120000, {"Semi-Pro", 4}},       {150000, {"Professional", 5}},
    {180000, {"World Class", 6}}, {210000, {"Legend", 7}},         {240000, {"Champion", 8}},
    {270000, {"Grand Champion", 9}},
};
constexpr LeaderBoard::Armorial kTopBadge{"Supreme Champion", 10};
}  // namespace

// Limits are inclusive: 24000 is still Beginner, 24001 is Novice, and 270001 passes every step and
// gets kTopBadge. Zero and negative scores fall into the first step.
LeaderBoard::Armorial LeaderBoard::ArmorialFor(std::int32_t bestScore) {
  for (const BadgeStep& step : kBadgeTable)
    if (bestScore <= step.upTo) return step.badge;
  return kTopBadge;
}

// The flag must be cleared before the popup is spawned, because OnStart reads it in the gameplay
// scene to choose between the pause form and the game-end form.
void LeaderBoard::ShowAtGameEnd() {
  UserCurrentScene::Checked().pausePopup = false;  // a ranking button left open before must not count
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().SpawnUIScreen("LeaderBoard", true);
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Leaderboard);
}

void LeaderBoard::OnStart() {
  // In a scene that is neither the menu nor gameplay, the buttons keep their layout as built and
  // only Initialize runs.
  const std::string scene = runtime().ActiveScene().name();
  const bool inGame = scene == StackManager::kGameplayScene;
  const bool fromButton = UserCurrentScene::Checked().pausePopup;
  if (scene == StackManager::kMenuScene || (inGame && fromButton)) {
    Show(restartBtn, false);
    Show(reviewObject, false);
    if (Engine::Object* group = groupButtonRect.get()) ShiftLeftEdge(*group, kMenuShift);
  } else if (inGame) {
    // The game is over for good here: no saved game to come back to.
    GameProgressManager& progress = GameProgressManager::Checked();
    progress.ClearProgress();
    progress.willSave = false;
    Show(closeBtn, false);
    Show(reviewObject, true);
    if (Engine::Object* group = groupButtonRect.get()) ShiftLeftEdge(*group, kGameEndShift);
  }
  Initialize();
}

// A missing ApplicationStatus counts as offline. The list is switched on before it is filled,
// since SetDataToLeaderBoardUI may switch back to the connection message when there are no rows.
void LeaderBoard::Initialize() {
  const ApplicationStatus* status = ApplicationStatus::instance.get();
  if (status && status->internetApp) {
    ConditionInit(false, true, true);
    SetDataToLeaderBoardUI();
  } else {
    ConditionInit(true, false, false);
  }
  SetLeaderboardRowBarSprites();
  SetArmorial();
}

void LeaderBoard::ConditionInit(bool internet, bool contentLeader, bool userInfo) {
  Show(internetCheck, internet);
  Show(contentLeaderBoard, contentLeader);
  Show(userInfoGroup, userInfo);
}

void LeaderBoard::SetDataToLeaderBoardUI() {
  const GetFromDatabase* client = GetFromDatabase::instance.get();
  // An empty list means no fetch has brought any rows yet, so the connection message is shown even
  // though the device is online.
  if (!client || client->leaderBoardData.users.empty()) {
    ConditionInit(true, false, false);
    return;
  }
  const LeaderBoardData& data = client->leaderBoardData;
  // Hiding every row first keeps the unused ones out of sight: with 7 users, rows 8 to 20 stay
  // hidden.
  for (const auto& row : userOnBoard)
    if (SetScoreLeaderBoard* r = row.get()) r->StatusGameObject(false);
  const User& me = data.player;
  if (SetScoreLeaderBoard* own = player.get()) own->SetDataPlayer(me.rank, AvatarSprite(me.avatarId), me.name, me.score);

  // The position i, not the rank, picks the layout: positions 0 to 2 get a medal and ignore the
  // rank argument, later ones show the rank. Visibility is left to the loop below.
  auto fill = [this](std::size_t i, std::int32_t rank, const User& u) {
    SetScoreLeaderBoard* row = userOnBoard[i].get();
    if (!row) return;
    if (i < onTopSprites.size()) {
      row->SetDataUserOnTop3(onTopSprites[i], AvatarSprite(u.avatarId), u.name, u.score);
    } else {
      row->SetDataUser(rank, AvatarSprite(u.avatarId), u.name, u.score);
    }
  };
  // The cap keeps the index inside userOnBoard even if an answer holds more than 20 users.
  const std::size_t shown = std::min(data.users.size(), kRows);
  for (std::size_t i = 0; i < shown; ++i) {
    fill(i, data.users[i].rank, data.users[i]);
    if (SetScoreLeaderBoard* row = userOnBoard[i].get()) row->StatusGameObject(true);
  }
  // The player's own place in the list is drawn from the player's record, the freshest copy of it.
  if (Engine::Prefs::Current().HasKey(PlayerIdKey()) && me.rank >= 1 && me.rank <= static_cast<std::int32_t>(kRows))
    fill(static_cast<std::size_t>(me.rank - 1), me.rank, me);
}

void LeaderBoard::SetLeaderboardRowBarSprites() {
  for (std::size_t i = 0; i < kRows; ++i)
    if (SetScoreLeaderBoard* row = userOnBoard[i].get()) row->SetBackground(woodBarSprites[i % kBars]);
}

void LeaderBoard::SetArmorial() {
  const Armorial badge = ArmorialFor(LoadDataUser::BestScore());
  // The sprite and the stored name are updated even when the popup has no badge image.
  currentArmorialSprite = armorialSprites[badge.index];
  Engine::Prefs::Current().SetString(kRankNameKey, badge.name);
  if (Engine::Image* image = armorialImageObj.get()) {
    image->sprite = currentArmorialSprite;
    image->object().sizeDelta = {kBadgeWidth, kBadgeHeight};
  }
}

void LeaderBoard::OnButtonRenamePressed() {
  const Engine::InputField* field = playerNameInput.get();
  if (field && field->object().activeSelf()) return;
  ShowRenameField(true);
}

void LeaderBoard::OnButtonOkayPressed() {
  // The text is copied before the field is hidden, and an empty entry still closes the field.
  const std::string typed = playerNameInput ? playerNameInput->text : std::string();
  ShowRenameField(false);
  if (typed.empty()) return;
  if (Engine::Text* message = renameMessage.get()) message->text.clear();
  Engine::Prefs& prefs = Engine::Prefs::Current();
  // An id of 0 stands for a player who is not registered yet; the client then only stores the
  // name.
  const std::int32_t id = prefs.GetInt(PlayerIdKey(), 0);
  GetFromDatabase* client = GetFromDatabase::instance.get();
  if (!client) {
    // Nothing to ask: the name is the player's on this device, and a registration takes it along.
    prefs.SetString(PlayerNameKey(), typed);
    ShowOwnName(typed);
    return;
  }
  // Shown at once, in the own row and in the player's row of the list; stored once the service takes it,
  // else the stored name comes back with the reason.
  ShowOwnName(typed);
  // The answer can arrive after the popup is gone, so the callback holds a reference it can test
  // instead of a bare pointer. Reading the name back from preferences serves both outcomes: the
  // new name if it was stored, the previous one if not.
  StartRoutine(client->RenameCurrentUser(id, typed, [self = Engine::Ref<LeaderBoard>(this)](RenameOutcome outcome) {
    LeaderBoard* board = self.get();
    if (!board) return;
    board->ShowOwnName(Engine::Prefs::Current().GetString(PlayerNameKey(), ""));
    if (Engine::Text* message = board->renameMessage.get()) message->text = SetScoreLeaderBoard::RefusalText(outcome);
  }));
}

void LeaderBoard::ShowOwnName(const std::string& name) {
  if (SetScoreLeaderBoard* own = player.get()) own->ShowName(name);
  const GetFromDatabase* client = GetFromDatabase::instance.get();
  const std::int32_t id = Engine::Prefs::Current().GetInt(PlayerIdKey(), 0);
  if (!client || id <= 0) return;
  const LeaderBoardData& data = client->leaderBoardData;
  // The fetched rank counts only if that record belongs to the stored id; otherwise 0 fails the
  // range check and the list is left alone. Rank 20 maps to index 19, while rank 21 changes just
  // the own row.
  const std::int32_t rank = data.player.id == id ? data.player.rank : 0;
  if (rank < 1 || rank > static_cast<std::int32_t>(kRows)) return;
  SetScoreLeaderBoard* row = userOnBoard[static_cast<std::size_t>(rank - 1)].get();
  if (row && row->object().activeSelf()) row->ShowName(name);
}

void LeaderBoard::OnCloseButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  // Reset so that a later opening in the gameplay scene is not mistaken for one from the pause
  // popup.
  UserCurrentScene::Checked().pausePopup = false;
  StackManager::Checked().OnCloseButtonPressed();
}

void LeaderBoard::OnRestartButtonPressed() {
  StackManager& stack = StackManager::Checked();
  if (Engine::Object* over = stack.returnObject.get()) over->Destroy();
  // The restart closes this popup with the rest of the lost game.
  stack.RestartGamePlay();
}

const Engine::Sprite* LeaderBoard::AvatarSprite(std::int32_t number) const {
  // With 8 avatars, numbers 0 to 7 are valid; 8 or -1 is logged and gives the first picture. With
  // no avatars at all the result is null, which is passed on to the row.
  if (number >= 0 && static_cast<std::size_t>(number) < avatarSprites.size())
    return avatarSprites[static_cast<std::size_t>(number)];
  Engine::LogError("Leaderboard: avatar number " + std::to_string(number) + " has no picture; the first is shown");
  return avatarSprites.empty() ? nullptr : avatarSprites.front();
}

// The name field with its OK button and the own row with its rename button are never switched on
// together. OnButtonRenamePressed relies on the field's active state to tell that renaming is
// already open.
void LeaderBoard::ShowRenameField(bool shown) {
  Show(playerNameInput, shown);
  Show(okBtn, shown);
  Show(player, !shown);
  Show(renameBtn, !shown);
}

}  // namespace Project::Game
