#include "scenes/game_over_screen.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shapes/game_over.h"
#include "game/shapes/review_board_controller.h"
#include "game/shapes/score_art.h"
#include "scenes/scene_art.h"
#include "scenes/screen_parts.h"

namespace Scenes {
namespace {
using Project::Game::GameOver;
using P = ScreenParts;

const Engine::Color kText = Engine::Color::Hex(0xf2f4ff), kSecondary = Engine::Color::Hex(0xa9b0d6);
const Engine::Color kGold = Engine::Color::Hex(0xf5c542);

// A click handler that reaches the screen through a weak handle.
std::function<void()> On(GameOver& over, void (GameOver::*handler)()) {
  return [ref = Engine::Ref<GameOver>(&over), handler] {
    if (GameOver* o = ref.get()) (o->*handler)();
  };
}

void BuildNumbers(Engine::Object& panel, GameOver& over) {
  P::Label(P::Child(panel, "TitleText", {760, 110}, {0, 540}), "GAME OVER", 80, kText);
  P::Label(P::Child(panel, "ScoreLabel", {600, 60}, {0, 430}), "SCORE", 44, kSecondary, false);
  over.txtScore = &P::Label(P::Child(panel, "ScoreText", {760, 170}, {0, 330}), "0", 150, kText);

  Engine::Object& best = P::Child(panel, "Best", {600, 80}, {0, 200});
  P::Picture(P::Child(best, "Crown", {56, 49}, {-160, 4}), Project::Game::ScoreArt::kCrown);
  P::Label(P::Child(best, "BestLabel", {150, 70}, {-55, 0}), "BEST", 44, kGold);
  Engine::Text& bestValue = P::Label(P::Child(best, "BestScoreText", {260, 80}, {170, 0}), "0", 56, kGold);
  bestValue.alignment = Engine::TextAnchor::MiddleLeft;
  over.txtBestScore = &bestValue;

  Engine::Object& reward = P::Child(panel, "Reward", {400, 80}, {0, 100});
  P::Picture(P::Child(reward, "Coin", {60, 60}, {-50, 0}), SceneArt::kCoin);
  Engine::Text& rewardValue = P::Label(P::Child(reward, "CoinRewardText", {200, 80}, {70, 0}), "0", 56, kGold);
  rewardValue.alignment = Engine::TextAnchor::MiddleLeft;
  over.txtCoinReward = &rewardValue;
}

void BuildButtons(Engine::Object& panel, GameOver& over) {
  over.btnContinue = &P::Pill(panel, "btn-continue", {600, 150}, {0, -60}, SceneArt::kPillGreen, "CONTINUE",
                              On(over, &GameOver::OnRewardedVideoButtonPressed));
  over.btnRescueCoins = &P::Pill(panel, "btn-rescue-coins", {330, 120}, {-180, -220}, SceneArt::kPillGreen, "100",
                                 On(over, &GameOver::OnRescueCoinsButtonPressed));
  over.btnRescueReward = &P::Pill(panel, "btn-rescue-reward", {330, 120}, {180, -220}, SceneArt::kPillGreen, "200",
                                  On(over, &GameOver::OnRescueRewardButtonPressed));
  P::Pill(panel, "btn-replay", {600, 140}, {0, -380}, SceneArt::kPillGreen, "REPLAY",
          On(over, &GameOver::OnReplayButtonPressed));
  P::Pill(panel, "btn-home", {240, 110}, {-270, -540}, SceneArt::kPillGreen, "HOME",
          On(over, &GameOver::OnHomeButtonPressed));
  P::Pill(panel, "btn-modes", {240, 110}, {0, -540}, SceneArt::kPillGreen, "MODES",
          On(over, &GameOver::OnModesButtonPressed));
  // Held down, the board shows through; let go, the panel is back.
  Engine::Object& review = P::Child(panel, "btn-review", {240, 110}, {270, -540});
  P::Picture(review, SceneArt::kPillGreen).raycastTarget = true;
  P::Label(P::Child(review, "Caption", {200, 90}, {0, 4}), "BOARD", 44, kText);
  review.AddComponent<Project::Game::ReviewBoardController>();
}
}  // namespace

Engine::Prefab GameOverScreen::Template() {
  return {"GameOver", [](Engine::Object& screen) {
            SceneArt::Register();
            Project::Game::ScoreArt::Register();
            auto& over = screen.AddComponent<GameOver>();
            // Everything the review control hides: the backdrop that dims the lost board and the panel.
            Engine::Object& content = P::Child(screen, "Content", {1080, 1920}, {0, 0});
            P::Picture(content, nullptr, {0.04f, 0.05f, 0.12f, 0.7f}).raycastTarget = true;
            over.gameOver = &content;
            Engine::Object& panel = P::Child(content, "Panel", {860, 1320}, {0, 20});
            P::Picture(panel, SceneArt::kPanel);
            BuildNumbers(panel, over);
            BuildButtons(panel, over);
          }};
}

}  // namespace Scenes
