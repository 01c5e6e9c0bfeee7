/*
 * Builds theme records from JSON without letting bad data throw. LoadSeasons fetches the table
 * text, ParseSeasons walks its entries, and each entry's theme goes through LoadTheme to
 * ParseTheme, which fills one LanguageData per language with ReadVariant. Failures travel back as
 * null or an empty table and are logged on the way. Optional fields are treated more mildly: a
 * missing or wrongly typed one simply stays empty, without a log line.
 */
#include "game/screens/theme_files.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Project::Game {
namespace {
using nlohmann::json;

// Leaves out untouched when the key is absent or holds something other than a string, so the field
// keeps its empty default.
void Read(const json& j, const char* key, std::string& out) {
  if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

// Appends the strings in order and passes over other elements: ["a", 5, "b"] gives two tags, "a"
// and "b".
void Read(const json& j, const char* key, std::vector<std::string>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  for (const json& tag : *it)
    if (tag.is_string()) out.push_back(tag.get<std::string>());
}

// Returns a reference into variant, which must outlive its use. The fallback is static for the
// same reason: a local empty object would be gone on return. With it, callers can read a missing
// screen like a present one and find no keys.
const json& Record(const json& variant, const char* key) {
  static const json kNone = json::object();
  auto it = variant.find(key);
  return it != variant.end() && it->is_object() ? *it : kNone;
}

LanguageData ReadVariant(const json& v) {
  LanguageData d;
  Read(v, "language", d.language);
  const json& menu = Record(v, "menuScene");
  // The first element spells out std::pair because the braced ones after it give the compiler no
  // type to deduce. The fields are held as pointers so that the loop writes into d and not into
  // copies.
  for (auto [key, field] : {std::pair{"title", &d.menuScene.title}, {"backGround", &d.menuScene.backGround},
                            {"playButton", &d.menuScene.playButton}, {"privacyButton", &d.menuScene.privacyButton},
                            {"rankingButton", &d.menuScene.rankingButton}, {"shopButton", &d.menuScene.shopButton}})
    Read(menu, key, *field);
  const json& game = Record(v, "gameplayScene");
  LanguageData::GameplayScene& g = d.gameplayScene;
  for (auto [key, field] : {std::pair{"pauseButton", &g.pauseButton}, {"backGround", &g.backGround},
                            {"bestScore", &g.bestScore}, {"currentScore", &g.currentScore},
                            {"boardBorder", &g.boardBorder}, {"spawnPlace", &g.spawnPlace}, {"propPlace", &g.propPlace},
                            {"rotateSprite", &g.rotateSprite}, {"randomShapeSprite", &g.randomShapeSprite}})
    Read(game, key, *field);
  // A list of tags, so it takes the vector overload and cannot join the string pairs above.
  Read(game, "rankText", g.rankText);
  const json& logo = Record(v, "logoScene");
  Read(logo, "backGround", d.logoScene.backGround);
  Read(logo, "title", d.logoScene.title);
  const json& pause = Record(v, "pausePopup");
  LanguageData::PausePopup& p = d.pausePopup;
  for (auto [key, field] : {std::pair{"resumeButton", &p.resumeButton}, {"homeButton", &p.homeButton},
                            {"restartButton", &p.restartButton}, {"soundOn", &p.soundOn}, {"soundOff", &p.soundOff},
                            {"rankingButton", &p.rankingButton}})
    Read(pause, key, *field);
  const json& shop = Record(v, "shopScene");
  LanguageData::ShopScene& s = d.shopScene;
  for (auto [key, field] : {std::pair{"backGround", &s.backGround}, {"freeCoinText", &s.freeCoinText},
                            {"freeClaimText", &s.freeClaimText}, {"dailyGift", &s.dailyGift},
                            {"internetCheck", &s.internetCheck}})
    Read(shop, key, *field);
  const json& user = Record(v, "userScreenPopup");
  LanguageData::UserScreenPopup& u = d.userScreenPopup;
  for (auto [key, field] : {std::pair{"backGround", &u.backGround}, {"closeButton", &u.closeButton},
                            {"changeNameButton", &u.changeNameButton}, {"confirmNameButton", &u.confirmNameButton}})
    Read(user, key, *field);
  const json& record = Record(v, "newRecordPopup");
  for (auto [key, field] : {std::pair{"title", &d.newRecordPopup.title}, {"backGround", &d.newRecordPopup.backGround},
                            {"closeButton", &d.newRecordPopup.closeButton}})
    Read(record, key, *field);
  const json& board = Record(v, "leaderBoardPopup");
  LanguageData::LeaderboardPopup& b = d.leaderBoardPopup;
  for (auto [key, field] : {std::pair{"backGround", &b.backGround}, {"closeButton", &b.closeButton},
                            {"reviewButton", &b.reviewButton}, {"restartButton", &b.restartButton},
                            {"changeNameButton", &b.changeNameButton}, {"confirmNameButton", &b.confirmNameButton},
                            {"internetCheck", &b.internetCheck}, {"replayText", &b.replayText}, {"closeText", &b.closeText}})
    Read(board, key, *field);
  const json& claim = Record(v, "claimCoinPopup");
  LanguageData::ClaimCoinPopup& c = d.claimCoinPopup;
  for (auto [key, field] : {std::pair{"backGround", &c.backGround}, {"claimButton", &c.claimButton},
                            {"closeButton", &c.closeButton}, {"title", &c.title}, {"claimText", &c.claimText}})
    Read(claim, key, *field);
  return d;
}

// Only ever clears ok, never sets it, so several calls can share one flag and a single check
// afterwards covers them all. The number must be a JSON integer: 3.0 and "3" both fail.
int Int(const json& j, const char* key, bool& ok) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) {
    ok = false;
    return 0;
  }
  return it->get<int>();
}
}  // namespace

