/*
 * Picks a theme from the season table by the day of the year, then a language variant inside it,
 * and puts that variant's pictures and texts on the screens' elements. OnCreate settles useTheme
 * and languageData; the Add methods read languageData and change nothing while it is null, so they
 * have to run after it. languageData points into the object that useTheme holds, so a change of
 * theme has to move both.
 */
#include "game/screens/change_theme_manager.h"

#include <array>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/game_context.h"
#include "game/leaderboard/load_data_user.h"
#include "game/screens/claim_coin_popup_reference.h"
#include "game/screens/gameplay_scene_reference.h"
#include "game/screens/leaderboard_reference.h"
#include "game/screens/localization_extention.h"
#include "game/screens/localization_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/logo_scene_reference.h"
#include "game/screens/menu_scene_reference.h"
#include "game/screens/new_record_reference.h"
#include "game/screens/pause_popup_reference.h"
#include "game/screens/shop_scene_reference.h"
#include "game/screens/theme_files.h"
#include "game/screens/user_screen_reference.h"

namespace Project::Game {
namespace {

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string DateText(int month, int day) { return std::to_string(day) + "/" + std::to_string(month); }

// Without a localization manager the code is "EN", which VariantFor turns into the English
// variant.
std::string LanguageCode() {
  const LocalizationManager* texts = LocalizationManager::FindExisting();
  return texts ? texts->getCurrentLanguageCode() : std::string("EN");
}

}  // namespace

// Adds the lengths of the months before the date to its day: 1 March is 31 + 28 + 1 = 60 in a
// common year and 61 in a leap year. Numbers compare correctly only when they come from the same
// year.
int ChangeThemeManager::DayOfYear(int year, int month, int day) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked first because monthLength indexes kDays with it.
  if (month < 1 || month > 12 || day < 1) return 0;
  const auto monthLength = [&](int m) { return kDays[static_cast<std::size_t>(m - 1)] + (m == 2 && IsLeap(year) ? 1 : 0); };
  if (day > monthLength(month)) return 0;
  int d = day;
  for (int m = 1; m < month; ++m) d += monthLength(m);
  return d;
}

// Entry 0 is the default, so the search starts at 1. A later match replaces an earlier one, which
// makes table order the priority: with entry 1 from 1/12 to 31/12 and entry 2 from 20/12 to 26/12,
// 25 December (day 359 of a common year) lies in 335 to 365 and in 354 to 360, and entry 2 wins.
std::shared_ptr<const ThemeData> ChangeThemeManager::ChooseTheme(const SeasonThemeData& table, int year, int month, int day) {
  const int d = DayOfYear(year, month, day);
  Engine::LogError("get current Day: " + std::to_string(d));
  std::shared_ptr<const ThemeData> chosen;
  for (std::size_t i = 1; i < table.seasonTheme.size(); ++i) {
    const TimeThemeDuration& period = table.seasonTheme[i];
    const int start = DayOfYear(year, period.monthStart, period.dayStart);
    const int end = DayOfYear(year, period.monthEnd, period.dayEnd);
    // A period bounded by 29 February is skipped in common years. Left in, a start of 0 would
    // match every day up to its end.
    if (start == 0 || end == 0) {
      Engine::LogInfo("Theme: season entry " + std::to_string(i) + " (" + DateText(period.monthStart, period.dayStart) +
                      " to " + DateText(period.monthEnd, period.dayEnd) + ") has a date that does not exist in " +
                      std::to_string(year) + "; skipped");
      continue;
    }
    // A period that ends before it starts (across the new year) holds no day: the table splits it in two.
    if (start <= d && d <= end) chosen = period.themeData;
  }
  // Also reached when the last matching entry carries no theme, since its null replaced any
  // earlier match.
  if (!chosen && !table.seasonTheme.empty()) chosen = table.seasonTheme.front().themeData;
  if (chosen) Engine::LogInfo("Theme name: " + chosen->themeName);
  return chosen;
}

// The result lives inside theme and is valid only as long as that object. The code is compared
// exactly, so "ja" gets the English variant.
const LanguageData* ChangeThemeManager::VariantFor(const ThemeData* theme, const std::string& code) {
  if (!theme) return nullptr;
  return code == "JA" ? &theme->Japanese : &theme->English;
}

void ChangeThemeManager::OnCreate() {
  // A copy that gives way leaves before subscribing, so its token stays 0 and OnDestroy has
  // nothing to undo.
  if (!KeepAcrossScenes()) return;
  if (seasonTheme.seasonTheme.empty()) seasonTheme = ThemeFiles::LoadSeasons();
  ChooseOnce();
  // The variant follows the game's language, also when the player switches it in this run.
  listening_ = LocalizationManager::OnLanguageChangedEvent.Subscribe([this](const std::string& code) {
    // Only the pointer moves here; pictures already dressed stay until their Add method runs
    // again.
    if (useTheme) languageData = VariantFor(useTheme.get(), code);
  });
}

