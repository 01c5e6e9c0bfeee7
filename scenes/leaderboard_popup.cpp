/*
 * Builds the leaderboard screen as a prefab: the template's callback lays out the popup and stores
 * references to its widgets in one LeaderBoard component, which also handles the rename, OK, close
 * and replay clicks. Rows start with empty texts and no avatar picture, while the medals, the
 * rename field with its OK button and the connection message start inactive. Order matters inside
 * the callback: art is registered and the component added first, SetArt runs next, and then come
 * the helpers that look sprites up by name.
 */
#include "scenes/leaderboard_popup.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/leaderboard/leader_board.h"
#include "game/leaderboard/set_score_leader_board.h"
#include "game/screens/option_panel.h"
#include "game/screens/leaderboard_reference.h"
#include "scenes/avatar_art.h"
#include "scenes/kit_art.h"
#include "scenes/leaderboard_art.h"
#include "scenes/profile_art.h"
#include "scenes/profile_popup.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;
using Engine::Color;

constexpr Engine::Vec2 kPanel{1000, 1720};
constexpr float kPanelY = 90;  // clear of the banner advert at the bottom
constexpr float kRowWidth = 900, kRowHeight = 52, kRowStep = 58;
constexpr float kListTop = 728;  // body units: the first row's centre

// A row: bar, medal or rank number, avatar, name at the left, score at the right.
SetScoreLeaderBoard& Row(Engine::Object& parent, const std::string& name, float width, float height, float y) {
  Engine::Object& root = UiKit::Node(parent, name, {width, height}, {0, y});
  auto& row = root.AddComponent<SetScoreLeaderBoard>();
  auto& bar = root.AddComponent<Engine::Image>();
  bar.raycastTarget = false;
  row.barBackground = &bar;
  const float left = -width / 2;
  const int font = static_cast<int>(height * 0.58f);
  row.topImage = &UiKit::Picture(root, "Medal", nullptr, {height - 2, height - 2}, {left + 48, 0});
  row.topImage->object().SetActive(false);  // a medal shows only once a top-three row is filled
  // The rank number shares the medal's spot at left + 48, so the two would overlap if both were
  // shown.
  Engine::Text& rank = UiKit::Label(root, "Rank", "", font, UiKit::kTextDim, {left + 48, 0});
  rank.object().sizeDelta = {84, height};
  row.userRank = &rank;
  row.userAvatar = &UiKit::Picture(root, "Avatar", nullptr, {height - 8, height - 8}, {left + 118, 0});
  // The name ends where the score's rectangle begins, less a gap: a narrower row has a narrower name.
  const float scoreWidth = 190, scoreRight = width / 2 - 24;
  // In a 900 wide row the name starts at -290 and the score's rectangle at 236, which is 526 units
  // before the gap comes off. The player's 770 wide row has 171 + 225 = 396, so there the free
  // space sets the width and not the cap of 470.
  const float nameWidth = std::min(470.0f, scoreRight - scoreWidth - SetScoreLeaderBoard::kNameScoreGap - (left + 160));
  Engine::Text& who = UiKit::Label(root, "Name", "", std::min(font, 36), UiKit::kText, {left + 160 + nameWidth / 2, 0}, false);
  who.object().sizeDelta = {nameWidth, height};
  who.alignment = Engine::TextAnchor::MiddleLeft;
  row.userName = &who;
  Engine::Text& score = UiKit::Label(root, "Score", "", font, UiKit::kGold, {scoreRight - scoreWidth / 2, 0});
  score.object().sizeDelta = {scoreWidth, height};
  score.alignment = Engine::TextAnchor::MiddleRight;
  row.userScore = &score;
  return row;
}

