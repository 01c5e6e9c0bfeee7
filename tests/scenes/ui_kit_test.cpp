// The kit of screen parts: buttons that sink and click, the switch, the column and row, and a popup that
// grows in over its backdrop, closes from its close button and lets touches through while it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/press_depth.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/screens/audio_manager.h"
#include "game/screens/popup_animation.h"
#include "game/screens/stack_manager.h"
#include "scenes/scene_basics.h"
#include "scenes/ui_kit.h"
#include "tests/support/game_fixture.h"
#include "tests/support/placed_manager.h"

namespace Scenes {
namespace {
using Project::Game::PopupAnimation;
using Project::Game::StackManager;

// Gives the middle of the object's screen rectangle, the point at which Press and Release put the
// pointer.
Engine::Vec2 Centre(const Engine::Object& o) {
  const Engine::Rect r = o.ScreenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Fixture that gives each test an empty scene with a canvas and the screen managers, and drives
// input through the event system instead of calling widgets directly.
class Kit : public ::testing::Test {
 protected:
  // The order matters: the canvas needs the loaded scene, and the managers need the canvas. The
  // closing frame lets the new objects run once before a test touches them.
  void SetUp() override {
    game.Load("Empty");
    canvas = &SceneBasics::Canvas(game.rt.ActiveScene(), false);
    stack = &SceneBasics::ScreenManagers(game.rt.ActiveScene(), *canvas);
    TestSupport::PlaceManager<Project::Game::AudioManager>(game.rt);  // a popup plays its sound
    game.rt.StepFrames(1);
  }
  // A press and its release are separate calls, each followed by one frame, so a test can look at
  // the held state in between. The point is worked out afresh in each call.
  void Press(const Engine::Object& o) {
    events().PointerDown(Centre(o));
    game.rt.StepFrames(1);
  }
  void Release(const Engine::Object& o) {
    events().PointerUp(Centre(o));
    game.rt.StepFrames(1);
  }
  // Dereferences the current event system unchecked, so it may be used only while one exists, as
  // after SetUp.
  static Engine::EventSystem& events() { return *Engine::EventSystem::Current(); }

  TestSupport::GameFixture game;
  // Both pointers are borrowed from the active scene and are set anew by SetUp.
  Engine::Object* canvas = nullptr;
  StackManager* stack = nullptr;
};

TEST_F(Kit, APressSinksTheFaceIntoItsBaseAndTheReleaseClicksOnce) {
  int clicks = 0;
  Engine::Button& button = UiKit::PrimaryButton(*canvas, "btn-play", "PLAY", {}, {0, 200});
  button.AddListener([&clicks] { ++clicks; });
  Engine::Object& face = *button.object().Find("Face");
  // The resting height is read before the press, so the checks hold wherever the kit places the
  // face.
  const float raised = face.localPosition.y;
  Press(button.object());
  EXPECT_FLOAT_EQ(face.localPosition.y, raised - UiKit::kBaseDepth);
  EXPECT_EQ(clicks, 0);
  Release(button.object());
  EXPECT_FLOAT_EQ(face.localPosition.y, raised);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(UiKit::ButtonLabel(button)->text, "PLAY");
}

TEST_F(Kit, AButtonThatTakesNoClicksDoesNotSink) {
  int clicks = 0;
  Engine::Button& button = UiKit::IconButton(*canvas, "btn-pause", Icon::Pause);
  button.AddListener([&clicks] { ++clicks; });
  button.interactable = false;
  Engine::Object& face = *button.object().Find("Face");
  const float raised = face.localPosition.y;
  Press(button.object());
  EXPECT_FLOAT_EQ(face.localPosition.y, raised);
  Release(button.object());
  EXPECT_EQ(clicks, 0);
  // An icon button carries an icon and no label, so asking for its label gives null.
  EXPECT_NE(UiKit::ButtonIcon(button), nullptr);
  EXPECT_EQ(UiKit::ButtonLabel(button), nullptr);
}

TEST_F(Kit, TheSwitchFlipsOnAClickAndSaysSo) {
  std::vector<bool> changes;
  Engine::Toggle& toggle = UiKit::Switch(*canvas, "sound", true, {0, -200});
  toggle.onValueChanged.Subscribe([&changes](bool on) { changes.push_back(on); });
  Engine::Object& knob = *toggle.object().Find("Knob");
  // The knob's side shows the state: right of the centre for on, left for off.
  EXPECT_GT(knob.localPosition.x, 0);
  Press(toggle.object());
  Release(toggle.object());
  EXPECT_FALSE(toggle.isOn());
  EXPECT_LT(knob.localPosition.x, 0);
  EXPECT_EQ(toggle.track.get()->color, toggle.offColor);
  // Turning the switch back on silently must add no entry, so the list still holds only the false
  // from the click.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(Kit, AColumnStacksItsChildrenTopDownAndARowLeftToRight) {
  for (bool vertical : {true, false}) {
    Engine::LinearLayout& layout = vertical ? UiKit::Column(*canvas, "c", 20) : UiKit::Row(*canvas, "r", 20);
    const float sizes[] = {100, 150, 80, 100};
    for (float s : sizes) UiKit::Node(layout.object(), "child", {s, s});
    layout.object().Child(2)->SetActive(false);  // a hidden child takes no room
    layout.Layout();
    // Three visible children and two gaps take 100 + 150 + 100 + 2 * 20 = 390, centred on zero, so
    // the first edge is at 195. The centres are 195 - 50 = 145, then 95 - 20 - 75 = 0, then -75 -
    // 20 - 50 = -145. Entry 2 belongs to the hidden child and is not read.
    const float expected[] = {145, 0, 0, -145};
    for (std::size_t i : {0u, 1u, 3u}) {
      const Engine::Vec3 at = layout.object().Child(i)->localPosition;
      // A column runs towards smaller y but a row towards larger x, so negating x lets both share
      // one table.
      EXPECT_FLOAT_EQ(vertical ? at.y : -at.x, expected[i]) << (vertical ? "column " : "row ") << i;
    }
    EXPECT_FLOAT_EQ(layout.Extent(), 390);
  }
}

TEST_F(Kit, APopupGrowsInOverItsBackdropAndItsCloseButtonClosesIt) {
  // Registered under the Prefabs/UIScreens/ path before the spawn, which asks for the bare name.
  Engine::Prefabs::Register("Prefabs/UIScreens/KitPopup",
                            {"KitPopup", [](Engine::Object& s) { UiKit::PopupPanel(s, "TITLE", {800, 700}); }});
  Engine::Object* popup = stack->SpawnUIScreen("KitPopup", true);
  ASSERT_NE(popup, nullptr);
  Engine::Object& panel = *popup->Find("WindowContent");
  Engine::Image& backdrop = *popup->Find("BlackLay")->GetComponent<Engine::Image>();
  EXPECT_LT(panel.localScale.x, 1) << "it starts small";
  EXPECT_FLOAT_EQ(backdrop.color.a, 0);
  game.Seconds(0.4);
  EXPECT_FLOAT_EQ(panel.localScale.x, 1);
  EXPECT_FLOAT_EQ(backdrop.color.a, UiKit::kBackdrop.a);

  // Taken while the popup lives, since the raw pointer can't tell afterwards whether the object is
  // gone.
  const Engine::Ref<Engine::Object> ref(popup);
  Engine::Object& close = *panel.Find("btn-close");
  Press(close);
  Release(close);
  // The stack drops the name at once, while the object stays for its closing animation; popup may
  // therefore still be read on the next check, but not after the wait.
  EXPECT_TRUE(stack->Names().empty());
  EXPECT_FALSE(Engine::CanvasGroup::BlocksRaycastsAt(*popup)) << "a leaving popup takes no touches";
  game.Seconds(0.25);
  EXPECT_FALSE(ref);
}

TEST_F(Kit, APopupWithoutAPanelClosesWithoutAnimationAndStillGoesAfterTheDelay) {
  Engine::Prefabs::Register("Prefabs/UIScreens/Bare",
                            {"Bare", [](Engine::Object& s) { s.AddComponent<PopupAnimation>(); }});
  Engine::Object* popup = stack->SpawnUIScreen("Bare", true);
  PopupAnimation& animation = *popup->GetComponent<PopupAnimation>();
  EXPECT_FALSE(animation.AnimateOnLoad);
  EXPECT_FALSE(animation.AnimateOnDestroy);
  const Engine::Ref<Engine::Object> ref(popup);
  stack->OnBackButtonPressed();
  // Still there after 0.15 seconds and gone by 0.25, which brackets the removal delay even though
  // nothing animates.
  game.Seconds(0.15);
  EXPECT_TRUE(ref);
  game.Seconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(Kit, APopupThatIsKeptIsHiddenAtOnce) {
  Engine::Prefabs::Register("Prefabs/UIScreens/Kept", {"Kept", [](Engine::Object& s) {
                              UiKit::PopupPanel(s, "KEPT", {600, 600}).animation.DestroyOnRemove = false;
                            }});
  Engine::Object* popup = stack->SpawnUIScreen("Kept", true);
  stack->OnBackButtonPressed();
  // Checked with no frame stepped after the back button, so hiding can't wait for an update.
  EXPECT_FALSE(popup->activeSelf());
  // Longer than the 0.25 seconds by which the other popups are gone, so a delayed destruction
  // would show here.
  game.Seconds(0.3);
  EXPECT_FALSE(popup->IsDestroyed());
}

}  // namespace
}  // namespace Scenes
