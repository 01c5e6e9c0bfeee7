// The language screen as a player reaches it: from the menu's settings and from the pause popup's
// settings; a language button switches every label on screen at once, marks itself and goes first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/automation_driver.h"
#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/language_button.h"
#include "game/screens/localization_automation.h"
#include "game/screens/localization_manager.h"
#include "game/coins/popup_coin.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/score_art.h"
#include "scenes/ui_kit.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

// Finds buttons by object name and taps them, so a test follows the same path through the popups
// as a finger does. Every lookup goes through the live runtime, so a pointer held by a test is
// only as good as the screen it came from.
class LanguageScreenTest : public ::testing::Test {
 protected:
  // Looks through the ordinary buttons first and then the language buttons, so both kinds can be
  // pressed by name. Objects that are inactive, or under an inactive parent, are passed over: a
  // hidden screen may hold a button of the same name. Null when nothing on screen matches.
  Engine::Object* Find(const std::string& name) {
    for (Engine::Button* b : game.rt.FindObjectsOfType<Engine::Button>())
      if (b->object().name() == name && b->object().activeInHierarchy()) return &b->object();
    for (LanguageButton* l : game.rt.FindObjectsOfType<LanguageButton>())
      if (l->object().name() == name && l->object().activeInHierarchy()) return &l->object();
    return nullptr;
  }
  // The 0.6 s of game time after the tap lets the popup it opens or closes finish before the next
  // lookup. A missing button ends only this helper; the test itself goes on with the failure
  // recorded.
  void Press(const std::string& name) {
    Engine::Object* o = Find(name);
    ASSERT_NE(o, nullptr) << "no button " << name;
    game.Tap(*o);
    game.Seconds(0.6);
  }
  // Gives "(none)" when the object, its button component or its label is missing, so a comparison
  // fails with readable text instead of a null access.
  std::string Label(const std::string& button) {
    Engine::Object* o = Find(button);
    Engine::Button* b = o ? o->GetComponent<Engine::Button>() : nullptr;
    Engine::Text* t = b ? Scenes::UiKit::ButtonLabel(*b) : nullptr;
    return t ? t->text : "(none)";
  }
  // Only the buttons on screen are returned, in the order the runtime lists them.
  std::vector<LanguageButton*> Buttons() {
    std::vector<LanguageButton*> shown;
    for (LanguageButton* l : game.rt.FindObjectsOfType<LanguageButton>())
      if (l->object().activeInHierarchy()) shown.push_back(l);
    return shown;
  }

  TestSupport::GameFixture game;
};

TEST_F(LanguageScreenTest, FromTheMenusSettingsAButtonSwitchesEveryLabelAndIsMarked) {
  ASSERT_TRUE(game.Load("Main Menu"));
  game.Seconds(1);
  EXPECT_EQ(Label("btn-play"), "PLAY");
  Press("btn-settings");
  Press("btn-language");
  // The language screen took the settings' place on the stack.
  EXPECT_EQ(StackManager::Instance()->Names(), std::vector<std::string>{"SelectLanguage"});
  // Counting the active buttons shows that the screen really opened and offers all eleven
  // languages.
  const std::vector<LanguageButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 11u);
  EXPECT_EQ(buttons.front()->object().SiblingIndex(), 0u);
  Engine::Object* english = Find("btn-English");
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->SiblingIndex(), 0u);  // the language in use stands first, checked
  EXPECT_TRUE(english->GetComponent<LanguageButton>()->checkMarkImage->activeSelf());

  Engine::Object* german = Find("btn-Deutsch");
  ASSERT_NE(german, nullptr);
  // The place is kept for the check after the taps. It must not be 0 here, or the later check that
  // German has moved to the front would prove nothing.
  const std::size_t germanPlace = german->SiblingIndex();
  ASSERT_NE(germanPlace, 0u);
  // A double tap: the button stays under the finger while the screen is open, so both taps choose German.
  const Engine::Rect r = german->ScreenRect();
  // The point is taken once, before the first tap. Were the rows to be reordered by that tap, the
  // second would land on whichever language had moved under this point.
  const Engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
  // Raw pointer events at a fixed point are used here, as the game's own tap helper is given an
  // object and not a place. The frame after each event lets the press and the release be handled
  // separately.
  for (int tap = 0; tap < 2; ++tap) {
    Engine::EventSystem::Current()->PointerDown(at);
    game.rt.StepFrames(1);
    Engine::EventSystem::Current()->PointerUp(at);
    game.rt.StepFrames(1);
  }
  game.Seconds(0.6);
  // The choice has to reach the stored preferences as well as the labels.
  EXPECT_EQ(game.prefs.GetString(PrefKeys::CurrentLangCode, ""), "DE");
  EXPECT_EQ(Label("btn-play"), "SPIELEN");  // the menu under the popup changed too
  // The mark moves at once but the row does not: the order changes only when the screen is opened
  // again.
  EXPECT_EQ(german->SiblingIndex(), germanPlace);
  EXPECT_TRUE(german->GetComponent<LanguageButton>()->checkMarkImage->activeSelf());
  EXPECT_FALSE(english->GetComponent<LanguageButton>()->checkMarkImage->activeSelf());
  Press("btn-close");
  EXPECT_TRUE(StackManager::Instance()->Names().empty());
  // Opened again, the language in use stands first.
  Press("btn-settings");
  Press("btn-language");
  // Looked up afresh because the screen was closed and opened since; the lookup also proves that
  // the button is on screen again.
  german = Find("btn-Deutsch");
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(german->SiblingIndex(), 0u);
  EXPECT_TRUE(german->GetComponent<LanguageButton>()->checkMarkImage->activeSelf());
}

