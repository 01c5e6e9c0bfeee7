/*
 * Builds the player's avatar button for the menu and the hidden profile popup it opens.
 * LoadDataUser is the hub: the helpers create labels and pictures with empty or placeholder
 * content and store pointers to them in it, so that it can fill them in later. UserPopup owns the
 * avatar grid and the opening of the popup. The order of the helpers matters, because the name
 * section reads a pointer that the identity section has set.
 */
#include "scenes/profile_popup.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/screens/statistics_panel.h"
#include "game/leaderboard/avatar_image.h"
#include "game/leaderboard/input_field_controller.h"
#include "game/leaderboard/load_data_user.h"
#include "game/leaderboard/rank_bar_fill.h"
#include "game/leaderboard/user_popup.h"
#include "game/leaderboard/version_controller.h"
#include "game/screens/popup_animation.h"
#include "game/shapes/score_art.h"
#include "game/screens/user_screen_reference.h"
#include "scenes/avatar_art.h"
#include "scenes/kit_art.h"
#include "scenes/profile_art.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;
using Engine::Color;

constexpr float kUnitsPerWorld = 192;   // canvas units in one world unit
constexpr float kBarWidth = 768;        // the rank bar, centred on the screen: its ends are world x -2 and +2
constexpr float kBarHeight = 36;
constexpr float kCell = 150;            // an avatar cell of the grid
constexpr int kColumns = 4;

// Looks up by name, so the art a caller asks for must have been registered earlier.
const Engine::Sprite* Sprite(const char* name) { return Engine::SpriteLibrary::Find(name); }

// The menu's avatar: the picture in its rank frame; a tap opens the profile.
Engine::Button& MenuAvatar(Engine::Object& canvas, LoadDataUser& data) {
  // The avatar and the rank frame start without a sprite; LoadDataUser receives both and supplies
  // the pictures for the current player.
  Engine::Object& root = UiKit::Node(canvas, "btn-profile", {150, 150}, {-440, 832});
  auto& hit = root.AddComponent<Engine::Image>();
  hit.color = {1, 1, 1, 0};  // takes the touch over the whole frame
  data.userAvatar = &UiKit::Picture(root, "Avatar", nullptr, {116, 116}, {0, -2});
  data.userRank = &UiKit::Picture(root, "RankFrame", nullptr, {150, 150});
  Engine::Object& marker = UiKit::Node(root, "NewBest", {40, 40}, {52, 52});
  UiKit::Picture(marker, "Crown", Sprite(ScoreArt::kCrown), {40, 35});
  // The crown badge starts hidden in the upper right corner, and LoadDataUser holds it to switch
  // it on.
  marker.SetActive(false);
  data.userAvatarNewBest = &marker;
  auto& button = root.AddComponent<Engine::Button>();
  button.targetGraphic = &hit;
  return button;
}

// One cell of the grid: the avatar, the chosen avatar's gold ring, and the button.
Engine::Prefab AvatarCell() {
  // The function runs for each cell made from the template, so every avatar gets its own ring,
  // picture and button.
  return {"AvatarCell", [](Engine::Object& cell) {
            cell.sizeDelta = {kCell, kCell};
            auto& back = cell.AddComponent<Engine::Image>();
            back.sprite = Sprite(KitArt::kCircleBase);
            back.color = Color::Hex(0x1c2148);
            auto& avatar = cell.AddComponent<AvatarImage>();
            avatar.image = &UiKit::Picture(cell, "Avatar", nullptr, {kCell - 22, kCell - 22});
            Engine::Object& border = UiKit::Node(cell, "Border", {kCell, kCell});
            auto& ring = border.AddComponent<Engine::Image>();
            ring.sprite = ProfileArt::Frame(3);  // the gold frame reads as "this one"
            // The ring lies over the whole cell. If it took touches, it would keep them from the
            // background picture, which is the button's target.
            ring.raycastTarget = false;
            border.SetActive(false);
            avatar.border = &border;
            auto& button = cell.AddComponent<Engine::Button>();
            button.targetGraphic = &back;
            avatar.button = &button;
          }};
}

void BuildIdentity(Engine::Object& body, LoadDataUser& data) {
  Engine::Object& portrait = UiKit::Node(body, "Portrait", {220, 220}, {-270, 540});
  data.userAvatarPopup = &UiKit::Picture(portrait, "AvatarPopup", nullptr, {176, 176}, {0, -3});
  Engine::Text& name = UiKit::Label(body, "NameText", "", 50, UiKit::kText, {140, 590});
  // The box runs from 140 - 280 = -140 to 420, which leaves 20 units between the name and the
  // portrait's right edge at -160. Left alignment keeps short names next to the portrait.
  name.object().sizeDelta = {560, 84};
  name.alignment = Engine::TextAnchor::MiddleLeft;
  data.userNamePopup = &name;
  UiKit::Coins coins = UiKit::CoinLabel(body, "Coins", 0, {-4, 490}, 84);
  data.userCoinPopup = &coins.amount;
  // Open is bound as a plain function, so unlike the other buttons this one needs no target
  // object.
  UiKit::Tag(UiKit::SecondaryButton(body, "btn-statistics", "STATISTICS", {270, 84}, {262, 490}), "txt-statistics")
      .AddListener(&Project::Game::StatisticsPanel::Open);
}

