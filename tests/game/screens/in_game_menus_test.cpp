// The in-game menus on the real gameplay scene: the pause popup and the clock, restart, the mode choice,
// the settings' language swap, the quit confirmation, the gameplay bar's alert and the free-coins alert.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/board/game_mode.h"
#include "game/board/game_play.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/alert_manager.h"
#include "game/screens/application_status.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/select_mode.h"
#include "game/screens/settings.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/timer.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {
using Names = std::vector<std::string>;

// Searches depth first, a parent before its children, and returns the first match or null. Objects
// that are inactive, themselves or through a parent, never match, so a hidden screen's button of
// the same name is passed over.
Engine::Object* FindActive(Engine::Object& root, const std::string& name) {
  if (root.activeInHierarchy() && root.name() == name) return &root;
  for (std::size_t i = 0; i < root.ChildCount(); ++i)
    if (Engine::Object* found = FindActive(*root.Child(i), name)) return found;
  return nullptr;
}

class InGameMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mode is shared state that outlives a scene, so it is set before the load for the game to
    // start in it.
    GameController::gameMode() = GameMode::CLASSIC;
    // A fatal failure in SetUp keeps the test's body from running, so the tests can rely on a
    // loaded scene.
    ASSERT_TRUE(game.Load("MainScene"));
    game.Seconds(1);
  }
  // The mode, the quit request and the online override outlive the fixture, and any one left
  // behind would change the tests that follow.
  void TearDown() override {
    GameController::gameMode() = GameMode::CLASSIC;
    Engine::Application::ClearQuitRequest();
    Engine::Application::SetOnlineOverride(std::nullopt);
  }

  // Looked up afresh each time, because a click can replace the scene. It needs a loaded scene
  // with an object named "Canvas".
  Engine::Object& Canvas() { return *game.rt.FindObject("Canvas"); }
  // Presses a button by name, as its click would: the first active object of that name under the canvas.
  void Click(const std::string& name) {
    Engine::Object* o = FindActive(Canvas(), name);
    // A failed assertion here leaves only Click; the calling test goes on with its next line.
    ASSERT_NE(o, nullptr) << name;
    Engine::Button* button = o->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr) << name;
    // Invoking onClick directly bypasses the pointer input, so whether a player could press the
    // button has to be asked separately.
    ASSERT_TRUE(button->IsInteractable()) << name;
    // The handler may destroy the button or its whole scene, so neither pointer is used after this
    // line.
    button->onClick.Invoke();
    game.Seconds(0.5);  // past the popups' 0.2 s close and the 0.1 s game start
  }
  // The names run from the bottom screen to the top one.
  Names Stack() { return StackManager::Checked().Names(); }
  // The reference belongs to the current game. A restart replaces GamePlay, so it must be fetched
  // again afterwards.
  Timer& Clock() { return *GamePlay::Checked().timeSlider.get(); }

  TestSupport::GameFixture game;
};

// The clock modes stop their clock while "Paused" is open; the others leave it as it was.
struct PauseCase {
  GameMode mode;
  bool stopsClock;
};
class PauseClockTest : public InGameMenusTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseClockTest, PauseStopsTheClockOfTheClockModesOnlyAndResumeLetsItGoOn) {
  const PauseCase c = GetParam();
  // The scene was started as CLASSIC and only the mode value changes here, so the pause popup must
  // read the mode when it opens.
  GameController::gameMode() = c.mode;
  Timer& clock = Clock();
  // Puts the clock into a known running state, whatever the mode it was started in did with it. 42
  // leaves plenty of time for the seconds that pass below.
  clock.ResumeTimer();
  clock.SetTime(42);

  Click("btn-pause");
  EXPECT_EQ(Stack(), (Names{"GamePlay", "Paused"}));
  EXPECT_EQ(clock.running, !c.stopsClock);
  // Read after Click has already run half a second, so the popup is open and a stopped clock has
  // settled.
  const std::int32_t atPause = clock.GetRemainingTime();
  game.Seconds(3);
  if (c.stopsClock) {
    EXPECT_EQ(clock.GetRemainingTime(), atPause) << "the time stood still behind the popup";
  }

