#include "scenes/game_over_screen.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shapes/game_over.h"
#include "game/shapes/score_art.h"
#include "scenes/scene_art.h"

namespace Scenes {
namespace {
using Project::Game::GameOver;

Engine::Object& Child(Engine::Object& parent, const char* name, Engine::Vec2 size, Engine::Vec2 at) {
  Engine::Object& o = parent.AddChild(name);
  o.sizeDelta = size;
  o.localPosition = {at.x, at.y, 0};
  return o;
}

Engine::Image& Picture(Engine::Object& o, const char* sprite, Engine::Color color = {1, 1, 1, 1}) {
  auto& image = o.AddComponent<Engine::Image>();
  image.sprite = sprite ? Engine::SpriteLibrary::Find(sprite) : nullptr;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

Engine::Text& Label(Engine::Object& o, const std::string& value, int size, Engine::Color color, bool bold = true) {
  auto& text = o.AddComponent<Engine::Text>();
  text.text = value;
  text.fontSize = size;
  text.color = color;
  text.bold = bold;
  text.wrap = false;
  return text;
}

void BuildPanel(Engine::Object& screen, GameOver& over) {
  const Engine::Color text = Engine::Color::Hex(0xf2f4ff), secondary = Engine::Color::Hex(0xa9b0d6);
  const Engine::Color gold = Engine::Color::Hex(0xf5c542);
  Engine::Object& panel = Child(screen, "Panel", {820, 940}, {0, 60});
  Picture(panel, SceneArt::kPanel);
  Label(Child(panel, "TitleText", {760, 110}, {0, 350}), "GAME OVER", 80, text);
  Label(Child(panel, "ScoreLabel", {600, 60}, {0, 230}), "SCORE", 44, secondary, false);
  over.txtScore = &Label(Child(panel, "ScoreText", {760, 170}, {0, 130}), "0", 150, text);

  Engine::Object& best = Child(panel, "Best", {600, 80}, {0, -10});
  Picture(Child(best, "Crown", {56, 49}, {-160, 4}), Project::Game::ScoreArt::kCrown);
  Label(Child(best, "BestLabel", {150, 70}, {-55, 0}), "BEST", 44, gold);
  Engine::Text& bestValue = Label(Child(best, "BestScoreText", {260, 80}, {170, 0}), "0", 56, gold);
  bestValue.alignment = Engine::TextAnchor::MiddleLeft;
  over.txtBestScore = &bestValue;

  Engine::Object& reward = Child(panel, "Reward", {400, 80}, {0, -120});
  Picture(Child(reward, "Coin", {60, 60}, {-50, 0}), SceneArt::kCoin);
  Engine::Text& rewardValue = Label(Child(reward, "CoinRewardText", {200, 80}, {70, 0}), "0", 56, gold);
  rewardValue.alignment = Engine::TextAnchor::MiddleLeft;
  over.txtCoinReward = &rewardValue;

  Engine::Object& replay = Child(panel, "ReplayButton", {480, 140}, {0, -320});
  Engine::Image& pill = Picture(replay, SceneArt::kPillGreen);
  pill.raycastTarget = true;
  Picture(Child(replay, "ReplayIcon", {60, 60}, {-120, 4}), SceneArt::kReplayIcon);
  Label(Child(replay, "ReplayText", {280, 90}, {40, 4}), "REPLAY", 58, text);
  auto& button = replay.AddComponent<Engine::Button>();
  button.AddListener([ref = Engine::Ref<GameOver>(&over)] {
    if (GameOver* o = ref.get()) o->OnReplayButtonPressed();
  });
}
}  // namespace

Engine::Prefab GameOverScreen::Template() {
  return {"GameOver", [](Engine::Object& screen) {
            SceneArt::Register();
            Project::Game::ScoreArt::Register();
            // The backdrop dims the lost board and keeps touches off it.
            Picture(screen, nullptr, {0.04f, 0.05f, 0.12f, 0.7f}).raycastTarget = true;
            auto& over = screen.AddComponent<GameOver>();
            BuildPanel(screen, over);
          }};
}

}  // namespace Scenes
