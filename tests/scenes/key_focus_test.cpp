// Keyboard reach of the screens through the event system: Tab walks the controls a tap could reach now, in
// reading order, with the ring round the one in focus; Enter presses it as a tap does. A popup's backdrop
// keeps the screen under it out of reach, so a popup is opened, used and closed with keys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/foundation/access_settings.h"
#include "game/screens/stack_manager.h"
#include "scenes/key_focus.h"
#include "scenes/menu_scene.h"
#include "tests/support/game_fixture.h"

namespace Scenes {
namespace {
using Project::Game::AccessSettings;
using Project::Game::StackManager;

class Focus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Load(MenuScene::kName));
    game.Seconds(1.0);
    focus = game.rt.FindFirstObjectOfType<KeyFocus>();
    ASSERT_NE(focus, nullptr) << "every scene with screens has the focus layer";
  }
  void Key(const std::string& name) {
    Engine::Input::SetKey(name, true);
    game.rt.StepFrames(1);
    Engine::Input::SetKey(name, false);
    game.rt.StepFrames(1);
  }
  // Tabs until the named control is in focus; false when a whole round does not reach it.
  bool TabTo(const std::string& name) {
    const std::size_t n = focus->Reachable().size();
    for (std::size_t i = 0; i <= n; ++i) {
      Key("tab");
      if (focus->Focused() && focus->Focused()->name() == name) return true;
    }
    return false;
  }
  static bool Inside(const Engine::Object* o, const Engine::Object* root) {
    for (; o; o = o->parent())
      if (o == root) return true;
    return false;
  }
  const Engine::Object* Ring() const { return game.rt.FindObject("KeyFocus/FocusRing"); }

  TestSupport::GameFixture game;
  KeyFocus* focus = nullptr;
};

TEST_F(Focus, TabWalksTheReachableControlsInReadingOrderWithTheRingRoundEach) {
  const std::vector<Engine::Object*> controls = focus->Reachable();
  ASSERT_GE(controls.size(), 3u);
  EXPECT_FALSE(Ring()->activeSelf()) << "no ring before the keyboard is used";
  for (std::size_t i = 0; i < controls.size(); ++i) {
    Key("tab");
    ASSERT_EQ(focus->Focused(), controls[i]) << i;
    const Engine::Rect c = controls[i]->ScreenRect(), r = Ring()->ScreenRect();
    EXPECT_TRUE(Ring()->activeInHierarchy());
    EXPECT_NEAR(r.x, c.x - KeyFocus::kMargin, 0.5f) << controls[i]->name();
    EXPECT_NEAR(r.y, c.y - KeyFocus::kMargin, 0.5f) << controls[i]->name();
    EXPECT_NEAR(r.w, c.w + 2 * KeyFocus::kMargin, 0.5f) << controls[i]->name();
    if (i > 0) {
      const Engine::Rect p = controls[i - 1]->ScreenRect();
      EXPECT_TRUE(p.y < c.y + 24 || (std::abs(p.y - c.y) < 24 && p.x <= c.x)) << "reading order at " << i;
    }
  }
  Key("tab");
  EXPECT_EQ(focus->Focused(), controls.front()) << "round the list";
  Engine::Input::SetKey("left shift", true);
  Key("tab");
  Engine::Input::SetKey("left shift", false);
  EXPECT_EQ(focus->Focused(), controls.back()) << "Shift+Tab goes back";
}

TEST_F(Focus, APopupIsOpenedUsedAndClosedWithKeysAlone) {
  StackManager& stack = StackManager::Checked();
  ASSERT_TRUE(TabTo("btn-settings"));
  Key("return");
  game.Seconds(0.6);
  Engine::Object* popup = stack.PeekWindow();
  ASSERT_TRUE(popup && popup->name() == "Settings") << "Enter pressed the settings button";
  // Only the popup's controls are in reach: its backdrop covers the menu.
  const auto controls = focus->Reachable();
  ASSERT_FALSE(controls.empty());
  for (const Engine::Object* c : controls) EXPECT_TRUE(Inside(c, popup)) << c->name() << " is under the backdrop";
  EXPECT_FALSE(AccessSettings::Marks());
  ASSERT_TRUE(TabTo("switch-marks"));
  Key("return");
  EXPECT_TRUE(AccessSettings::Marks()) << "Enter flipped the switch";
  EXPECT_EQ(focus->Focused()->name(), "switch-marks") << "the focus stays on it";
  ASSERT_TRUE(TabTo("btn-text-size"));
  Key("return");
  EXPECT_EQ(AccessSettings::TextPercent(), 125);
  EXPECT_FLOAT_EQ(game.rt.context().textScale(), 1.25f) << "applied at once";
  ASSERT_TRUE(TabTo("btn-close"));
  Key("return");
  game.Seconds(0.6);
  EXPECT_NE(stack.PeekWindow(), popup) << "closed";
  EXPECT_TRUE(TabTo("btn-play")) << "the menu is in reach again";
}

TEST_F(Focus, APressHeldHidesTheRingAndHoldsTheKeys) {
  Key("tab");
  Engine::Object* first = focus->Focused();
  ASSERT_NE(first, nullptr);
  const Engine::Rect r = first->ScreenRect();
  Engine::EventSystem::Current()->PointerDown({r.x + 2, r.y + 2});
  game.rt.StepFrames(1);
  Key("tab");
  EXPECT_EQ(focus->Focused(), first) << "Tab waits while a press is held";
  EXPECT_FALSE(Ring()->activeSelf());
  Engine::EventSystem::Current()->PointerCancel();
  game.rt.StepFrames(2);
  EXPECT_TRUE(Ring()->activeSelf());
}

}  // namespace
}  // namespace Scenes