  Click("btn-resume");
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
  EXPECT_TRUE(clock.running);
  // In the clock modes, the half second that Click runs after resuming can cross at most one whole
  // second.
  EXPECT_LE(atPause - clock.GetRemainingTime(), 1) << "the clock goes on from where it stood";
}

// The mode's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, PauseClockTest,
                         ::testing::Values(PauseCase{GameMode::CLASSIC, false}, PauseCase{GameMode::TIMED, true},
                                           PauseCase{GameMode::BLAST, false}, PauseCase{GameMode::CHALLENGE, true}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) { return GameModeName(info.param.mode); });

TEST_F(InGameMenusTest, TheBackKeyClosesThePausePopupLikeResume) {
  Click("btn-pause");
  StackManager::Checked().OnBackButtonPressed();
  // The back key does not go through Click, so the time for the popup to close has to be run here.
  game.Seconds(0.5);
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
}

TEST_F(InGameMenusTest, HomeLeavesTheGameForTheMenuAndMarksAnOldPlayer) {
  // Removed first, so that the value found at the end can only come from leaving the game. It is
  // stored as the text "True", not as a number.
  Engine::Prefs::Current().DeleteKey(PrefKeys::OldPlayer);
  Click("btn-pause");
  Click("btn-home");
  EXPECT_EQ(game.rt.ActiveScene().name(), "Main Menu");
  EXPECT_EQ(Engine::Prefs::Current().GetString(PrefKeys::OldPlayer, ""), "True");
}

TEST_F(InGameMenusTest, RestartForgetsTheSavedGameAndStartsANewBoard) {
  const std::string saved = PrefKeys::GameProgress(GameMode::CLASSIC);
  // Only the presence of the key counts here; restart has to remove it, or the old game could be
  // taken up again.
  Engine::Prefs::Current().SetString(saved, "<GameProgress/>");
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  Engine::Ref<GamePlay> oldGame = GamePlay::Instance();
  // Marks the old board, so that an empty cell at the same place later proves that the board is
  // new.
  GamePlay::Checked().CellAt(0, 0)->isFilled = true;

  Click("btn-pause");
  Click("btn-restart");

  EXPECT_FALSE(Engine::Prefs::Current().HasKey(saved));
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
  EXPECT_FALSE(oldGame) << "the old game is gone";
  ASSERT_NE(GamePlay::Checked().CellAt(0, 0), nullptr);
  EXPECT_FALSE(GamePlay::Checked().CellAt(0, 0)->isFilled);
}

// Every mode is a few taps away from a game: pause, modes, the mode.
struct ModeCase {
  const char* button;
  GameMode mode;
};
class ModeChoiceTest : public InGameMenusTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeChoiceTest, AModeChosenFromThePausePopupStartsAGameOfThatMode) {
  // Watches the running game: choosing a mode must replace it, even when "btn-classic" picks the
  // mode already being played.
  Engine::Ref<GamePlay> oldGame = GamePlay::Instance();
  Click("btn-pause");
  Click("btn-modes");
  // The mode choice opens on top of the pause popup, and one click on a mode then has to clear
  // both.
  EXPECT_EQ(Stack(), (Names{"GamePlay", "Paused", "SelectMode"}));

  Click(GetParam().button);
  EXPECT_EQ(GameController::gameMode(), GetParam().mode);
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
  EXPECT_FALSE(oldGame);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeChoiceTest,
                         ::testing::Values(ModeCase{"btn-classic", GameMode::CLASSIC}, ModeCase{"btn-timed", GameMode::TIMED},
                                           ModeCase{"btn-blast", GameMode::BLAST}, ModeCase{"btn-advance", GameMode::ADVANCE},
                                           ModeCase{"btn-challenge", GameMode::CHALLENGE}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return GameModeName(info.param.mode); });