// The name becomes part of a file path, so '/' and '.' are refused along with other punctuation.
// The characters are taken as unsigned because isalnum is undefined for negative values, which
// non-ASCII bytes can be in a plain char.
bool ThemeFiles::IsThemeName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '-' && c != '_') return false;
  return true;
}

std::shared_ptr<const ThemeData> ThemeFiles::ParseTheme(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value that is not an object, so
  // it falls into the same branch as a wrong shape. The contains test has to come before the
  // lookup, since operator[] on a const object requires the key to exist.
  const json j = json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("English") || !j["English"].is_object()) {
    Engine::LogError("Theme: not a theme (an object with an \"English\" variant)");
    return nullptr;
  }
  auto theme = std::make_shared<ThemeData>();
  Read(j, "themeName", theme->themeName);
  theme->English = ReadVariant(j["English"]);
  // The fallback works on the whole variant only. A Japanese object that lacks one field leaves
  // that field empty and does not borrow the English value.
  theme->Japanese = j.contains("Japanese") && j["Japanese"].is_object() ? ReadVariant(j["Japanese"]) : theme->English;
  return theme;
}

std::shared_ptr<const ThemeData> ThemeFiles::LoadTheme(const std::string& name) {
  if (!IsThemeName(name)) {
    Engine::LogError("Theme: \"" + name + "\" is not a theme name");
    return nullptr;
  }
  const std::optional<std::string> text = Engine::Resources::LoadText("themes/" + name + ".json");
  if (!text) {
    Engine::LogError("Theme: no theme file for \"" + name + "\"");
    return nullptr;
  }
  std::shared_ptr<const ThemeData> theme = ParseTheme(*text);
  // ParseTheme has already logged the reason but does not know the name, which this line adds.
  if (!theme) Engine::LogError("Theme: the file of \"" + name + "\" is left out");
  return theme;
}

SeasonThemeData ThemeFiles::ParseSeasons(const std::string& text) {
  SeasonThemeData table;
  const json j = json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("seasonTheme") || !j["seasonTheme"].is_array()) {
    Engine::LogError("Theme: the season table is not an object with a \"seasonTheme\" list");
    return table;
  }
  std::size_t index = 0;
  for (const json& entry : j["seasonTheme"]) {
    // The first entry by position is the default. The index moves on before anything can skip the
    // entry, so index - 1 below is the entry's own position even after earlier ones were left out.
    const bool isDefault = index++ == 0;
    TimeThemeDuration period;
    bool ok = entry.is_object();
    // The default needs no dates, and any it carries are ignored.
    if (ok && !isDefault) {
      period.dayStart = Int(entry, "dayStart", ok);
      period.monthStart = Int(entry, "monthStart", ok);
      period.dayEnd = Int(entry, "dayEnd", ok);
      period.monthEnd = Int(entry, "monthEnd", ok);
    }
    std::string name;
    // A missing "themeData" leaves the name empty; LoadTheme refuses that and returns null, which
    // drops the entry below.
    if (ok) Read(entry, "themeData", name);
    if (ok) period.themeData = LoadTheme(name);
    if (!ok || !period.themeData) {
      // Without its default the table cannot say what the other days wear: the screens keep their look.
      Engine::LogError("Theme: season entry " + std::to_string(index - 1) + " is left out");
      if (isDefault) return {};
      continue;
    }
    // Reached for a later entry only if the default was stored first, so a table with entries has
    // its default at the front.
    table.seasonTheme.push_back(std::move(period));
  }
  return table;
}

SeasonThemeData ThemeFiles::LoadSeasons() {
  const std::optional<std::string> text = Engine::Resources::LoadText(kSeasons);
  if (!text) {
    Engine::LogError("Theme: no season table (data/seasons.json); the screens keep their own look");
    return {};
  }
  return ParseSeasons(*text);
}

}  // namespace Project::Game
