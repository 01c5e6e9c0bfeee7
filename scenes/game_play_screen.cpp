#include "scenes/game_play_screen.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/board_art.h"
#include "game/board/cell_template.h"
#include "game/board/falling_piece_pool.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/board/game_progress_manager.h"
#include "game/board/keyboard_play.h"
#include "game/board/resolution_size_block.h"
#include "game/coins/popup_coin.h"
#include "game/foundation/palette.h"
#include "game/foundation/pool_manager.h"
#include "game/leaderboard/user_profile_manager.h"
#include "game/screens/alert_manager.h"
#include "game/screens/game_play_ui.h"
#include "game/coins/coin_prices.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/prop_bar.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/score_art.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/timer.h"
#include "game/shapes/tray_builder.h"
#include "game/coins/claim_coin_button.h"
#include "game/screens/gameplay_scene_reference.h"
#include "scenes/avatar_art.h"
#include "scenes/gift_popup.h"
#include "scenes/help_screens.h"
#include "scenes/prop_art.h"
#include "scenes/scene_art.h"
#include "scenes/tutorial_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

Engine::Image& AddImage(Engine::Object& o, const Engine::Sprite* sprite, Engine::Color color = {1, 1, 1, 1}) {
  return UiKit::ImageOn(o, sprite, color);
}

Engine::Text& AddText(Engine::Object& o, const std::string& value, int size, Engine::Color color, bool bold = true) {
  return UiKit::TextOn(o, value, size, color, bold);
}

// The score large in the middle, the mode's best in gold with its crown at the left, the profile badge
// (where a new rank flies to) at the right.
void BuildScoreBar(Engine::Object& screen, ScoreManager& score) {
  Engine::Object& bar = screen.AddChild("TopBar");
  bar.sizeDelta = {1080, 300};
  bar.localPosition = {0, GamePlayScreen::kTopBarY, 0};
  Engine::Object& scoreText = bar.AddChild("ScoreText");
  scoreText.sizeDelta = {800, 140};
  scoreText.localPosition = {0, -30, 0};
  score.txtScore = &AddText(scoreText, "0", 120, Palette::kText);

  Engine::Object& best = bar.AddChild("Best");
  best.sizeDelta = {320, 70};
  best.localPosition = {-200, 100, 0};
  Engine::Object& crown = best.AddChild("Crown");
  crown.sizeDelta = {56, 49};
  crown.localPosition = {-120, 4, 0};
  AddImage(crown, Engine::SpriteLibrary::Find(ScoreArt::kCrown));
  Engine::Object& bestText = best.AddChild("BestScoreText");
  bestText.sizeDelta = {220, 70};
  bestText.localPosition = {30, 0, 0};
  Engine::Text& bestLabel = AddText(bestText, "0", 52, Palette::kGold);
  bestLabel.alignment = Engine::TextAnchor::MiddleLeft;
  score.highScore = &bestLabel;

  Engine::Object& badge = bar.AddChild("ProfileBadge");
  badge.sizeDelta = {104, 104};
  badge.localPosition = {400, 100, 0};
  AddImage(badge, Engine::SpriteLibrary::Find(ScoreArt::kProfileBadge));
  score.lastPos = &badge;
  // The player's own avatar sits in the badge, so a new rank visibly flies to the player.
  Engine::Object& avatar = badge.AddChild("Avatar");
  avatar.sizeDelta = {92, 92};
  AddImage(avatar, AvatarArt::One(UserProfileManager::GetUserAvatarId()));
}