TEST_F(InGameMenusTest, ClosingTheModeChoiceGoesBackToThePausedGame) {
  Click("btn-pause");
  Click("btn-modes");
  // One press closes the top screen only; the pause popup below it stays.
  StackManager::Checked().OnBackButtonPressed();
  game.Seconds(0.5);
  EXPECT_EQ(Stack(), (Names{"GamePlay", "Paused"}));
  EXPECT_EQ(GameController::gameMode(), GameMode::CLASSIC);
}

TEST_F(InGameMenusTest, AnInactiveModeIsHiddenAndTheOthersStayWhereTheyWere) {
  Click("btn-pause");
  Click("btn-modes");
  SelectMode* select = game.rt.FindFirstObjectOfType<SelectMode>();
  ASSERT_NE(select, nullptr);
  Engine::Object& content = *select->mainContent.get();
  // Positions are copied before the change, since the objects themselves may be moved by it.
  const Engine::Vec3 timedAt = content.Find("btn-timed")->localPosition;
  const Engine::Vec3 advanceAt = content.Find("btn-advance")->localPosition;

  // BLAST is switched off, TIMED and ADVANCE are on, and CLASSIC has no entry. A missing entry
  // must not be read as inactive.
  select->ShowModes({{GameMode::BLAST, false}, {GameMode::TIMED, true}, {GameMode::ADVANCE, true}});
  game.Seconds(0.1);
  EXPECT_FALSE(content.Find("btn-blast")->activeSelf());
  EXPECT_TRUE(content.Find("btn-timed")->activeSelf());
  EXPECT_TRUE(content.Find("btn-classic")->activeSelf()) << "a mode without an entry is left alone";
  // Hiding BLAST leaves a gap; the other buttons do not close up.
  EXPECT_EQ(content.Find("btn-timed")->localPosition.y, timedAt.y);
  EXPECT_EQ(content.Find("btn-advance")->localPosition.y, advanceAt.y);
}

TEST_F(InGameMenusTest, TheLanguageButtonOfSettingsLeavesOneSelectLanguageWhereSettingsWas) {
  const std::string path = std::string(StackManager::kTemplatePath) + "SelectLanguage";
  // An empty prefab is registered only if none exists under this path. The swap needs just the
  // screen's name, so either one will do.
  if (!Engine::Prefabs::Find(path)) Engine::Prefabs::Register(path, {"SelectLanguage", [](Engine::Object&) {}});
  Click("btn-pause");
  Click("btn-settings");
  EXPECT_EQ(Stack(), (Names{"GamePlay", "Paused", "Settings"}));
  // Held as a Ref so that the destruction of the screen can be seen below.
  Engine::Ref<Settings> settings = game.rt.FindFirstObjectOfType<Settings>();
  ASSERT_TRUE(settings);

  settings->OnSelectLanguageButtonPressed();
  // Shorter than the popups' 0.2 s close, so a screen that was closing in the usual way would
  // still exist.
  game.Seconds(0.1);
  EXPECT_EQ(Stack(), (Names{"GamePlay", "Paused", "SelectLanguage"}));
  EXPECT_FALSE(settings) << "destroyed at once, without its closing";
}

TEST_F(InGameMenusTest, TheSettingsSwitchAndThePauseButtonFlipTheSameSoundSwitch) {
  AudioManager& audio = AudioManager::Checked();
  // The steps below count on sound being on at the start: the pause button turns it off and the
  // toggle turns it on again.
  ASSERT_TRUE(audio.isSoundEnabled);
  Click("btn-pause");
  Click("btn-sound");
  EXPECT_FALSE(audio.isSoundEnabled);
  Click("btn-settings");
  Engine::Toggle* toggle = FindActive(Canvas(), "switch-sound")->GetComponent<Engine::Toggle>();
  EXPECT_FALSE(toggle->isOn()) << "the switch shows the state the pause button set";
  // Changing the toggle from code must reach the audio manager just as a tap would.
  toggle->SetIsOn(true);
  EXPECT_TRUE(audio.isSoundEnabled);
  // The stored number is inverted: 0 means sound on. The fallback of -1 keeps a missing key from
  // passing as 0.
  EXPECT_EQ(Engine::Prefs::Current().GetInt(PrefKeys::IsSoundEnabled, -1), 0) << "stored as on";
}