// Row names count from 1 and the array from 0: userOnBoard[2] is "Row-3", centred at 728 - 2 x 58
// = 612.
void BuildList(Engine::Object& body, LeaderBoard& board) {
  Engine::Object& list = UiKit::Node(body, "Rows", {kRowWidth, LeaderBoard::kRows * kRowStep});
  board.contentLeaderBoard = &list;
  for (std::size_t i = 0; i < LeaderBoard::kRows; ++i)
    board.userOnBoard[i] = &Row(list, "Row-" + std::to_string(i + 1), kRowWidth, kRowHeight,
                                kListTop - kRowStep * static_cast<float>(i));
}

// The player's own row and, in its place while renaming, the name field with its OK.
void BuildUserInfo(Engine::Object& body, LeaderBoard& board) {
  // With twenty rows this is 728 - 1160 - 40 = -472, which is 98 below the last row's centre.
  const float y = kListTop - kRowStep * LeaderBoard::kRows - 40;
  Engine::Object& group = UiKit::Node(body, "UserInfo", {kRowWidth, 90}, {0, y});
  board.userInfoGroup = &group;
  // The row is 770 wide and shifted 65 to the left, so it spans -450 to 320 and leaves room for
  // the 90 wide rename button at 360 to 450.
  SetScoreLeaderBoard& own = Row(group, "PlayerRow", kRowWidth - 130, 76, 0);
  own.object().localPosition.x = -65;
  if (Engine::Image* bar = own.barBackground.get()) {
    bar->sprite = Engine::SpriteLibrary::Find(KitArt::kPillBase);
    bar->color = Color::Hex(0x4f5bb0);  // the player's own row stands out from the list
  }
  board.player = &own;
  Engine::Button& rename = UiKit::IconButton(group, "btn-rename", Icon::Close, 90, {kRowWidth / 2 - 45, 0});
  // The button is made with the close icon, which the pencil then replaces; the pencil is found by
  // name, so ProfileArt has to be registered by now.
  if (Engine::Image* icon = UiKit::ButtonIcon(rename)) icon->sprite = Engine::SpriteLibrary::Find(ProfileArt::kPencil);
  UiKit::OnClick(rename, board, &LeaderBoard::OnButtonRenamePressed);
  board.renameBtn = &rename;

  // Field and OK button take up the same 900 units as row and pencil, -450 to 250 and 280 to 450.
  // Both start inactive because they lie over the row.
  Engine::InputField& field = ProfilePopup::NameField(group, "PlayerNameInput", kRowWidth - 200, -100, 0);
  field.object().SetActive(false);
  board.playerNameInput = &field;
  Engine::Button& ok = UiKit::Tag(UiKit::PrimaryButton(group, "btn-ok", "OK", {170, 100}, {kRowWidth / 2 - 85, 0}), "txt-ok");
  ok.object().SetActive(false);
  UiKit::OnClick(ok, board, &LeaderBoard::OnButtonOkayPressed);
  board.okBtn = &ok;
  // The message hangs on body and not on the group, so its y is given from the body's origin: -472
  // - 68 = -540.
  Engine::Text& message = UiKit::Label(body, "RenameMessage", "", 30, UiKit::kGold, {0, y - 68}, false);
  message.object().sizeDelta = {kRowWidth, 40};
  board.renameMessage = &message;
}

void BuildNoConnection(Engine::Object& body, LeaderBoard& board) {
  Engine::Object& message = UiKit::Node(body, "InternetCheck", {800, 400}, {0, 250});
  UiKit::Picture(message, "NoSignal", Engine::SpriteLibrary::Find(LeaderboardArt::kNoSignal), {200, 188}, {0, 240});
  UiKit::Tag(UiKit::Label(message, "Title", "No connection", 64, UiKit::kText, {0, 60}), "txt-no-connection");
  Engine::Text& hint = UiKit::Tag(UiKit::Label(message, "Hint", "Connect to the internet to see the best players.", 40,
                                               UiKit::kTextDim, {0, -40}, false), "txt-connect-to-see-players");
  hint.wrap = true;
  hint.object().sizeDelta = {760, 120};
  message.SetActive(false);
  board.internetCheck = &message;
}