// Covers the second way in, where a game is running under the popups. The language must reach both
// the pause popup and the game screen, which were built while English was in use.
TEST_F(LanguageScreenTest, FromThePausePopupsSettingsTheGameSpeaksTheNewLanguage) {
  ASSERT_TRUE(game.Load("MainScene"));
  game.Seconds(1);
  game.Tap("Canvas/GamePlay/TopBar/btn-pause");
  game.Seconds(0.6);
  EXPECT_EQ(Label("btn-resume"), "RESUME");
  Press("btn-settings");
  Press("btn-language");
  // Language buttons are named after the language in its own script, while the manager reports a
  // two-letter code.
  Press("btn-日本語");
  EXPECT_EQ(LocalizationManager::FindExisting()->getCurrentLanguageCode(), "JA");
  Press("btn-close");
  EXPECT_EQ(Label("btn-resume"), "再開");  // the pause popup below is Japanese now
  EXPECT_EQ(Label("btn-rotate"), "回転");  // and so is the game's prop bar
}

// Sprites are compared by pointer: a different pointer means a different picture was chosen,
// without looking at its pixels.
TEST_F(LanguageScreenTest, ThePraiseAndTheNewBestBannerArePaintedInTheLanguage) {
  ASSERT_TRUE(game.Load("Main Menu"));
  game.Seconds(0.5);
  const std::vector<const Engine::Sprite*> english = ScoreArt::Titles();
  ASSERT_EQ(english.size(), 4u);
  // English uses the plain title name, so the library's own entry is the reference for the first
  // praise word.
  EXPECT_EQ(english[0], Engine::SpriteLibrary::Find(ScoreArt::TitleName("Good")));
  EXPECT_EQ(ScoreArt::NewBest(), Engine::SpriteLibrary::Find(ScoreArt::kNewBest));
  // The language is set on the manager directly, as the art is under test here and not the screen.
  LocalizationManager::FindExisting()->SetLanguage("KO");
  const std::vector<const Engine::Sprite*> korean = ScoreArt::Titles();
  ASSERT_EQ(korean.size(), 4u);
  // Both lists have the same length and order, so index i is the same praise in each. The null
  // check comes before the width is read.
  for (std::size_t i = 0; i < korean.size(); ++i) {
    ASSERT_NE(korean[i], nullptr);
    EXPECT_NE(korean[i], english[i]);
    EXPECT_GT(korean[i]->width, 0);
  }
  const Engine::Sprite* banner = ScoreArt::NewBest();
  ASSERT_NE(banner, nullptr);
  // A language without a banner of its own would hand back the English one, which this would
  // catch.
  EXPECT_NE(banner, Engine::SpriteLibrary::Find(ScoreArt::kNewBest));
}

TEST_F(LanguageScreenTest, TheGiftPopupSpeaksTheLanguageAndSoDoesItsNotice) {
  ASSERT_TRUE(game.Load("MainScene"));
  game.Seconds(1);
  // The language is changed before the popup is opened, so its title and button must pick up
  // Russian when they are shown.
  LocalizationManager::FindExisting()->SetLanguage("RU");
  game.Seconds(0.1);
  GamePlayUI::Checked().ClaimCoinButtonClick();
  game.Seconds(0.6);
  PopupCoin& popup = *GamePlayUI::Checked().popupCoinScript.get();
  EXPECT_EQ(popup.titleText->text, "ОСОБЫЙ ПОДАРОК");
  EXPECT_EQ(Label("btn-claim-coin"), "ПОЛУЧИТЬ");
  // No advert fills here, so the claim finds no video and says so in the chosen language.
  AdManager::instance->RequestRewardedAd();
  game.Seconds(1);
  game.Tap(popup.buttonClaimCoin->object());
  game.Seconds(0.5);
  ASSERT_TRUE(popup.noticeText->object().activeSelf());
  EXPECT_EQ(popup.noticeText->text, "Сейчас нет видео. Попробуйте чуть позже.");
}

// Goes through the driver's JSON commands instead of the screen, and checks that setting a
// language has the same effects as a tap: labels and stored code both change.
TEST_F(LanguageScreenTest, TheDriverReadsAndSetsTheLanguage) {
  ASSERT_TRUE(game.Load("Main Menu"));
  game.Seconds(1);
  // Registrations are static and outlive a single driver, so they are cleared before this test
  // adds its command and again at the end, to leave none for the next test.
  Engine::AutomationDriver::ResetRegistrations();
  LocalizationAutomation::Register();
  Engine::AutomationDriver driver(game.rt, nullptr);
  // Without "set" the command only reports, so the code is still English.
  nlohmann::json answer = nlohmann::json::parse(driver.Handle(R"({"cmd":"language"})"));
  EXPECT_EQ(answer["code"], "EN");
  EXPECT_EQ(answer["languages"].size(), 11u);
  answer = nlohmann::json::parse(driver.Handle(R"({"cmd":"language","set":"KO"})"));
  EXPECT_EQ(answer["code"], "KO");
  EXPECT_EQ(Label("btn-play"), "플레이");
  EXPECT_EQ(game.prefs.GetString(PrefKeys::CurrentLangCode, ""), "KO");
  // A number where a code is expected must come back as an answer with ok false, not end the
  // driver.
  answer = nlohmann::json::parse(driver.Handle(R"({"cmd":"language","set":7})"));
  EXPECT_EQ(answer["ok"], false);
  Engine::AutomationDriver::ResetRegistrations();
}

}  // namespace
}  // namespace Project::Game