TEST_F(InGameMenusTest, QuitConfirmStayClosesItAndQuitEndsTheProgramHalfASecondLater) {
  StackManager& stack = StackManager::Checked();
  stack.SpawnUIScreen("Quit-Confirm-Game", true);
  game.Seconds(0.3);
  Click("btn-stay");
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
  EXPECT_FALSE(Engine::Application::QuitRequested());

  stack.SpawnUIScreen("Quit-Confirm-Game", true);
  game.Seconds(0.3);
  // Click is not used, because its half second would run past the moment checked next.
  FindActive(Canvas(), "btn-quit")->GetComponent<Engine::Button>()->onClick.Invoke();
  game.Seconds(0.4);
  EXPECT_FALSE(Engine::Application::QuitRequested()) << "not before 0.5 s";
  // The popup is gone 0.4 s after the press, before the program is asked to end.
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
  // 0.4 + 0.2 = 0.6 s since the press, past the half second.
  game.Seconds(0.2);
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(InGameMenusTest, ASecondAlertWithinTwoSecondsDoesNotKeepItUpLonger) {
  GamePlayUI& ui = GamePlayUI::Checked();
  Engine::Object& alert = *ui.alertWindow.get();
  ui.ShowAlert();
  game.Seconds(1.5);
  // The second call comes while the alert is up and must neither restart nor extend its 2 s.
  ui.ShowAlert();
  game.Seconds(0.4);
  EXPECT_TRUE(alert.activeSelf()) << "1.9 s after the first";
  game.Seconds(0.2);
  EXPECT_FALSE(alert.activeSelf()) << "2.1 s after the first, 0.6 s after the second";
  // Shown 2.1 s after the first call. Had the second call, at 1.5 s, left a 2 s timer of its own,
  // that would end at 3.5 s and close this alert after 1.4 s.
  ui.ShowAlert();
  game.Seconds(1.9);
  EXPECT_TRUE(alert.activeSelf()) << "a new alert after the close gets its full 2 s";
}

TEST_F(InGameMenusTest, TheBarShowsTheStoredCoins) {
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, 37);
  GamePlayUI& ui = GamePlayUI::Checked();
  // The stored balance reaches the label through this call.
  ui.SetCoinText();
  EXPECT_EQ(ui.coinText->text, "37");
}

// The free-coins alert on a panel of its own, with the gift countdown's state set by the test.
class AlertManagerTest : public InGameMenusTest {
 protected:
  // Sets the online state and the countdown before the component exists, then fills its fields
  // before the first frame, so that it starts with everything in place.
  AlertManager& MakePanel(bool online, bool giftReady) {
    Engine::Application::SetOnlineOverride(online);
    // The status is refreshed by hand so that it takes up the override now. It may be absent, and
    // then the step is skipped.
    if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->CheckInternet();
    // A ready gift is one whose countdown is no longer running.
    TimerController::Checked().stillCountDown = !giftReady;
    Engine::Object& panel = game.rt.ActiveScene().CreateObject("AlertPanel");
    Engine::Object& free = panel.AddChild("FreeAlert");
    Engine::Object& coins = panel.AddChild("CoinPanel");
    auto& alert = panel.AddComponent<AlertManager>();
    alert.freeAlert = &free;
    alert.coinPanel = &coins;
    alert.coinText = &coins.AddComponent<Engine::Text>();
    // One frame lets the component start, so the returned panel already shows its first state.
    game.rt.StepFrames(1);
    return alert;
  }
};