// The group's children sit where the left-edge shift of each form centres them: close alone in the
// menu form (shift 200), review and replay side by side at the end of a game (shift 75).
void BuildButtons(Engine::Object& body, LeaderBoard& board) {
  Engine::Object& group = UiKit::Node(body, "ButtonGroup", {kRowWidth, 120}, {0, -630});
  board.groupButtonRect = &group;
  // Moving a left edge by s moves the centre by s / 2, so the offset is minus half the shift: -100
  // and -37.5. At the end of a game the two 340 wide buttons then stand at -217.5 and 142.5, with
  // 20 units between them.
  const float menuAt = -LeaderBoard::kMenuShift / 2, endAt = -LeaderBoard::kGameEndShift / 2;
  Engine::Button& close = UiKit::Tag(UiKit::SecondaryButton(group, "btn-close", "CLOSE", {360, 120}, {menuAt, 0}, Icon::Close), "txt-close");
  UiKit::OnClick(close, board, &LeaderBoard::OnCloseButtonPressed);
  board.closeBtn = &close;

  Engine::Object& review = UiKit::Node(group, "ReviewOffer", {340, 120}, {endAt - 180, 0});
  Engine::Button& rate = UiKit::Tag(UiKit::PillButton(review, "btn-rate-us", "RATE US", UiKit::Reward(), {340, 120}, {}, Icon::Trophy), "txt-rate-us");
  // The rating click goes to an OptionPanel added to the button's own object, not to the board.
  UiKit::OnClick(rate, rate.object().AddComponent<OptionPanel>(), &OptionPanel::OnRateButtonPressed);
  board.reviewObject = &review;
  Engine::Button& restart = UiKit::Tag(UiKit::PrimaryButton(group, "btn-restart", "REPLAY", {340, 120}, {endAt + 180, 0}, Icon::Restart), "txt-replay");
  UiKit::OnClick(restart, board, &LeaderBoard::OnRestartButtonPressed);
  board.restartBtn = &restart;
}

// The LeaderboardArt getters register the whole set, the no-signal picture included, so this has
// to run before BuildNoConnection looks that picture up.
void SetArt(LeaderBoard& board) {
  board.avatarSprites = AvatarArt::All();
  board.onTopSprites = LeaderboardArt::Medals();
  board.armorialSprites = LeaderboardArt::Badges();
  board.woodBarSprites = LeaderboardArt::Bars();
}
}  // namespace

// The callback captures nothing and does its work when a screen is built from the prefab, not when
// Template is called.
Engine::Prefab LeaderboardPopup::Template() {
  return {"LeaderBoard", [](Engine::Object& screen) {
            UiKit::RegisterArt();
            ProfileArt::Register();
            UiKit::Popup popup = UiKit::PopupPanel(screen, "LEADERBOARD", kPanel, false);
            UiKit::Tag(popup.title, "txt-leaderboard");
            popup.panel.localPosition.y = kPanelY;
            auto& board = screen.AddComponent<LeaderBoard>();
            screen.AddComponent<LeaderboardReference>().leaderBoardBG = popup.panel.GetComponent<Engine::Image>();
            SetArt(board);
            // The badge's own size is large; its holder shows it at the size of the title band.
            Engine::Object& holder = UiKit::Node(popup.panel, "Badge", {0, 0}, {-kPanel.x / 2 + 110, kPanel.y / 2 - 80});
            holder.localScale = {0.22f, 0.22f, 1};
            board.armorialImageObj = &UiKit::Picture(holder, "Armorial", nullptr, {LeaderBoard::kBadgeWidth,
                                                                                    LeaderBoard::kBadgeHeight});
            // The title keeps clear of the badge (and, symmetric, of the other end).
            popup.title.object().sizeDelta.x = kPanel.x - 2 * (110 + LeaderBoard::kBadgeWidth * 0.22f / 2 + 10);
            BuildList(popup.body, board);
            BuildUserInfo(popup.body, board);
            BuildNoConnection(popup.body, board);
            BuildButtons(popup.body, board);
          }};
}

}  // namespace Scenes
