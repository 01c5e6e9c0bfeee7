#include "scenes/game_over_screen.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"
#include "game/screens/rate_manager.h"
#include "game/leaderboard/leader_board.h"
#include "game/screens/replay_viewer.h"
#include "game/shapes/game_over.h"
#include "game/shapes/prop_bar.h"
#include "game/shapes/review_board_controller.h"
#include "game/shapes/score_art.h"
#include "scenes/rescue_art.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Project::Game::GameOver;
constexpr const char* kBoardIcon = "gameover_icon_board";  // a small board of 3 x 3 cells
constexpr const char* kStarIcon = "gameover_icon_star";    // the rating star
constexpr float kPanelHeight = 1560;

void RegisterBoardIcon() {
  // Both icons are registered together, so finding the board icon means the star exists too.
  if (Engine::SpriteLibrary::Find(kBoardIcon)) return;
  Engine::SpriteLibrary::AddPainted(kBoardIcon, KitArt::kIconSize, KitArt::kIconSize, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    // Cells start at 8, 36 and 64 and are 24 wide, so they span 8 to 88 with gaps of 4. Corners
    // and centre, where r + c is even, are opaque; the other four are fainter.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        p.FillRoundedRect({8.0f + 28 * c, 8.0f + 28 * r, 24, 24}, 6, {1, 1, 1, (r + c) % 2 ? 0.55f : 1.0f});
  });
  Engine::SpriteLibrary::AddPainted(kStarIcon, KitArt::kIconSize, KitArt::kIconSize, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    // Five points on a circle of 44 and five inner corners on one of 18, from the top.
    std::vector<Engine::Vec2> star;
    for (int i = 0; i < 10; ++i) {
      // Steps of 36 degrees with the radius alternating: i = 0 gives the tip (48, 6), i = 5 the
      // inner corner (48, 68). The lower tips reach only about 36 below the centre, so it sits at
      // 50, not 48, to balance the star.
      const float angle = 3.14159265f * static_cast<float>(i) / 5.0f, radius = i % 2 ? 18.0f : 44.0f;
      star.push_back({48 + radius * std::sin(angle), 50 - radius * std::cos(angle)});
    }
    p.FillPolygon(star, {1, 1, 1, 1});
  });
}

// A coin in front of a button's number, on the face so that it sinks with it.
void CoinOnButton(Engine::Button& button) {
  Engine::Text* label = UiKit::ButtonLabel(button);
  // The coin becomes a sibling of the label, so without a label or a parent the button stays as it
  // is.
  if (!label || !label->object().parent()) return;
  // Makes room for the coin, which covers -90 to -26 from the middle of the face.
  label->object().localPosition.x += 34;
  UiKit::Picture(*label->object().parent(), "Coin", Engine::SpriteLibrary::Find(SceneArt::kCoin), {64, 64}, {-58, 2});
}

void BuildNumbers(Engine::Object& body, GameOver& over) {
  UiKit::Tag(UiKit::Label(body, "ScoreLabel", "SCORE", 44, UiKit::kTextDim, {0, 580}, false), "txt-score");
  over.txtScore = &UiKit::Label(body, "ScoreText", "0", 150, UiKit::kText, {0, 480});
  over.txtScore->object().sizeDelta = {760, 170};

  Engine::Object& best = UiKit::Node(body, "Best", {600, 80}, {0, 355});
  UiKit::Picture(best, "Crown", Engine::SpriteLibrary::Find(Project::Game::ScoreArt::kCrown), {56, 49}, {-160, 4});
  // Between the crown and the number: a longer word shrinks rather than running into either.
  UiKit::Tag(UiKit::Label(best, "BestLabel", "BEST", 44, UiKit::kGold, {-65, 0}), "txt-best").object().sizeDelta.x = 130;
  Engine::Text& bestValue = UiKit::Label(best, "BestScoreText", "0", 56, UiKit::kGold, {150, 0});
  bestValue.object().sizeDelta = {260, 80};
  bestValue.alignment = Engine::TextAnchor::MiddleLeft;
  over.txtBestScore = &bestValue;

  over.txtCoinReward = &UiKit::CoinLabel(body, "Reward", 10, {0, 250}, 84).amount;
}

// One paid rescue: its price button, the balance that pays it and, when that is short, why.
Engine::Button& PaidRescue(Engine::Object& row, const std::string& name, const std::string& price,
                           Engine::Ref<Engine::Text>& balance, Engine::Ref<Engine::Text>& reason) {
  Engine::Object& item = UiKit::Node(row, name + "-item", {330, 190});
  Engine::Button& button = UiKit::SecondaryButton(item, name, price, {300, 120}, {0, 35});
  CoinOnButton(button);
  button.object().AddComponent<Engine::CanvasGroup>();  // fades the whole button when it cannot be paid
  Engine::Text& from = UiKit::Label(item, "Balance", "", 28, UiKit::kTextDim, {0, -50}, false);
  from.object().sizeDelta = {330, 34};
  balance = &from;
  Engine::Text& why = UiKit::Label(item, "Reason", "", 26, Project::Game::PropBar::kPriceShort, {0, -82}, false);
  why.object().sizeDelta = {330, 32};
  reason = &why;
  return button;
}