TEST_F(AlertManagerTest, AReadyGiftPulsesTheAlertInThreeSecondCycles) {
  Engine::Object& free = *MakePanel(true, true).freeAlert.get();
  EXPECT_TRUE(free.activeSelf());
  std::vector<float> scale;  // one entry per frame
  // 420 frames at 60 a second make 7 s, enough to hold the third dip, which is looked for between
  // 6 and 6.75 s.
  for (int frame = 0; frame < 7 * 60; ++frame) {
    scale.push_back(free.localScale.x);
    game.rt.StepFrames(1);
  }
  // Returns an iterator, which gives both the scale and its frame. The end is not included: 0 to
  // 0.75 s covers frames 0 to 44.
  const auto lowest = [&](double from, double to) {
    return std::min_element(scale.begin() + static_cast<long>(from * 60), scale.begin() + static_cast<long>(to * 60));
  };
  const auto highest = [&](double from, double to) {
    return std::max_element(scale.begin() + static_cast<long>(from * 60), scale.begin() + static_cast<long>(to * 60));
  };
  // Down to 0.5 in the first half second, up to 1.1 in the next, back to 1, and at rest until 3 s.
  EXPECT_NEAR(*lowest(0, 0.75), 0.5f, 0.02f);
  EXPECT_NEAR(*highest(0.75, 1.25), 1.1f, 0.02f);
  for (double t = 1.6; t < 2.9; t += 0.1) EXPECT_NEAR(scale[static_cast<std::size_t>(t * 60)], 1.0f, 0.001f) << t;
  // The next pulse, three seconds after the first.
  EXPECT_NEAR(*lowest(3, 3.75), 0.5f, 0.02f);
  // The distance between the two lowest points in frames; 180 of them are 3 s. The tolerance of
  // 0.07 s allows about four frames.
  const long cycle = lowest(3, 3.75) - lowest(0, 0.75);
  EXPECT_NEAR(static_cast<double>(cycle) / 60, 3.0, 0.07);
  EXPECT_NEAR(static_cast<double>(lowest(6, 6.75) - lowest(3, 3.75)) / 60, 3.0, 0.07);
}

TEST_F(AlertManagerTest, OfflineTheCoinBalanceShowsWhateverTheCountdownSays) {
  // Stored before the panel is made, so the label can take it up at the start.
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, 120);
  AlertManager& alert = MakePanel(false, true);
  EXPECT_FALSE(alert.freeAlert->activeSelf());
  EXPECT_TRUE(alert.coinPanel->activeSelf());
  EXPECT_EQ(alert.coinText->text, "120");
  // Even the news that the countdown has ended must not bring the alert up while offline.
  TimerController::Checked().endCountDown.Invoke(true);
  EXPECT_FALSE(alert.freeAlert->activeSelf());
}

TEST_F(AlertManagerTest, ARestartedCountdownStopsThePulseAndShowsTheCoins) {
  AlertManager& alert = MakePanel(true, true);
  Engine::Object& free = *alert.freeAlert.get();
  // Stops partway through the shrinking, so the scale of 1 expected below shows a reset and not a
  // pulse that had not begun.
  game.Seconds(0.3);
  // False reports a countdown that is running again. The test leaves stillCountDown as it was, so
  // the alert has to follow the event's argument.
  TimerController::Checked().endCountDown.Invoke(false);
  EXPECT_FALSE(free.activeSelf());
  EXPECT_TRUE(alert.coinPanel->activeSelf());
  EXPECT_FLOAT_EQ(free.localScale.x, 1.0f);
  TimerController::Checked().endCountDown.Invoke(true);
  // Half a second is the bottom of a pulse, where the scale should be 0.5.
  game.Seconds(0.5);
  EXPECT_NEAR(free.localScale.x, 0.5f, 0.05f) << "one pulse again, not two on top of each other";
}

}  // namespace
}  // namespace Project::Game
