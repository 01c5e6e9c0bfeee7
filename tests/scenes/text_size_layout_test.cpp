// Larger text keeps every label inside its box on every screen: at 100, 125 and 150 % each text of each
// scene and of each screen template, opened over the game, fits its rectangle's width at the size it is
// drawn at (shrunk as far as it may, never cut or ellipsised). New screens are covered as they register.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/text.h"
#include "game/foundation/access_settings.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"
#include "scenes/loading_layout.h"
#include "scenes/main_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/shop_scene.h"
#include "tests/support/game_fixture.h"

namespace Scenes {
namespace {
using Project::Game::AccessSettings;
using Project::Game::PrefKeys;

constexpr const char* kScreens = "Prefabs/UIScreens/";

std::string PathOf(const Engine::Object* o) {
  std::string path;
  for (; o; o = o->parent()) path = "/" + o->name() + path;
  return path;
}

// Every shown text that runs past its box, described.
std::vector<std::string> Overflowing(const Engine::Runtime& rt) {
  std::vector<std::string> bad;
  for (const Engine::Text* t : rt.FindObjectsOfType<Engine::Text>())
    if (t->isActiveAndEnabled() && t->color.a > 0 && !t->FitsItsBox())
      bad.push_back(PathOf(&t->object()) + " \"" + t->text + "\" size " + std::to_string(t->ScaledFontSize()) +
                    " floor " + std::to_string(t->FitFloor()) + " in " + std::to_string(t->object().sizeDelta.x) +
                    " wide, needs " + std::to_string(Engine::TextMetrics::Width(t->text, t->FitFloor() ? t->FitFloor() : t->ScaledFontSize(), t->bold)));
  return bad;
}

std::string Lines(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += "\n  " + l;
  return s;
}

class TextSize : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { Project::Game::GameController::modeChosenInMenu() = false; }
};

TEST_P(TextSize, EveryLabelOfEverySceneFitsItsBox) {
  for (const char* scene : {LoadingLayout::kName, MenuScene::kName, ShopScene::kName, MainScene::kName}) {
    TestSupport::GameFixture game;
    game.prefs.SetInt(PrefKeys::TextSize, GetParam());
    ASSERT_TRUE(game.Load(scene)) << scene;
    game.Seconds(1.0);
    EXPECT_FLOAT_EQ(game.rt.context().textScale(), GetParam() / 100.0f) << scene;
    const auto bad = Overflowing(game.rt);
    EXPECT_TRUE(bad.empty()) << scene << " at " << GetParam() << " %:" << Lines(bad);
  }
}

TEST_P(TextSize, EveryLabelOfEveryScreenFitsItsBox) {
  TestSupport::GameFixture game;
  game.prefs.SetInt(PrefKeys::TextSize, GetParam());
  Project::Game::GameController::modeChosenInMenu() = true;
  ASSERT_TRUE(game.Load(MainScene::kName));
  game.Seconds(1.0);
  auto& stack = Project::Game::StackManager::Checked();
  int opened = 0;
  for (const std::string& path : Engine::Prefabs::Paths()) {
    if (path.rfind(kScreens, 0) != 0) continue;
    const std::string name = path.substr(std::string(kScreens).size());
    if (name == "GamePlay") continue;  // the screen under them all, checked with its scene
    Engine::Object* screen = stack.SpawnUIScreen(name, true);
    ASSERT_NE(screen, nullptr) << name;
    ++opened;
    const Engine::Ref<Engine::Object> shown(screen);  // some screens close themselves
    game.Seconds(0.8);
    const auto bad = Overflowing(game.rt);
    EXPECT_TRUE(bad.empty()) << name << " at " << GetParam() << " %:" << Lines(bad);
    if (Engine::Object* s = shown.get()) s->Destroy();
    game.Seconds(0.2);
  }
  EXPECT_GE(opened, 8) << "the screen templates were found";
}

// The check itself: a label that only fits by shrinking passes while it may shrink far enough, and fails
// where it may not (a fixed-size text too long for its box), at any text size.
TEST(TextSizeCheck, ALabelTooLongForItsBoxFailsAndOneThatMayShrinkPasses) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  Engine::Object& o = game.rt.ActiveScene().CreateObject("Label");
  auto& label = o.AddComponent<Engine::Text>();
  label.text = "CONTINUE";
  label.fontSize = 60;
  label.wrap = false;
  const float natural = Engine::TextMetrics::Width(label.text, 60, label.bold);
  o.sizeDelta = {natural * 0.7f, 90};  // needs 70 %: the floor is 60 %
  for (const float scale : {1.0f, 1.5f}) {
    game.rt.context().SetTextScale(scale);
    label.shrinkToFit = true;
    EXPECT_TRUE(label.FitsItsBox()) << scale;
    EXPECT_EQ(label.ScaledFontSize(), static_cast<int>(60 * scale));
    EXPECT_EQ(label.FitFloor(), 36) << "the floor stays the design's";
    label.shrinkToFit = false;
    EXPECT_FALSE(label.FitsItsBox()) << scale;
  }
  o.sizeDelta.x = natural + 2;  // fits as designed: a fixed-size text larger gives back what was added
  game.rt.context().SetTextScale(1.5f);
  EXPECT_EQ(label.FitFloor(), 60);
  EXPECT_TRUE(label.FitsItsBox());
  label.text = "CONTINUE THE GAME";
  EXPECT_FALSE(label.FitsItsBox());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextSize, ::testing::ValuesIn(AccessSettings::kTextSizes),
                         [](const auto& info) { return "Percent" + std::to_string(info.param); });

}  // namespace
}  // namespace Scenes