void ChangeThemeManager::OnDestroy() {
  if (listening_) LocalizationManager::OnLanguageChangedEvent.Unsubscribe(listening_);
  listening_ = 0;
}

void ChangeThemeManager::ChooseOnce() {
  // The date plays no part for a preset theme, and a preset variant is kept as well; the pictures
  // still have to be painted.
  if (useTheme) {  // preset
    if (!languageData) languageData = VariantFor(useTheme.get(), LanguageCode());
    if (paintTheme) paintTheme(useTheme->themeName);
    return;
  }
  // A day set in the game context takes the place of the device's clock.
  const std::optional<GameContext::Day> date = GameContext::Current().runDate;
  if (date) {
    ChooseFor(date->year, date->month, date->day);
    return;
  }
  const std::tm today = Engine::Clock::LocalTime();
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 11 stand for December 2024.
  ChooseFor(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

void ChangeThemeManager::ChooseFor(int year, int month, int day) {
  // An empty table gives a null theme, and VariantFor then clears languageData too, so no pointer
  // into the previous theme remains.
  useTheme = ChooseTheme(seasonTheme, year, month, day);
  languageData = VariantFor(useTheme.get(), LanguageCode());
  if (useTheme && paintTheme) paintTheme(useTheme->themeName);
}

// An unknown name keeps the current theme, which is painted again.
void ChangeThemeManager::DebugTheme(const std::string& name) {
  for (const TimeThemeDuration& period : seasonTheme.seasonTheme)
    if (period.themeData && period.themeData->themeName == name) useTheme = period.themeData;
  if (useTheme && paintTheme) paintTheme(useTheme->themeName);
  DebugLanguage(debugLanguage);
}

// Takes language names, not the codes of VariantFor: "JA" here selects the English variant.
void ChangeThemeManager::DebugLanguage(const std::string& name) {
  if (!useTheme || name == "Spanish") return;
  languageData = name == "Japanese" ? &useTheme->Japanese : &useTheme->English;
}

void ChangeThemeManager::Dress(Engine::Image* image, const std::string& spriteName) {
  if (!image || spriteName.empty()) return;
  if (const Engine::Sprite* sprite = Engine::SpriteLibrary::Find(spriteName)) {
    image->sprite = sprite;
    return;
  }
  Engine::LogError("Theme: no picture named \"" + spriteName + "\"; the screen keeps its own");
}

void ChangeThemeManager::Dress(Engine::Text* label, const std::string& tag) {
  if (!label || tag.empty()) return;
  // A label with a LocalizedText gets a new tag; a plain label has its text written once and does
  // not follow later language switches.
  if (label->object().GetComponent<LocalizedText>()) {
    LocalizationExtention::SetTag(*label, tag);
    return;
  }
  label->text = LocalizationManager::Localized(tag, label->text);
}

void ChangeThemeManager::AddLogoTheme(LogoSceneReference& ref) {
  if (!languageData) return;
  Dress(ref.logoTitle.get(), languageData->logoScene.title);
  Dress(ref.backGround.get(), languageData->logoScene.backGround);
}

void ChangeThemeManager::AddMenuTheme(MenuSceneReference& ref) {
  if (!languageData) return;
  const LanguageData::MenuScene& m = languageData->menuScene;
  Dress(ref.title.get(), m.title);
  Dress(ref.backGround.get(), m.backGround);
  Dress(ref.playButton.get(), m.playButton);
  Dress(ref.privacyButton.get(), m.privacyButton);
  Dress(ref.rankingButton.get(), m.rankingButton);
  Dress(ref.shopButton.get(), m.shopButton);
}

void ChangeThemeManager::AddGameplayTheme(GameplaySceneReference& ref) {
  if (!languageData) return;
  const LanguageData::GameplayScene& g = languageData->gameplayScene;
  Dress(ref.pauseButton.get(), g.pauseButton);
  Dress(ref.backGround.get(), g.backGround);
  Dress(ref.boardBorder.get(), g.boardBorder);
  Dress(ref.spawnPlace.get(), g.spawnPlace);
  Dress(ref.propPlace.get(), g.propPlace);
  Dress(ref.rotateSprite.get(), g.rotateSprite);
  Dress(ref.randomShapeSprite.get(), g.randomShapeSprite);
  Dress(ref.bestScore.get(), g.bestScore);
  Dress(ref.currentScore.get(), g.currentScore);
  const LoadDataUser* user = LoadDataUser::FindExisting();
  // Without user data the rank is -1 and the label keeps its look. With five names, ranks 0 to 4
  // are dressed and 5 is not.
  const int rank = user ? user->rankIndex : -1;
  if (rank >= 0 && static_cast<std::size_t>(rank) < g.rankText.size()) Dress(ref.rankText.get(), g.rankText[static_cast<std::size_t>(rank)]);
}

void ChangeThemeManager::AddRankNameTheme(GameplaySceneReference& ref) {
  if (!languageData) return;
  const std::vector<std::string>& names = languageData->gameplayScene.rankText;
  // Ranks and names pair up by index until the shorter list ends; an empty name leaves the rank
  // its own. The translated text is stored, not the tag, so it stays in the language of this call.
  for (std::size_t i = 0; i < ref.rankDatas.size() && i < names.size(); ++i)
    if (!names[i].empty()) ref.rankDatas[i].rankName = LocalizationManager::Localized(names[i], ref.rankDatas[i].rankName);
}

void ChangeThemeManager::AddShopTheme(ShopSceneReference& ref) {
  if (!languageData) return;
  const LanguageData::ShopScene& s = languageData->shopScene;
  Dress(ref.backGround.get(), s.backGround);
  Dress(ref.freeClaimText.get(), s.freeClaimText);
  Dress(ref.freeCoinText.get(), s.freeCoinText);
  Dress(ref.dailyGift.get(), s.dailyGift);
  Dress(ref.internetCheck.get(), s.internetCheck);
}

void ChangeThemeManager::AddPausePopupTheme(PausePopupReference& ref) {
  if (!languageData) return;
  const LanguageData::PausePopup& p = languageData->pausePopup;
  Dress(ref.resumeButton.get(), p.resumeButton);
  Dress(ref.homeButton.get(), p.homeButton);
  Dress(ref.restartButton.get(), p.restartButton);
  Dress(ref.rankingButton.get(), p.rankingButton);
  // The holder keeps these two as sprites rather than images, so Dress cannot set them. A name
  // that is not found leaves the old sprite, without the log entry Dress would write.
  if (!p.soundOn.empty())
    if (const Engine::Sprite* on = Engine::SpriteLibrary::Find(p.soundOn)) ref.soundButtonOn = on;
  if (!p.soundOff.empty())
    if (const Engine::Sprite* off = Engine::SpriteLibrary::Find(p.soundOff)) ref.soundButtonOff = off;
}

void ChangeThemeManager::AddLeaderBoardPopupTheme(LeaderboardReference& ref) {
  if (!languageData) return;
  const LanguageData::LeaderboardPopup& b = languageData->leaderBoardPopup;
  Dress(ref.leaderBoardBG.get(), b.backGround);
  Dress(ref.reviewButton.get(), b.reviewButton);
  Dress(ref.closeButton.get(), b.closeButton);
  Dress(ref.restartButton.get(), b.restartButton);
  Dress(ref.changeNameButton.get(), b.changeNameButton);
  Dress(ref.confirmNameButton.get(), b.confirmNameButton);
  Dress(ref.internetCheck.get(), b.internetCheck);
  Dress(ref.closeText.get(), b.closeText);
  Dress(ref.replayText.get(), b.replayText);
}

void ChangeThemeManager::AddUserScreenPopupTheme(UserScreenReference& ref) {
  if (!languageData) return;
  const LanguageData::UserScreenPopup& u = languageData->userScreenPopup;
  Dress(ref.backGround.get(), u.backGround);
  Dress(ref.closeButton.get(), u.closeButton);
  Dress(ref.changeNameButton.get(), u.changeNameButton);
  Dress(ref.confirmNameButton.get(), u.confirmNameButton);
}

void ChangeThemeManager::AddNewRecordPopupTheme(NewRecordReference& ref) {
  if (!languageData) return;
  const LanguageData::NewRecordPopup& r = languageData->newRecordPopup;
  Dress(ref.title.get(), r.title);
  Dress(ref.backGround.get(), r.backGround);
  Dress(ref.closeButton.get(), r.closeButton);
}

void ChangeThemeManager::AddClaimCoinPopupTheme(ClaimCoinPopupReference& ref) {
  if (!languageData) return;
  const LanguageData::ClaimCoinPopup& c = languageData->claimCoinPopup;
  Dress(ref.background.get(), c.backGround);
  Dress(ref.claimButton.get(), c.claimButton);
  Dress(ref.closeButton.get(), c.closeButton);
  // The title is a language tag here, as titleText is a label and not a picture.
  Dress(ref.titleText.get(), c.title);
  Dress(ref.claimText.get(), c.claimText);
}

}  // namespace Project::Game
