// The seasonal themes: which theme a day of the year wears, the shipped season table, and the theme's
// texts resolved in the player's language on a dressed screen.
#include "game/screens/change_theme_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/game_context.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/localization_manager.h"
#include "game/screens/sprite_atlas_reading.h"
#include "game/screens/theme_files.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

// Joins the stored log lines, with a newline after each, so that one find can search the whole
// log. The log outlives a single test, so tests that search it clear it first.
std::string LogText() {
  std::string all;
  for (const std::string& line : Engine::Log::Lines()) all += line + "\n";
  return all;
}

// Fills in the name alone, since the checks on a chosen theme compare nothing else.
std::shared_ptr<const ThemeData> Named(const std::string& name) {
  auto theme = std::make_shared<ThemeData>();
  theme->themeName = name;
  return theme;
}

// A default entry, then the periods given as (start day, start month, end day, end month, name).
SeasonThemeData Table(const std::vector<std::tuple<int, int, int, int, std::string>>& periods) {
  SeasonThemeData table;
  // The default sits at index 0, so the given periods count from 1, as in the log's "season entry
  // 1". Its own dates play no part when it is the fallback: 25 December can yield it although it
  // is dated 1 January.
  table.seasonTheme.push_back({1, 1, 1, 1, Named("default")});
  // The order of the periods is kept because it decides an overlap.
  for (const auto& [ds, ms, de, me, name] : periods) table.seasonTheme.push_back({ds, ms, de, me, Named(name)});
  return table;
}

struct SeasonCase {
  const char* what;
  // Order matters here: where two periods hold the same day, the later one in this list is
  // expected.
  std::vector<std::tuple<int, int, int, int, std::string>> periods;
  int year, month, day;
  const char* theme;
};

TEST(ChangeThemeManager, ChoosesTheLastPeriodThatHoldsTheDayElseTheDefault) {
  // Both ends of a period belong to it. A period is not wrapped round the new year: 20 December
  // 2026 is day 354 and 5 January is day 5, so no day is both at least 354 and at most 5, and the
  // default is expected on either side. A holiday across the year's end therefore needs two
  // entries, as in the "winter" case.
  const std::vector<SeasonCase> cases = {
      {"inside December", {{1, 12, 31, 12, "december"}}, 2026, 12, 15, "december"},
      {"after December", {{1, 12, 31, 12, "december"}}, 2027, 1, 2, "default"},
      {"the first day of a period", {{1, 12, 31, 12, "december"}}, 2026, 12, 1, "december"},
      {"the last day of a period", {{1, 12, 31, 12, "december"}}, 2026, 12, 31, "december"},
      {"the holiday's second entry", {{1, 12, 31, 12, "winter"}, {1, 1, 7, 1, "winter"}}, 2027, 1, 2, "winter"},
      {"overlap: the later entry wins", {{1, 11, 31, 12, "long"}, {10, 12, 20, 12, "short"}}, 2026, 12, 15, "short"},
      {"overlap: outside the later one", {{1, 11, 31, 12, "long"}, {10, 12, 20, 12, "short"}}, 2026, 11, 5, "long"},
      {"overlap: a later longer entry wins", {{10, 12, 20, 12, "short"}, {1, 11, 31, 12, "long"}}, 2026, 12, 15, "long"},
      {"across the new year, in December", {{20, 12, 5, 1, "crossing"}}, 2026, 12, 25, "default"},
      {"across the new year, in January", {{20, 12, 5, 1, "crossing"}}, 2027, 1, 2, "default"},
      {"29 February in a common year", {{29, 2, 29, 2, "leap"}}, 2027, 3, 1, "default"},
      {"29 February in a leap year", {{29, 2, 29, 2, "leap"}}, 2028, 2, 29, "leap"},
      {"31 April never exists", {{1, 4, 31, 4, "april"}}, 2026, 4, 15, "default"},
      {"a missing date leaves the others", {{1, 4, 31, 4, "april"}, {10, 4, 20, 4, "mid"}}, 2026, 4, 15, "mid"},
  };
  for (const SeasonCase& c : cases) {
    // The table is a temporary that is gone after this statement, so the result has to keep its
    // theme alive by itself for the name to be read below.
    const auto chosen = ChangeThemeManager::ChooseTheme(Table(c.periods), c.year, c.month, c.day);
    ASSERT_NE(chosen, nullptr) << c.what;
    EXPECT_EQ(chosen->themeName, c.theme) << c.what;
  }
  // With no entry at all there is no default to fall back on, so the result is null and a caller
  // has to expect that.
  EXPECT_EQ(ChangeThemeManager::ChooseTheme(SeasonThemeData{}, 2026, 12, 15), nullptr) << "an empty table";
}