// What each move shows over the board: the floating "+N", the praise title, the new-best banner and the
// rank badge with its glow. All start hidden.
void BuildScoreEffects(Engine::Object& screen, ScoreManager& score) {
  Engine::Object& plus = screen.AddChild("ScoreAnimator");
  plus.sizeDelta = {420, 110};
  score.txtAnimatedText = &AddText(plus, "", 84, Palette::kText);
  score.scoreAnimator = &plus;
  plus.SetActive(false);

  Engine::Object& title = screen.AddChild("Title");
  title.sizeDelta = {760, 210};
  Engine::Image& titleImage = AddImage(title, score.linesTitle.empty() ? nullptr : score.linesTitle.front());
  titleImage.preserveAspect = true;
  score.titleTransform = &title;
  score.titleImage = &titleImage;
  title.SetActive(false);

  Engine::Object& banner = screen.AddChild("NewBestScore");
  banner.sizeDelta = {760, 230};
  AddImage(banner, score.bestScoreSprite);
  score.newBestScore = &banner;
  banner.SetActive(false);

  Engine::Object& group = screen.AddChild("NewRankParent");
  group.sizeDelta = {300, 300};
  Engine::Object& aura = group.AddChild("NewRankAura");
  aura.sizeDelta = {460, 460};
  AddImage(aura, Engine::SpriteLibrary::Find(ScoreArt::kAura));
  Engine::Object& rank = group.AddChild("NewRank");
  rank.sizeDelta = {256, 256};
  AddImage(rank, score.rankImages.empty() ? nullptr : score.rankImages.front());
  score.newRankParent = &group;
  score.newRankAura = &aura;
  score.newRank = &rank;
  group.SetActive(false);
}

// The pause button at the top left; at the right, the coin balance, which gives way to a pulsing gift
// button with the chest ("FreeAlert") while a free gift waits: it opens the gift popup.
UiKit::Coins BuildBarButtons(Engine::Object& screen, GamePlayUI& ui) {
  Engine::Object& bar = *screen.Find("TopBar");
  Engine::Button& pause = UiKit::IconButton(bar, "btn-pause", Icon::Pause, 116, {-440, 100});
  pause.AddListener([ref = Engine::Ref<GamePlayUI>(&ui)] {
    if (GamePlayUI* u = ref.get()) u->OnPauseButtonPressed();
  });

  Engine::Object& coins = UiKit::Node(bar, "CoinArea", {300, 96}, {160, 100});
  UiKit::Coins label = UiKit::CoinLabel(coins, "CoinPanel", 0);
  ui.coinText = &label.amount;
  ClaimCoinButton& gift = GiftPopup::ChestButton(coins, "FreeAlert", {240, 96}, {}, GiftPopup::kFreeLabel);
  UiKit::Tag(*gift.claimCoinButton.get(), "txt-free");
  UiKit::OnClick(*gift.claimCoinButton.get(), ui, &GamePlayUI::ClaimCoinButtonClick);
  gift.object().SetActive(false);
  auto& alert = coins.AddComponent<AlertManager>();
  alert.freeAlert = &gift.object();
  alert.coinPanel = &label.root;
  alert.coinText = &label.amount;
  return label;
}

// The name of the mode being played, in gold capitals at the left of the clock's row (alone in the
// modes without a clock); the game's bar fills it in.
void BuildModeName(Engine::Object& screen, GamePlayUI& ui) {
  Engine::Object& name = screen.AddChild("ModeName");
  name.sizeDelta = {220, 56};
  name.localPosition = {-400, GamePlayScreen::kClockY, 0};
  Engine::Text& text = AddText(name, "", 32, Palette::kGold);
  text.alignment = Engine::TextAnchor::MiddleLeft;
  ui.modeText = &text;
}

// The short message of a lost board, shown over the board for 1.5 s.
void BuildAlert(Engine::Object& screen, GamePlayUI& ui) {
  Engine::Object& alert = screen.AddChild("AlertWindow");
  alert.sizeDelta = {700, 170};
  alert.localPosition = {0, GamePlayScreen::kBoardY, 0};
  AddImage(alert, Engine::SpriteLibrary::Find(SceneArt::kPanel));
  Engine::Object& text = alert.AddChild("AlertText");
  text.sizeDelta = {640, 120};
  AddText(text, "No moves left", 64, Palette::kText);
  ui.alertWindow = &alert;
  alert.SetActive(false);
}