void BuildRank(Engine::Object& body, LoadDataUser& data) {
  data.userRankPopup = &UiKit::Picture(body, "RankEmblem", nullptr, {150, 150}, {-300, 320});
  Engine::Text& rank = UiKit::Label(body, "RankName", "", 56, UiKit::kGold, {60, 355});
  rank.object().sizeDelta = {520, 76};
  rank.alignment = Engine::TextAnchor::MiddleLeft;
  data.userRankName = &rank;
  UiKit::Tag(UiKit::Label(body, "BestLabel", "BEST", 36, UiKit::kTextDim, {-140, 285}, false), "txt-best").object().sizeDelta = {120, 50};
  Engine::Text& best = UiKit::Label(body, "BestScoreText", "0", 44, UiKit::kText, {150, 285});
  best.object().sizeDelta = {460, 60};
  best.alignment = Engine::TextAnchor::MiddleLeft;
  data.userBestScorePopup = &best;

  // The bar: a groove, the fill cut at its marker, the glint over both.
  Engine::Object& bar = UiKit::Node(body, "RankBar", {kBarWidth, kBarHeight}, {0, 190});
  auto& track = bar.AddComponent<Engine::Image>();
  track.sprite = Sprite(SceneArt::kBarTrack);
  track.raycastTarget = false;
  // The fill is 760 by 26 inside a track of 768 by 36, leaving a rim of 4 units at the ends and 5
  // above and below.
  Engine::Image& fill = UiKit::Picture(bar, "Fill", Sprite(SceneArt::kBarFill), {kBarWidth - 8, kBarHeight - 10}, {},
                                       UiKit::kGold);
  fill.fillMethod = Engine::FillMethod::Horizontal;
  fill.fillAmount = 1;
  // Starts at the bar's right end, 768 / 2 = 384, which agrees with the fill amount of 1 above.
  Engine::Object& marker = UiKit::Node(bar, "FillMarker", {2, kBarHeight}, {kBarWidth / 2, 0});
  // The marker is shared: LoadDataUser gets it here as the bar's position, and RankBarFill below
  // gets the same object to cut the fill by. Neither needs to know the other.
  data.fillbarTranform = &marker;
  auto& follow = bar.AddComponent<RankBarFill>();
  follow.bar = &fill;
  follow.marker = &marker;
  // Half the bar in world units: 768 / 2 / 192 = 2. It has to change along with the bar's width or
  // the canvas scale, or the fill and the marker would drift apart.
  follow.halfWidth = kBarWidth / 2 / kUnitsPerWorld;
  // Created last in the bar so that it is drawn over the track and the fill.
  data.flashTransform = &UiKit::Picture(bar, "Glint", Sprite(ProfileArt::kGlint), {64, kBarHeight - 4}).object();
}

void BuildGrid(Engine::Object& body, UserPopup& popup) {
  UiKit::Tag(UiKit::Label(body, "ChooseLabel", "CHOOSE YOUR AVATAR", 38, UiKit::kTextDim, {0, 105}, false), "txt-choose-avatar");
  // Room for three rows of four: 4 * 150 + 3 * 24 = 672 wide and 3 * 150 + 2 * 24 = 498 high.
  // Placing the centre at 50 - 249 = -199 fixes the top edge at 50, so a change of height grows
  // the grid downward, toward the name field.
  const float width = kColumns * kCell + (kColumns - 1) * 24, height = 3 * kCell + 2 * 24;
  Engine::Object& content = UiKit::Node(body, "Avatars", {width, height}, {0, 50 - height / 2});
  auto& grid = content.AddComponent<Engine::GridLayout>();
  grid.cellSize = {kCell, kCell};
  grid.spacing = {24, 24};
  grid.constraintCount = kColumns;
  popup.content = &content;
  popup.cellTemplate = AvatarCell();
  // Taken from the same source as LoadDataUser's avatarList in Build. Keep the two alike, so that
  // an avatar picked in the grid matches the one shown elsewhere.
  popup.avatarLists = AvatarArt::All();
}

void BuildName(Engine::Object& body, LoadDataUser& data, UserPopup& popup) {
  Engine::InputField& field = ProfilePopup::NameField(body, "NameField", 560, -90, -545);
  data.inputField = &field;
  auto& prefill = field.object().AddComponent<InputFieldController>();
  // Copies the pointer set by BuildIdentity, which must therefore have run already.
  prefill.originalName = data.userNamePopup;
  prefill.inputField = &field;
  Engine::Button& confirm = UiKit::IconButton(body, "btn-confirm-name", Icon::Close, 110, {270, -545}, UiKit::Primary());
  if (Engine::Image* icon = UiKit::ButtonIcon(confirm)) icon->sprite = Sprite(ProfileArt::kCheck);
  UiKit::OnClick(confirm, data, &LoadDataUser::ChangeName);
  popup.confirmNameButton = &confirm;
  // Stays empty until LoadDataUser writes the outcome of a rename into it.
  Engine::Text& message = UiKit::Label(body, "RenameMessage", "", 30, UiKit::kGold, {0, -612}, false);
  message.object().sizeDelta = {820, 40};
  data.renameMessage = &message;
}