TEST(ChangeThemeManager, LogsTheDayOfTheYearAndEachDateThatDoesNotExist) {
  // Without this, lines from earlier tests could satisfy the searches below or break the one that
  // expects no message.
  Engine::Log::Clear();
  // 2026 is a common year, so 29 February makes the first period unusable while the December one
  // still wins.
  ChangeThemeManager::ChooseTheme(Table({{29, 2, 3, 3, "leap"}, {1, 12, 31, 12, "december"}}), 2026, 12, 15);
  const std::string log = LogText();
  // The 334 days before December plus 15 give 349.
  EXPECT_NE(log.find("get current Day: 349"), std::string::npos) << "the day of the year, not of the month";
  // The dates are printed as day/month, and the entry number counts the default as 0.
  EXPECT_NE(log.find("season entry 1 (29/2 to 3/3) has a date that does not exist in 2026; skipped"), std::string::npos) << log;
  EXPECT_EQ(log.find("season entry 2"), std::string::npos) << "December exists";
  EXPECT_NE(log.find("Theme name: december"), std::string::npos);
}

// Days count from 1, which leaves 0 free to mean that the date does not exist.
TEST(ChangeThemeManager, DayOfYearKnowsLeapYearsAndRefusesDatesThatDoNotExist) {
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2026, 1, 1), 1);
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2026, 12, 31), 365);
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2028, 12, 31), 366);
  // 31 days of January, 29 of February and 1 give 61; in a common year the same date would be 60.
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2028, 3, 1), 61);
  // 2100 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has one,
  // as day 31 + 29 = 60.
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2100, 2, 29), 0) << "a century is no leap year";
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2000, 2, 29), 60);
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2026, 4, 31), 0);
  // A month or day outside its range gets the same 0 as a date such as 31 April.
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2026, 13, 1), 0);
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2026, 0, 1), 0);
  EXPECT_EQ(ChangeThemeManager::DayOfYear(2026, 5, 0), 0);
}

TEST(ChangeThemeManager, TheShippedTableHasAThemeForEachSeason) {
  const SeasonThemeData table = ThemeFiles::LoadSeasons();
  // This is a lower bound, so further periods can be added to the table without breaking it.
  ASSERT_GE(table.seasonTheme.size(), 4u);
  struct Day {
    int year, month, day;
    const char* theme;
  };
  // 31 December and 1 January lie on the two sides of the year's end, where a single crossing
  // period would match neither. July and February check that the gaps between the seasons fall
  // back to the default.
  for (const Day& d : {Day{2026, 12, 15, "winter"}, Day{2027, 1, 2, "winter"}, Day{2026, 12, 31, "winter"},
                       Day{2027, 1, 1, "winter"}, Day{2026, 10, 10, "autumn"}, Day{2026, 4, 15, "spring"},
                       Day{2026, 7, 15, "default"}, Day{2027, 2, 1, "default"}}) {
    const auto chosen = ChangeThemeManager::ChooseTheme(table, d.year, d.month, d.day);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->themeName, d.theme) << d.month << "/" << d.day;
  }
}

// The results are compared by address, so VariantFor must point into the theme it was given and
// not at a copy. The theme has to outlive the pointer.
TEST(ChangeThemeManager, JapaneseGetsTheJapaneseVariantAndEveryOtherLanguageTheEnglishOne) {
  ThemeData theme;
  theme.English.language = "English";
  theme.Japanese.language = "Japanese";
  for (const char* code : {"EN", "FR", "ES", "DE", "KO"}) EXPECT_EQ(ChangeThemeManager::VariantFor(&theme, code), &theme.English) << code;
  EXPECT_EQ(ChangeThemeManager::VariantFor(&theme, "JA"), &theme.Japanese);
  // A null theme gives a null variant, so the result of an empty season table can be passed on as
  // it is.
  EXPECT_EQ(ChangeThemeManager::VariantFor(nullptr, "JA"), nullptr);
}

