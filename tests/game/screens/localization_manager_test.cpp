/*
 * Checks which language the game starts in, how tagged texts are found in the XML language files,
 * and how labels follow a change of language. A test first prepares what the manager depends on:
 * environment variables, a stored preference, or language files in a temporary folder. Only then
 * does it create the manager, which answers at once without a frame being run. Expected texts come
 * from the source data folder unless the test wrote files of its own. The data folder, the
 * language override and the change event are shared by the whole process, so they are put back or
 * unsubscribed where a test touches them.
 */
#include "game/screens/localization_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/platform/resources.h"
#include "engine/ui/text.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/localization_extention.h"
#include "game/screens/localized_text.h"
#include "tests/engine/platform/scoped_env.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

// A scene with nothing in it, and language files of the test's own when it writes some.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Load("Empty"));
    Engine::Log::Clear();
  }
  // The data folder is set back before the temporary one is deleted, so the resources never point
  // at a folder that is gone. An empty dir means Files() was not called and there is nothing to
  // delete.
  void TearDown() override {
    Engine::Resources::SetDataDir(BP_SOURCE_DATA_DIR);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  LocalizationManager& Make() {
    return game.rt.ActiveScene().CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
  }

  // The data folder holds exactly these language files (name -> content).
  void Files(const std::map<std::string, std::string>& files) {
    // The process id keeps test processes running side by side out of each other's folder.
    // Clearing it first matters when an id is used again, since a leftover file would count as one
    // more language.
    dir = (std::filesystem::temp_directory_path() / ("lang-test-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the content is
    // written out before the folder is put to use below.
    for (const auto& [name, content] : files) std::ofstream(dir + "/" + name + ".xml") << content;
    Engine::Resources::SetDataDir(dir);
  }

  Engine::Text& Label(const std::string& text) {
    Engine::Text& label = game.rt.ActiveScene().CreateObject("Label").AddComponent<Engine::Text>();
    label.text = text;
    return label;
  }

  TestSupport::GameFixture game;
  std::string dir;
};

// An absent value means the variable is not set, which the table keeps apart from one set to an
// empty string. Both must let the next variable decide.
struct EnvCase {
  std::optional<std::string> language, lcAll, lcMessages, lang;
  std::string code;  // the language chosen
  std::string play;  // its word on the play button
};

TEST_F(LocalizationTest, AFreshInstallSpeaksTheEnvironmentsLanguage) {
  const std::vector<EnvCase> cases = {
      {"pt_BR:en_US", "de_DE.UTF-8", "fr_FR", "it_IT", "PT", "JOGAR"},   // LANGUAGE's first entry first
      {std::nullopt, "ru_RU.UTF-8", "de_DE", "fr_FR", "RU", "ИГРАТЬ"},   // then LC_ALL
      {std::nullopt, std::nullopt, "ja_JP.UTF-8", "fr_FR", "JA", "プレイ"},  // then LC_MESSAGES
      {std::nullopt, std::nullopt, std::nullopt, "ko_KR.UTF-8", "KO", "플레이"},  // then LANG
      {"", "", "", "sv_SE", "SV", "SPELA"},                              // empty ones say nothing
      {"es", std::nullopt, std::nullopt, "C", "ES", "JUGAR"},
      {std::nullopt, std::nullopt, std::nullopt, "zh_CN.UTF-8", "EN", "PLAY"},  // a language without a file
      {std::nullopt, std::nullopt, std::nullopt, "C.UTF-8", "EN", "PLAY"},
      {std::nullopt, std::nullopt, std::nullopt, "POSIX", "EN", "PLAY"},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "EN", "PLAY"},
  };
  Engine::Application::SetSystemLanguageOverride(std::nullopt);  // the fixture's English aside
  for (const EnvCase& c : cases) {
    SCOPED_TRACE(c.language.value_or("-") + " / " + c.lcAll.value_or("-") + " / " + c.lcMessages.value_or("-") +
                 " / " + c.lang.value_or("-"));
    // All four variables are set for every row, the absent ones too. Otherwise the language of the
    // machine running the tests could decide a row that expects EN.
    Engine::Testing::ScopedEnv env;
    env.Set("LANGUAGE", c.language);
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", c.lcMessages);
    env.Set("LANG", c.lang);
    // The static function is asked before a manager exists, then the manager itself: with nothing
    // stored, both must give the same code.
    EXPECT_EQ(LocalizationManager::GetSystemLanguageCode(), c.code);
    LocalizationManager& manager = Make();
    EXPECT_EQ(manager.getCurrentLanguageCode(), c.code);
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-play"), c.play);
    EXPECT_FALSE(game.prefs.HasKey(PrefKeys::CurrentLangCode));  // nothing chosen yet, nothing stored
    // The next row makes a manager of its own, so this one has to be gone by then. The short run
    // lets the destruction take effect.
    manager.object().Destroy();
    game.Seconds(0.05);
  }
}

// The two directions fail differently: a name the table does not know, the empty one included,
// gives "EN", while an unknown code gives an empty name.
TEST_F(LocalizationTest, DeviceLanguageNamesMapToTheTable) {
  EXPECT_EQ(LocalizationManager::CodeForLanguageName("Portuguese"), "PT");
  EXPECT_EQ(LocalizationManager::CodeForLanguageName("Brazilian Portuguese"), "PT");  // contained in the name
  EXPECT_EQ(LocalizationManager::CodeForLanguageName("Chinese"), "EN");
  EXPECT_EQ(LocalizationManager::CodeForLanguageName(""), "EN");
  EXPECT_EQ(LocalizationManager::LanguageNameOfIsoCode("TR"), "Turkish");
  EXPECT_EQ(LocalizationManager::LanguageNameOfIsoCode("zh"), "");
}

TEST_F(LocalizationTest, TheStoredChoiceWinsAndAChosenLanguageIsKeptForTheNextStart) {
  Engine::Testing::ScopedEnv env;
  env.Set("LANGUAGE", std::nullopt);
  env.Set("LC_ALL", std::nullopt);
  env.Set("LC_MESSAGES", std::nullopt);
  env.Set("LANG", "de_DE.UTF-8");
  Engine::Application::SetSystemLanguageOverride(std::nullopt);
  LocalizationManager& first = Make();
  ASSERT_EQ(first.getCurrentLanguageCode(), "DE");
  std::vector<std::string> announced;
  // The event is static and the handler writes to a local vector by reference, so it must be
  // unsubscribed before this test returns. Collecting into a vector also proves that one change is
  // announced exactly once.
  const auto token = LocalizationManager::OnLanguageChangedEvent.Subscribe([&](const std::string& c) { announced.push_back(c); });
  first.SetLanguage("JA");
  LocalizationManager::OnLanguageChangedEvent.Unsubscribe(token);
  EXPECT_EQ(announced, std::vector<std::string>{"JA"});
  EXPECT_EQ(game.prefs.GetString(PrefKeys::CurrentLangCode, ""), "JA");
  EXPECT_EQ(first.GetLocalizedTextForTag("txt-play"), "プレイ");
  first.object().Destroy();
  game.Seconds(0.05);

  LocalizationManager& next = Make();  // the next start, on the same German device
  EXPECT_EQ(next.getCurrentLanguageCode(), "JA");
  EXPECT_EQ(next.GetLocalizedTextForTag("txt-play"), "プレイ");
  // A stored language without a file shows English, and stays the stored one.
  next.SetLanguage("XX");
  EXPECT_EQ(next.getCurrentLanguageCode(), "XX");
  EXPECT_EQ(game.prefs.GetString(PrefKeys::CurrentLangCode, ""), "XX");
  EXPECT_EQ(next.GetLocalizedTextForTag("txt-play"), "PLAY");
}

TEST_F(LocalizationTest, TagsAreLookedUpExactlyAndTheFirstOfDuplicatesWins) {
  // The fixture's system language is English, so this one file is enough. The tag "a" stands both
  // at the top and inside a group, to show that document order decides between duplicates.
  Files({{"strings-en", R"(<?xml version="1.0"?>
<Resources>
  <string name="a" text="first"/>
  <group><string name="a" text="second"/><string name="deep" text="below"/></group>
  <string text="no name"/>
  <string name="notext"/>
  <string name="notext" text="late"/>
  <string name="amp" text="Fish &amp; chips"/>
  <string name="pair" text="{a} and {b}"/>
</Resources>)"}});
  LocalizationManager& manager = Make();
  EXPECT_EQ(manager.GetLocalizedTextForTag("a"), "first");
  EXPECT_EQ(manager.GetLocalizedTextForTag("deep"), "below");   // at any depth
  EXPECT_EQ(manager.GetLocalizedTextForTag("A"), std::nullopt);  // case counts
  EXPECT_EQ(manager.GetLocalizedTextForTag("a "), std::nullopt);  // the whole tag
  EXPECT_EQ(manager.GetLocalizedTextForTag("missing"), std::nullopt);
  EXPECT_EQ(manager.GetLocalizedTextForTag("notext"), std::nullopt);  // the first one has no text
  EXPECT_EQ(manager.GetLocalizedTextForTag("amp"), "Fish & chips");

  Engine::Text& label = Label("before");
  LocalizationExtention::SetLocalizedTextForTag(label, "missing");
  EXPECT_EQ(label.text, "");  // a missing tag empties the label
  // Each replacer works on the text the one before it left.
  LocalizationExtention::SetLocalizedTextForTag(label, "pair", {{"{a}", "{b}"}, {"{b}", "x"}});
  // "{a} and {b}" becomes "{b} and {b}" after the first replacer, and the second then turns both
  // into x.
  EXPECT_EQ(label.text, "x and x");
  LocalizationExtention::SetLocalizedTextForTag(label, "pair", {{"{b}", "x"}, {"{a}", "{b}"}});
  // In the other order {b} is replaced first, giving "{a} and x". The {b} that comes in for {a}
  // stays, because its replacer has already run.
  EXPECT_EQ(label.text, "{b} and x");
}

TEST_F(LocalizationTest, ALabelFollowsItsTagAndATagOfSpacesLeavesItAlone) {
  // The tag of three spaces has an entry in the English file and none in the French one. If it
  // were looked up, the label would turn into "spaces" and later be emptied, so "keep" proves that
  // no lookup takes place.
  Files({{"strings-en", R"(<Resources><string name="a" text="one"/><string name="   " text="spaces"/></Resources>)"},
         {"strings-fr", R"(<Resources><string name="a" text="un"/><string name="b" text="deux"/></Resources>)"}});
  LocalizationManager& manager = Make();
  Engine::Text& tagged = Label("built");
  tagged.object().AddComponent<LocalizedText>().txtTag = "a";
  Engine::Text& blank = Label("keep");
  blank.object().AddComponent<LocalizedText>().txtTag = "   ";
  // The tags are set after the component is added, and the labels are read only once some frames
  // have run. The later changes of language and tag are checked without running any.
  game.Seconds(0.1);
  EXPECT_EQ(tagged.text, "one");
  EXPECT_EQ(blank.text, "keep");
  manager.SetLanguage("FR");
  EXPECT_EQ(tagged.text, "un");
  EXPECT_EQ(blank.text, "keep");
  LocalizationExtention::SetTag(tagged, "b");  // a new tag refills at once
  EXPECT_EQ(tagged.text, "deux");
  Engine::Text& plain = Label("plain");
  LocalizationExtention::SetTag(plain, "b");  // no LocalizedText: nothing happens
  EXPECT_EQ(plain.text, "plain");
}

TEST_F(LocalizationTest, ABrokenLanguageFileFallsBackToEnglishWithALogLine) {
  // The French file never closes its string element, so it cannot be parsed. The German one parses
  // but has the wrong root element. Both must end at the English "one".
  Files({{"strings-en", R"(<Resources><string name="a" text="one"/></Resources>)"},
         {"strings-fr", R"(<Resources><string name="a" text="un"></Resources>)"},
         {"strings-de", R"(<Texte><string name="a" text="eins"/></Texte>)"}});
  game.prefs.SetString(PrefKeys::CurrentLangCode, "FR");
  LocalizationManager& manager = Make();
  EXPECT_EQ(manager.getCurrentLanguageCode(), "FR");
  EXPECT_EQ(manager.GetLocalizedTextForTag("a"), "one");
  bool logged = false;
  // SetUp cleared the log, so a matching line can only come from this test.
  for (const std::string& line : Engine::Log::Lines())
    logged = logged || line.find("localization: strings-fr is not well-formed") != std::string::npos;
  EXPECT_TRUE(logged);
  manager.SetLanguage("DE");  // well-formed, but not a language file
  EXPECT_EQ(manager.GetLocalizedTextForTag("a"), "one");
  EXPECT_EQ(game.prefs.GetString(PrefKeys::CurrentLangCode, ""), "DE");
}

}  // namespace
}  // namespace Project::Game