GameBoardGenerator& BuildBoard(Engine::Object& screen) {
  Engine::Object& board = screen.AddChild("Board");
  board.sizeDelta = {GamePlayScreen::kBoardSide, GamePlayScreen::kBoardSide};
  board.localPosition = {0, GamePlayScreen::kBoardY, 0};
  auto& frame = board.AddComponent<Engine::Image>();
  frame.sprite = Engine::SpriteLibrary::Find(SceneArt::kBoardFrame);
  frame.raycastTarget = false;

  Engine::Object& content = board.AddChild("BoardContent");
  content.sizeDelta = {1004, 1004};
  auto& grid = content.AddComponent<Engine::GridLayout>();
  grid.cellSize = {95, 95};
  grid.spacing = {6, 6};
  grid.constraintCount = 10;

  auto& sizes = board.AddComponent<ResolutionSizeBlock>();
  sizes.gridLayout = &grid;
  board.AddComponent<GameProgressManager>();
  auto& generator = board.AddComponent<GameBoardGenerator>();
  generator.BoardContent = &content;
  generator.emptyBlockTemplate = CellTemplate::Make();
  generator.cellSpriteAtlas = BoardArt::Atlas();
  generator.resolutionSizeBlock = &sizes;
  return generator;
}

void BuildTray(Engine::Object& screen) {
  BlockShapeSpawner& spawner = TrayBuilder::Build(screen, ShapeCatalogue::Main());
  spawner.object().localPosition = {0, GamePlayScreen::kTrayY, 0};
  spawner.tutorialHand = TutorialArt::Finger();
}

// The mode clock between the score and the board, right of the mode's name: a clock face, a bar that
// empties as time runs out and the seconds left. Hidden until the game set-up shows it in the clock modes.
Timer& BuildClock(Engine::Object& screen) {
  Engine::Object& clock = screen.AddChild("Clock");
  clock.sizeDelta = {1000, 56};
  clock.localPosition = {0, GamePlayScreen::kClockY, 0};
  Engine::Object& icon = clock.AddChild("ClockIcon");
  icon.sizeDelta = {52, 52};
  icon.localPosition = {-272, 4, 0};
  AddImage(icon, Engine::SpriteLibrary::Find(SceneArt::kClockIcon));
  Engine::Object& track = clock.AddChild("TimeTrack");
  track.sizeDelta = {SceneArt::kBarFillWidth + 8, 32};
  track.localPosition = {78, 0, 0};
  AddImage(track, Engine::SpriteLibrary::Find(SceneArt::kBarTrack));
  Engine::Object& fill = track.AddChild("TimeProgress");
  fill.sizeDelta = {SceneArt::kBarFillWidth, SceneArt::kBarFillHeight};
  Engine::Image& bar = AddImage(fill, Engine::SpriteLibrary::Find(SceneArt::kBarFill));
  bar.fillMethod = Engine::FillMethod::Horizontal;
  bar.fillOrigin = 0;  // empties towards the left
  auto& timer = clock.AddComponent<Timer>();
  timer.imageProgress = &bar;
  bar.color = timer.normalColor;
  // The seconds left, at the bar's right end.
  Engine::Object& seconds = clock.AddChild("TimeText");
  seconds.sizeDelta = {110, 56};
  seconds.localPosition = {455, 0, 0};
  Engine::Text& secondsText = AddText(seconds, std::to_string(timer.MaxTimeCounter), 44, Palette::kText);
  secondsText.alignment = Engine::TextAnchor::MiddleRight;
  timer.timeText = &secondsText;
  clock.SetActive(false);
  return timer;
}

// ---- The props ----

constexpr Engine::Vec2 kPropButton{500, 96};  // each prop button, its base included
constexpr float kPropX = 262;                  // button centres left and right of the middle
constexpr float kMarkOffset = 96;              // a slot's icon and marker sit at its top right

// What one prop button is made of, for the controllers and the bar to hold.
struct PropButton {
  Engine::Button& button;
  Engine::Image& face;
  Engine::Text& caption;
  Engine::Text& price;
  Engine::Object& chip;
  Engine::CanvasGroup& group;
};