TEST(ChangeThemeManager, ABrokenThemeOrTableIsLoggedAndLeftOut) {
  Engine::Log::Clear();
  EXPECT_EQ(ThemeFiles::ParseTheme("{ not json"), nullptr);
  // This is valid JSON, but a theme without English is refused: English is what the languages
  // without a variant of their own receive.
  EXPECT_EQ(ThemeFiles::ParseTheme(R"({"themeName": "x"})"), nullptr) << "no English variant";
  EXPECT_EQ(ThemeFiles::LoadTheme("../strings-en"), nullptr) << "a name that leaves the theme folder";
  // Entry 1 has text where a day number belongs, and entry 2 names a theme that cannot be loaded.
  // Each is dropped on its own, and the good fourth entry moves up to index 1 of the result.
  const SeasonThemeData table = ThemeFiles::ParseSeasons(
      R"({"seasonTheme": [{"themeData": "default"}, {"dayStart": "x", "themeData": "winter"}, {"dayStart": 1, "monthStart": 3, "dayEnd": 2, "monthEnd": 3, "themeData": "nowhere"},
          {"dayStart": 1, "monthStart": 12, "dayEnd": 31, "monthEnd": 12, "themeData": "winter"}]})");
  ASSERT_EQ(table.seasonTheme.size(), 2u) << "the default and the one good period";
  EXPECT_EQ(table.seasonTheme[1].themeData->themeName, "winter");
  // The logged numbers are positions in the source text, not in the shortened table.
  EXPECT_NE(LogText().find("season entry 1 is left out"), std::string::npos);
  EXPECT_NE(LogText().find("season entry 2 is left out"), std::string::npos);
  // A broken period costs only itself, but a broken default empties the table even though the
  // winter entry is good. Otherwise winter would move to index 0 and become the fallback for the
  // whole year.
  EXPECT_TRUE(ThemeFiles::ParseSeasons(R"({"seasonTheme": [{"themeData": "nowhere"}, {"dayStart": 1, "monthStart": 12, "dayEnd": 31, "monthEnd": 12, "themeData": "winter"}]})")
                  .seasonTheme.empty())
      << "without its default the table dresses nothing";
}

// The shop and the menu on a day of the holidays, in a chosen language.
struct Dressed {
  // The language and the date are set before the scene loads, so its objects find both when they
  // start. The default day, 15 December, falls in winter.
  explicit Dressed(const char* code, const char* scene, GameContext::Day day = {2026, 12, 15}) {
    game.prefs.SetString(PrefKeys::CurrentLangCode, code);
    GameContext::Current().runDate = day;
    // A fatal gtest assertion cannot be used in a constructor, so the outcome is stored and each
    // test asserts it.
    ok = game.Load(scene);
    game.Seconds(0.2);
  }
  // A missing object or component gives "(none)", so a wrong path shows up as a failed comparison
  // and not as a crash.
  std::string Text(const char* path) {
    Engine::Object* o = game.rt.FindObject(path);
    return o && o->GetComponent<Engine::Text>() ? o->GetComponent<Engine::Text>()->text : "(none)";
  }
  // Null stands for a missing object, a missing component and an image without a sprite alike.
  const Engine::Sprite* Picture(const char* path) {
    Engine::Object* o = game.rt.FindObject(path);
    return o && o->GetComponent<Engine::Image>() ? o->GetComponent<Engine::Image>()->sprite : nullptr;
  }
  TestSupport::GameFixture game;
  bool ok = false;
};

TEST(ChangeThemeManager, TheHolidayShopSpeaksThePlayersLanguage) {
  struct Case {
    const char* code;
    const char* gift;
    const char* coins;
  };
  for (const Case& c : {Case{"EN", "HOLIDAY GIFT", "+50 HOLIDAY COINS"}, Case{"JA", "ホリデーギフト", "+50 ホリデーコイン"},
                        Case{"FR", "CADEAU DES FÊTES", "+50 PIÈCES DES FÊTES"}}) {
    Dressed shop(c.code, "ShopScene");
    ASSERT_TRUE(shop.ok);
    EXPECT_EQ(ChangeThemeManager::instance->ThemeName(), "winter");
    EXPECT_EQ(shop.Text("Canvas/FreeOffer/DailyGift"), c.gift) << c.code;
    EXPECT_EQ(shop.Text("Canvas/FreeOffer/FreeCoinText"), c.coins) << c.code;
    EXPECT_EQ(shop.Picture("Canvas"), Engine::SpriteLibrary::Find("winter_background"));
    // Two null pointers would compare equal above, so the sprite itself must be shown to exist.
    ASSERT_NE(Engine::SpriteLibrary::Find("winter_background"), nullptr) << "painted by the theme's art";
  }
}

