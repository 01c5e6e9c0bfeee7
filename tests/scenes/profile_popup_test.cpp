// The profile popup of the menu as a player meets it: the avatar at the top opens it, the grid is built
// once with the chosen avatar ringed, a tap moves the ring and the pictures, the name field starts from
// the name, the version shows, and the back key closes it.
#include "scenes/profile_popup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/leaderboard/avatar_image.h"
#include "game/leaderboard/load_data_user.h"
#include "game/leaderboard/user_popup.h"
#include "game/screens/stack_manager.h"
#include "scenes/avatar_art.h"
#include "tests/support/game_fixture.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// Starts the menu with a stored profile. The popup is reached by tapping, while its contents are
// read from the components that show them.
class Profile : public ::testing::Test {
 protected:
  // The preferences are written before the scene loads, so the menu comes up with this profile.
  // Avatar 3, 250 coins and a best score of 3400 are the values the tests look for later.
  void SetUp() override {
    game.prefs.SetInt("playerID", 900);  // a registered player: no first-run name
    game.prefs.SetString("playerName", "Player-407");
    game.prefs.SetInt("avatarID", 3);
    game.prefs.SetInt("BestScore_CLASSIC", 3400);
    game.prefs.SetInt("Coin", 250);
    ASSERT_TRUE(game.Load("Main Menu"));
    game.Seconds(0.2);
  }
  void Tap(Engine::Object& o) { game.Tap(o); }
  Engine::Object& Find(const std::string& path) {
    Engine::Object* o = game.rt.FindObject(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  void OpenPopup() {
    Tap(Find("Canvas/btn-profile"));
    game.Seconds(0.5);
  }
  // Looked up on every call. The popup stays in the tree when closed, so this works between
  // openings as well.
  UserPopup& Popup() { return *Find("Canvas/Profile").GetComponent<UserPopup>(); }
  // The avatar numbers of the cells whose ring is on.
  std::vector<std::string> Ringed() {
    // Returns every ringed cell instead of the first, so comparing with a list of one also proves
    // that the old ring went out.
    std::vector<std::string> on;
    for (const auto& cell : Popup().avatarObject)
      if (cell->border->activeSelf()) on.push_back(cell->avatar->name);
    return on;
  }
  // Does nothing unless the environment variable names a folder for the pictures.
  void Shot(const char* name) {
    const char* dir = std::getenv("BP_LEADERBOARD_SHOTS");
    if (!dir) return;
    Engine::Renderer renderer;
    ASSERT_TRUE(renderer.Init(Engine::RenderMode::Offscreen));
    renderer.Install(game.rt);
    renderer.SaveScreenshot(std::string(dir) + "/" + name + ".png");
  }
  TestSupport::GameFixture game;
};

TEST_F(Profile, TheMenuAvatarOpensThePopupWithTheProfileAndTheBackKeyClosesIt) {
  LoadDataUser& data = LoadDataUser::Checked();
  // Avatar sprites are named by their number, so the stored 3 can be checked by name.
  EXPECT_EQ(data.userAvatar->sprite->name, "3");
  EXPECT_EQ(data.userRank->sprite, data.rankDatas[data.rankIndex].rankFrames) << "the menu avatar wears its rank frame";
  OpenPopup();
  EXPECT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"Profile"});
  EXPECT_EQ(data.userNamePopup->text, "Player-407");
  EXPECT_EQ(data.userCoinPopup->text, "250");
  EXPECT_EQ(data.userBestScorePopup->text, "3400/5000");
  EXPECT_EQ(data.userRankName->text, "Builder");
  EXPECT_EQ(data.userAvatarPopup->sprite->name, "3");
  EXPECT_EQ(data.inputField->text, "Player-407") << "editing starts from the name";
  EXPECT_EQ(Find("Canvas/Profile/WindowContent/Body/VersionText").GetComponent<Engine::Text>()->text,
            Engine::Application::Version());
  Shot("profile");
  StackManager::Checked().OnBackButtonPressed();
  game.Seconds(0.3);
  // Closing hides the popup but keeps the object, which is why it can still be found here.
  EXPECT_FALSE(Find("Canvas/Profile").activeSelf());
  EXPECT_TRUE(StackManager::Checked().Names().empty());
}

TEST_F(Profile, TheGridIsBuiltOnceAndItsRingFollowsTheTapIncludingATapOnTheChosenOne) {
  OpenPopup();
  ASSERT_EQ(Popup().avatarObject.size(), static_cast<std::size_t>(AvatarArt::kCount));
  EXPECT_EQ(Ringed(), std::vector<std::string>{"3"});
  LoadDataUser& data = LoadDataUser::Checked();
  // The second 5 is a tap on the avatar already chosen: its ring must stay on and not toggle off.
  // The 11 then shows that the ring still moves.
  for (const char* number : {"5", "5", "11"}) {
    Tap(Find(std::string("Canvas/Profile/WindowContent/Body/Avatars/AvatarCell-") + number));
    EXPECT_EQ(Ringed(), std::vector<std::string>{number});
    EXPECT_EQ(data.userAvatar->sprite->name, number);
    EXPECT_EQ(data.userAvatarPopup->sprite->name, number);
  }
  // The pictures change at once, yet the stored number is still the 3 from the setup.
  EXPECT_EQ(game.prefs.GetInt("avatarID", -1), 3) << "the choice is stored only from the service's answer";
  StackManager::Checked().OnBackButtonPressed();
  game.Seconds(0.3);
  OpenPopup();
  // A second opening must reuse the cells. The component's list and the children in the tree are
  // both counted, as either could grow alone.
  EXPECT_EQ(Popup().avatarObject.size(), static_cast<std::size_t>(AvatarArt::kCount));
  EXPECT_EQ(Find("Canvas/Profile/WindowContent/Body/Avatars").ChildCount(), static_cast<std::size_t>(AvatarArt::kCount));
}