// A wide pill: the prop's icon at the left, its title over a one-line caption, and its price on a dark
// chip at the right (where the spent coins float up from).
PropButton BuildPropButton(Engine::Object& bar, const std::string& name, const std::string& title, Icon icon,
                           std::int32_t cost, float x) {
  Engine::Button& button = UiKit::SecondaryButton(bar, name, title, kPropButton, {x, 0});
  Engine::Object& face = *button.object().Find("Face");
  const float w = kPropButton.x;
  UiKit::Picture(face, "PropIcon", KitArt::IconSprite(icon), {58, 58}, {-w / 2 + 52, 0}, UiKit::kText);
  Engine::Text& label = *UiKit::ButtonLabel(button);
  label.fontSize = 32;
  label.alignment = Engine::TextAnchor::MiddleLeft;
  label.object().sizeDelta = {270, 42};
  label.object().localPosition = {-w / 2 + 92 + 135, 15, 0};
  Engine::Text& caption = UiKit::Label(face, "Caption", "", 21, Engine::Color::Hex(0xdfe3ff), {-w / 2 + 92 + 135, -19},
                                       false);
  caption.object().sizeDelta = {270, 30};
  caption.alignment = Engine::TextAnchor::MiddleLeft;

  Engine::Image& chip = UiKit::Picture(face, "Price", Engine::SpriteLibrary::Find(KitArt::kPillBase), {106, 54},
                                       {w / 2 - 66, 0}, Engine::Color::Hex(0x141833, 0.8f));
  UiKit::Picture(chip.object(), "Coin", Engine::SpriteLibrary::Find(SceneArt::kCoin), {38, 38}, {-28, 0});
  Engine::Text& price = UiKit::Label(chip.object(), "PriceText", std::to_string(cost), 32, UiKit::kGold, {18, 1});
  price.object().sizeDelta = {60, 44};
  auto& group = button.object().AddComponent<Engine::CanvasGroup>();
  Engine::Image& faceImage = *face.GetComponent<Engine::Image>();
  return {button, faceImage, caption, price, chip.object(), group};
}

// The bar of the two prop buttons. It is built before the tray so that a lifted shape passes over it.
void BuildPropBar(Engine::Object& screen) {
  Engine::Object& bar = UiKit::Node(screen, "PropBar", {1080, kPropButton.y}, {0, GamePlayScreen::kPropBarY});
  PropButton rotate = BuildPropButton(bar, "btn-rotate", "ROTATE", Icon::Rotate, CoinPrices::PlaceRotated, -kPropX);
  UiKit::Tag(rotate.button, "txt-rotate");
  PropButton change =
      BuildPropButton(bar, "btn-change-shapes", "NEW SHAPES", Icon::Shuffle, CoinPrices::ShapeChange, kPropX);
  UiKit::Tag(change.button, "txt-new-shapes");
  rotate.button.AddListener([] { RotateShapeController::Checked().ActiveRotateMode(); });
  change.button.AddListener([] { RotateShapeController::Checked().DestructToRandomShape(); });

  RotateShapeController& props = RotateShapeController::Checked();
  props.NewBoard();
  props.rotateButton = &rotate.button;
  props.destructButton = &change.button;
  props.changeBlockFillBoard = &change.button;
  props.rotateSymbol = &rotate.chip;
  props.fillboardSymbol = &change.chip;

  auto& look = bar.AddComponent<PropBar>();
  look.rotateButton = &rotate.button;
  look.changeButton = &change.button;
  look.rotateFace = &rotate.face;
  look.rotateCaption = &rotate.caption;
  look.changeCaption = &change.caption;
  look.rotatePrice = &rotate.price;
  look.changePrice = &change.price;
  look.rotateGroup = &rotate.group;
  look.changeGroup = &change.group;
}