void BuildVersion(Engine::Object& body) {
  Engine::Text& caption = UiKit::Tag(UiKit::Label(body, "VersionLabel", "Version", 30, UiKit::kTextDim, {-106, -660}, false), "txt-version");
  // The two boxes meet around the centre: the caption ends at -106 + 100 = -6 and the number
  // starts at 106 - 100 = 6. Opposite alignments keep that gap of 12 for captions and versions of
  // different lengths.
  caption.object().sizeDelta.x = 200;
  caption.alignment = Engine::TextAnchor::MiddleRight;
  Engine::Text& version = UiKit::Label(body, "VersionText", "", 30, UiKit::kTextDim, {106, -660}, false);
  version.object().sizeDelta.x = 200;
  version.alignment = Engine::TextAnchor::MiddleLeft;
  version.object().AddComponent<VersionController>().textMesh = &version;
}
}  // namespace

// Builds a complete input field under any parent and leaves the binding to the caller. The text
// and the hint share one box, 30 units in from each side, so typed text appears exactly where the
// hint was.
Engine::InputField& ProfilePopup::NameField(Engine::Object& parent, const char* name, float width, float x, float y) {
  Engine::Object& root = UiKit::Node(parent, name, {width, 100}, {x, y});
  auto& back = root.AddComponent<Engine::Image>();
  back.sprite = Sprite(KitArt::kPillBase);
  back.color = Color::Hex(0x161a3a);
  Engine::Text& text = UiKit::Label(root, "Text", "", 46, UiKit::kText, {}, false);
  text.object().sizeDelta = {width - 60, 80};
  text.alignment = Engine::TextAnchor::MiddleLeft;
  Engine::Text& hint = UiKit::Tag(UiKit::Label(root, "Placeholder", "Type a new name", 42, Color::Hex(0x6b7091), {}, false), "txt-type-new-name");
  hint.object().sizeDelta = {width - 60, 80};
  hint.alignment = Engine::TextAnchor::MiddleLeft;
  // The text cursor: a thin bar after the last character while the field is being typed in.
  Engine::Image& caret = UiKit::Picture(root, "Caret", nullptr, {4, 56}, {-(width - 60) / 2, 0}, UiKit::kText);
  // Hidden until the field is in use. It was placed at the left edge of the text box, where the
  // first character goes: for a width of 560 that is x -250.
  caret.object().SetActive(false);
  auto& field = root.AddComponent<Engine::InputField>();
  field.textComponent = &text;
  field.placeholder = &hint;
  field.caret = &caret.object();
  field.characterLimit = 20;
  return field;
}

void ProfilePopup::Build(Engine::Scene& scene, Engine::Object& canvas) {
  UiKit::RegisterArt();
  // Registered before any picture is looked up. The crown of the menu avatar belongs to ScoreArt,
  // which MenuScene::Build registers before it calls this.
  ProfileArt::Register();
  // The data sits on an object of its own and not on the hidden screen, because the menu's avatar
  // needs it while the popup is closed.
  Engine::Object& holder = scene.CreateObject("Profile Data");
  auto& data = holder.AddComponent<LoadDataUser>();
  data.avatarList = AvatarArt::All();
  data.rankDatas = ProfileArt::RankLadder();
  Engine::Button& open = MenuAvatar(canvas, data);

  // Built hidden, before any of its components wakes: the first opening refreshes it.
  Engine::Object& screen = UiKit::Node(canvas, kName, {0, 0});
  screen.SetActive(false);
  UiKit::Popup popup = UiKit::PopupPanel(screen, "PROFILE", {920, 1640});
  UiKit::Tag(popup.title, "txt-profile");
  // At this height the 1640-unit panel spans -750 to 890.
  popup.panel.localPosition.y = 70;  // clear of the banner advert at the bottom
  // Closing must leave the popup in place: it is built once, and LoadDataUser and the avatar
  // button keep pointing into it for the next opening.
  popup.animation.DestroyOnRemove = false;
  screen.AddComponent<UserScreenReference>().backGround = popup.panel.GetComponent<Engine::Image>();  // the season's panel
  BuildIdentity(popup.body, data);
  BuildRank(popup.body, data);
  auto& grid = screen.AddComponent<UserPopup>();
  // Linked before BuildGrid and BuildName fill in the rest of UserPopup; the screen is still
  // inactive, so nothing reads it half set up.
  data.userPopup = &grid;
  BuildGrid(popup.body, grid);
  BuildName(popup.body, data, grid);
  BuildVersion(popup.body);
  UiKit::OnClick(open, grid, &UserPopup::Open);
}

}  // namespace Scenes