// The left and right edges of a text as drawn in its rectangle (aligned left), in its parent's units.
struct Span {
  float left, right;
};
// Positions are centres, so the left edge is half the box width before it. With a centre of 10 and
// a width of 200 the text starts at -90, and 50 units of text end at -40. The width is measured
// with the text's own size and weight.
Span Drawn(const Engine::Text& t) {
  const Engine::Object& box = t.object();
  const float left = box.localPosition.x - box.sizeDelta.x / 2;
  return {left, left + Engine::TextMetrics::Width(t.text, t.fontSize, t.bold)};
}

// Runs three names through one popup, opened and closed each time: a very wide one, one in
// two-byte letters and one that fits. Each is checked as displayed, while being typed and after
// the edit ends.
TEST_F(Profile, ALongNameStaysInsideItsTextAndTheFieldWhichShowsACaretWhileTyping) {
  const std::string wide(20, 'W');
  const std::string cyrillic = "\xD0\x96\xD0\xA9\xD0\xAE\xD0\x96\xD0\xA9\xD0\xAE\xD0\x96\xD0\xA9\xD0\xAE\xD0\x96\xD0\xA9\xD0\xAE\xD0\x96\xD0\xA9\xD0\xAE\xD0\x96\xD0\xA9";
  for (const std::string& name : {wide, cyrillic, std::string("Player-407")}) {
    SCOPED_TRACE(name);
    // Written while the popup is closed, so the opening that follows has to pick up the new name.
    game.prefs.SetString("playerName", name);
    OpenPopup();
    const Engine::Object& body = Find("Canvas/Profile/WindowContent/Body");
    const Engine::Text& shown = *Find("Canvas/Profile/WindowContent/Body/NameText").GetComponent<Engine::Text>();
    const Span span = Drawn(shown);
    EXPECT_LE(span.right, shown.object().localPosition.x + shown.object().sizeDelta.x / 2) << shown.text;
    EXPECT_LE(span.right, body.sizeDelta.x / 2) << "inside the popup";
    // Size counts bytes. Only "Player-407", with 10, is below 12 and must be shown whole; both
    // long names must come out different from what is stored, which means they were cut.
    EXPECT_EQ(shown.text == name, name.size() < 12) << shown.text;

    Engine::Object& fieldRoot = Find("Canvas/Profile/WindowContent/Body/NameField");
    Engine::InputField& field = *fieldRoot.GetComponent<Engine::InputField>();
    Engine::Object& caret = Find("Canvas/Profile/WindowContent/Body/NameField/Caret");
    if (name == wide) {
      EXPECT_EQ(field.text, wide) << "editing starts from the whole name, not the one cut to fit";
    }
    Tap(fieldRoot);
    ASSERT_TRUE(field.isFocused()) << "the field takes a tap, at every opening of the popup";
    // The field is emptied first, so its content comes only from the injected typing and not from
    // the name it started with.
    field.SetText("");
    Engine::InputField::InjectText(name);
    bool seen = false;
    for (int frame = 0; frame < 70; ++frame) {  // a blink shows it within its period
      game.rt.StepFrames(1);
      seen = seen || caret.activeSelf();
    }
    EXPECT_TRUE(seen) << "a caret while typing";
    // The first loop may end while the blink is off, so this one steps on until the caret shows
    // again, and the positions below are measured with it visible.
    for (int frame = 0; frame < 70 && !caret.activeSelf(); ++frame) game.rt.StepFrames(1);
    ASSERT_TRUE(caret.activeSelf()) << "the caret comes back within a blink";
    const Engine::Text& typed = *field.textComponent;
    const Span inField = Drawn(typed);
    EXPECT_LE(inField.right, typed.object().localPosition.x + typed.object().sizeDelta.x / 2) << typed.text;
    // The last two bytes are two letters of a plain name or one whole Cyrillic letter. They must
    // match the end of the name, as a long entry has to show its tail where the next letter goes.
    EXPECT_EQ(typed.text.substr(typed.text.size() - 2), name.substr(name.size() - 2)) << "the end, where typing goes";
    EXPECT_GE(caret.localPosition.x, inField.right) << "after the last character";
    // The field's edge is half its width from its centre, so the right half of the caret must end
    // before that.
    EXPECT_LE(caret.localPosition.x + caret.sizeDelta.x / 2, fieldRoot.sizeDelta.x / 2) << "inside the field";
    if (name == wide) Shot("profile-long-name");
    field.DeactivateInputField();
    game.rt.StepFrames(1);
    EXPECT_FALSE(caret.activeSelf()) << "no caret once the edit ends";
    // Ending the edit may change which part of the name is drawn, so the fit is measured once
    // more.
    EXPECT_LE(Drawn(typed).right, typed.object().localPosition.x + typed.object().sizeDelta.x / 2);
    StackManager::Checked().OnBackButtonPressed();
    game.Seconds(1.0);
  }
}

}  // namespace
}  // namespace Scenes