// Over each tray slot's top right: the rotate icon (shown while the rotate prop can turn the slot's
// shape) and the erase marker (shown while the slot's shape fits nowhere), a button itself with the
// price badge under the eraser. Both start hidden.
void BuildPropMarks(Engine::Object& screen) {
  PropArt::Register();
  Engine::Object& marks = UiKit::Node(screen, "PropMarks", {1080, TrayBuilder::kSlotSize}, {0, GamePlayScreen::kTrayY});
  RotateShapeController& props = RotateShapeController::Checked();
  EraseBlockController& erase = EraseBlockController::Checked();
  erase.eraseImage.clear();
  erase.bomImage.clear();
  erase.originImage = {Engine::SpriteLibrary::Find(PropArt::kBadgeAffordable),
                       Engine::SpriteLibrary::Find(PropArt::kBadgeShort)};
  for (int i = 0; i < BlockShapeSpawner::kSlotCount; ++i) {
    const std::string n = std::to_string(i);
    const Engine::Vec2 corner{(static_cast<float>(i) - 1.0f) * TrayBuilder::kSlotSpacing + kMarkOffset, kMarkOffset};

    Engine::Image& icon = UiKit::Picture(marks, "RotateIcon" + n, Engine::SpriteLibrary::Find(KitArt::kCircleFace),
                                         {68, 68}, corner, PropBar::kOnFace);
    UiKit::Picture(icon.object(), "Icon", KitArt::IconSprite(Icon::Rotate), {42, 42}, {}, UiKit::kText);
    icon.object().SetActive(false);
    props.rotateObject[static_cast<std::size_t>(i)] = &icon.object();

    Engine::Image& marker = UiKit::Picture(marks, "btn-erase-" + n, Engine::SpriteLibrary::Find(KitArt::kCircleFace),
                                           {92, 92}, corner, UiKit::Danger().face);
    marker.raycastTarget = true;
    UiKit::Picture(marker.object(), "EraserIcon", KitArt::IconSprite(Icon::Eraser), {54, 54}, {0, 2}, UiKit::kText);
    Engine::Image& badge = UiKit::Picture(marker.object(), "Badge", erase.originImage[0], {104, 48}, {0, -58});
    UiKit::Picture(badge.object(), "Coin", Engine::SpriteLibrary::Find(SceneArt::kCoin), {32, 32}, {-26, 0});
    Engine::Text& price = UiKit::Label(badge.object(), "PriceText", std::to_string(CoinPrices::EraseShape), 28,
                                       Engine::Color::Hex(0x2a1d02), {14, 1});
    price.object().sizeDelta = {50, 40};
    marker.object().AddComponent<Engine::Button>().AddListener(
        [i] { EraseBlockController::Checked().DestructShape(i); });
    marker.object().SetActive(false);
    erase.eraseImage.emplace_back(&marker);
    erase.bomImage.emplace_back(&badge);
  }
}

void BuildEffects(Engine::Object& screen) {
  Engine::Object& effects = screen.AddChild("Effects");
  auto& pool = effects.AddComponent<PoolManager>();
  FallingPiecePool::Fill(pool, effects);
}
}  // namespace

Engine::Prefab GamePlayScreen::Template() {
  return {"GamePlay", [](Engine::Object& screen) {
            ScoreArt::Register();
            // Opaque, so that a screen left under a new game never shows through.
            AddImage(screen, Engine::SpriteLibrary::Find(SceneArt::kBackground));
            auto& score = screen.AddComponent<ScoreManager>();
            score.linesTitle = ScoreArt::Titles();
            score.rankImages = ScoreArt::RankImages();
            score.bestScoreSprite = ScoreArt::NewBest();
            BuildScoreBar(screen, score);
            // The generator's first frame must come before the controller's, which builds the board.
            BuildBoard(screen);
            BuildPropBar(screen);
            BuildTray(screen);
            BuildPropMarks(screen);
            BuildEffects(screen);
            auto& ui = screen.AddComponent<GamePlayUI>();
            Timer& timer = BuildClock(screen);
            auto& play = screen.AddComponent<GamePlay>();
            play.BombSprite = Engine::SpriteLibrary::Find(BoardArt::kBombTile);
            play.timeSlider = &timer;
            play.tutorialTargetMark = TutorialArt::TargetMark();
            screen.AddComponent<GameRecorder>();  // writes the game down for its replay and the statistics
            screen.AddComponent<KeyboardPlay>();  // the move with 1-3, the arrows, Enter and Escape
            BuildScoreEffects(screen, score);
            BuildAlert(screen, ui);
            UiKit::Coins counter = BuildBarButtons(screen, ui);
            BuildModeName(screen, ui);
            HelpScreens::AddBasicHelp(screen);
            // Last: the gift popup and the flying coins lie over the whole screen.
            ui.popupCoinScript = &GiftPopup::Build(screen, counter.coin, counter.amount, true,
                                                   {0, -135}).popup;
            auto& look = screen.AddComponent<GameplaySceneReference>();  // the season's background and frame
            look.backGround = screen.GetComponent<Engine::Image>();
            if (Engine::Object* board = screen.Find("Board")) look.boardBorder = board->GetComponent<Engine::Image>();
          }};
}

}  // namespace Scenes