// The rescues stand in a column, so the caption and the paid row close up when continue is used.
void BuildRescues(Engine::Object& body, GameOver& over) {
  Engine::LinearLayout& column = UiKit::Column(body, "Rescues", 14, {0, -21});
  Engine::Button& go = UiKit::Tag(UiKit::PillButton(column.object(), "btn-continue", "CONTINUE", UiKit::Reward(),
                                                    {640, 160}, {}, Icon::Play), "txt-continue");
  // The mark says that the continue plays a video first.
  if (Engine::Image* mark = UiKit::ButtonIcon(go)) mark->sprite = RescueArt::VideoMark();
  UiKit::OnClick(go, over, &GameOver::OnRewardedVideoButtonPressed);
  over.btnContinue = &go;
  over.txtRescueCaption = &UiKit::Label(column.object(), "PaidCaption", "OR CLEAR THE MIDDLE FOR", 34, UiKit::kTextDim,
                                        {}, false);
  over.txtRescueCaption->object().sizeDelta = {760, 44};
  Engine::LinearLayout& paid = UiKit::Row(column.object(), "PaidRescues", 36);
  paid.object().sizeDelta = {700, 190};
  over.paidRescues = &paid.object();
  Engine::Button& coins = PaidRescue(paid.object(), "btn-rescue-coins", "100", over.txtCoinsBalance, over.txtCoinsReason);
  UiKit::OnClick(coins, over, &GameOver::OnRescueCoinsButtonPressed);
  over.btnRescueCoins = &coins;
  Engine::Button& reward =
      PaidRescue(paid.object(), "btn-rescue-reward", "200", over.txtRewardBalance, over.txtRewardReason);
  UiKit::OnClick(reward, over, &GameOver::OnRescueRewardButtonPressed);
  over.btnRescueReward = &reward;
}

void BuildWaysOn(Engine::Object& body, GameOver& over, Engine::Image& backdrop) {
Engine::Button& replay =
      UiKit::Tag(UiKit::PrimaryButton(body, "btn-replay", "REPLAY", {640, 150}, {0, -330}, Icon::Restart), "txt-replay");
  UiKit::OnClick(replay, over, &GameOver::OnReplayButtonPressed);
  // Replaying is the game's play button: every few presses the rating box asks for a rating.
  replay.AddListener([] {
    if (Project::Game::RateManager* rate = Project::Game::RateManager::FindExisting()) rate->ClickPlay();
  });
  Engine::LinearLayout& icons = UiKit::Row(body, "Icons", 90, {0, -495});
  UiKit::OnClick(UiKit::IconButton(icons.object(), "btn-home", Icon::Home, 132), over, &GameOver::OnHomeButtonPressed);
  UiKit::OnClick(UiKit::IconButton(icons.object(), "btn-modes", Icon::Modes, 132), over, &GameOver::OnModesButtonPressed);
  UiKit::IconButton(icons.object(), "btn-leaderboard", Icon::Trophy, 132).AddListener(&Project::Game::LeaderBoard::ShowAtGameEnd);
  // Held down, the panel and the dim go and the final board shows; let go, they are back.
  Engine::Button& review = UiKit::IconButton(icons.object(), "btn-review", Icon::Modes, 132);
  if (Engine::Image* icon = UiKit::ButtonIcon(review)) icon->sprite = Engine::SpriteLibrary::Find(kBoardIcon);
  review.object().AddComponent<Project::Game::ReviewBoardController>().backdrop = &backdrop;
  // Four icons of 132 with gaps of 90: their centres are 222 apart; the last caption takes two lines.
  const char* captions[] = {"HOME", "MODES", "RANKING", "Hold to see the board"};
  const char* tags[] = {"txt-home", "txt-modes", "txt-ranking", "txt-hold-to-see-board"};
  for (int i = 0; i < 4; ++i) {
    Engine::Text& caption = UiKit::Label(body, std::string("IconCaption") + std::to_string(i), captions[i], 30,
                                         UiKit::kTextDim, {222.0f * (static_cast<float>(i) - 1.5f), -612}, false);
    caption.object().sizeDelta = {214, 76};
    caption.alignment = Engine::TextAnchor::UpperCenter;
    caption.wrap = true;
    UiKit::Tag(caption, tags[i]);
  }
}
}  // namespace

Engine::Prefab GameOverScreen::Template() {
  return {"GameOver", [](Engine::Object& screen) {
            SceneArt::Register();
            Project::Game::ScoreArt::Register();
            UiKit::RegisterArt();
            RegisterBoardIcon();
            auto& over = screen.AddComponent<GameOver>();
            UiKit::Popup popup = UiKit::PopupPanel(screen, "GAME OVER", {880, kPanelHeight}, false);
            UiKit::Tag(popup.title, "txt-game-over");
            over.gameOver = &popup.panel;
            BuildNumbers(popup.body, over);
            BuildRescues(popup.body, over);
            BuildWaysOn(popup.body, over, popup.backdrop);
            // The rating star sits where other popups have their close button.
            Engine::Button& rate = UiKit::IconButton(popup.panel, "btn-rate", Icon::Trophy, 104, {880 / 2 - 34, kPanelHeight / 2 - 30},
                                                     UiKit::Reward());
            if (Engine::Image* icon = UiKit::ButtonIcon(rate)) icon->sprite = Engine::SpriteLibrary::Find(kStarIcon);
            // The last game again, move by move, at the top left (the rating star holds the right).
            UiKit::IconButton(popup.panel, "btn-watch-replay", Icon::Play, 104, {-(880 / 2 - 34), kPanelHeight / 2 - 30})
                .AddListener(&Project::Game::ReplayViewer::Open);
            UiKit::OnClick(rate, over, &GameOver::Rate);
          }};
}

}  // namespace Scenes