TEST(ChangeThemeManager, ALanguageSwitchRefillsTheThemedLabels) {
  Dressed shop("EN", "ShopScene");
  ASSERT_TRUE(shop.ok);
  // The scene is already dressed in English here, so the labels must be filled again without a
  // reload.
  LocalizationManager::instance->SetLanguage("JA");
  shop.game.Seconds(0.1);
  EXPECT_EQ(shop.Text("Canvas/FreeOffer/DailyGift"), "ホリデーギフト");
  // The variant is a pointer into the theme in use, so it has to move along with the language.
  EXPECT_EQ(ChangeThemeManager::instance->languageData, &ChangeThemeManager::instance->useTheme->Japanese);
}

TEST(ChangeThemeManager, AnOrdinaryDayKeepsTheScreensOwnLook) {
  Dressed menu("EN", "Main Menu", {2026, 7, 15});
  ASSERT_TRUE(menu.ok);
  EXPECT_EQ(ChangeThemeManager::instance->ThemeName(), "default");
  EXPECT_EQ(menu.Picture("Canvas"), Engine::SpriteLibrary::Find("scene_background"));
  EXPECT_EQ(menu.Picture("Canvas/Logo"), Engine::SpriteLibrary::Find("logo_mark"));
  // The menu's fixture is still in scope but is not read again once the shop has been loaded.
  Dressed shop("EN", "ShopScene", {2026, 7, 15});
  EXPECT_EQ(shop.Text("Canvas/FreeOffer/DailyGift"), "FREE GIFT");
}

TEST(ChangeThemeManager, TheHolidayMenuAndGameWearTheSeasonsPictures) {
  Dressed menu("JA", "Main Menu");
  ASSERT_TRUE(menu.ok);
  EXPECT_EQ(menu.Picture("Canvas"), Engine::SpriteLibrary::Find("winter_background"));
  EXPECT_EQ(menu.Picture("Canvas/Logo"), Engine::SpriteLibrary::Find("winter_title"));
  Dressed logo("EN", "Logo");
  ASSERT_TRUE(logo.ok);
  EXPECT_EQ(logo.Picture("Canvas/Logo"), Engine::SpriteLibrary::Find("winter_title"));
  Dressed game("EN", "MainScene");
  ASSERT_TRUE(game.ok);
  // This comes on top of the 0.2 s that Dressed has already run.
  game.game.Seconds(0.5);
  EXPECT_EQ(game.Picture("Canvas/GamePlay"), Engine::SpriteLibrary::Find("winter_background"));
  EXPECT_EQ(game.Picture("Canvas/GamePlay/Board"), Engine::SpriteLibrary::Find("winter_board_frame"));
}

TEST(SpriteAtlasReading, SetsTheImageFromTheAtlasByNameAndKeepsItForAnUnknownName) {
  Dressed shop("EN", "ShopScene");
  ASSERT_TRUE(shop.ok);
  const Engine::Sprite* wanted = Engine::SpriteLibrary::Find("winter_title");
  ASSERT_NE(wanted, nullptr);
  Engine::Object& o = shop.game.rt.ActiveScene().CreateObject("Picture");
  auto& image = o.AddComponent<Engine::Image>();
  auto& reading = o.AddComponent<SpriteAtlasReading>();
  // The second argument is put before the sprite's name: "winter_" and "title" give
  // "winter_title", the picture found above.
  reading.spriteAtlas = Engine::SpriteAtlas("winter", "winter_");
  reading.image = &image;
  reading.spriteName = "title";
  Engine::Object& other = shop.game.rt.ActiveScene().CreateObject("Other");
  auto& kept = other.AddComponent<Engine::Image>();
  // The image starts with a picture, so leaving it alone can be told from clearing it.
  kept.sprite = wanted;
  auto& missing = other.AddComponent<SpriteAtlasReading>();
  missing.spriteAtlas = Engine::SpriteAtlas("winter", "winter_");
  missing.image = &kept;
  missing.spriteName = "no_such_picture";
  // The fields are set after AddComponent, so the lookup has to happen in a later frame to see
  // them.
  shop.game.Seconds(0.1);
  EXPECT_EQ(image.sprite, wanted);
  EXPECT_EQ(kept.sprite, wanted) << "an unknown name leaves the image as it is";
}

}  // namespace
}  // namespace Project::Game
